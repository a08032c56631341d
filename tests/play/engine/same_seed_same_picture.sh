#!/usr/bin/env bash
# The same seed gives the same picture, and another seed another: coins in flight scatter by chance.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

picture() {
  printf 'workbench\ntap OnClickCoins\nwait 0.4\nshot %s\n' "$scratch/$3.png" >"$scratch/script"
  "$1/playtest" --seed "$2" "$scratch/script" >/dev/null
}
picture "$1" 5 first
picture "$1" 5 again
picture "$1" 6 other
cmp "$scratch/first.png" "$scratch/again.png"
if cmp -s "$scratch/first.png" "$scratch/other.png"; then
  echo "the seed makes no difference"
  exit 1
fi
