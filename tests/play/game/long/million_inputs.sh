#!/usr/bin/env bash
# A million random inputs: forty seeds, by turns from a new and from an advanced save, with a restart halfway.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
advanced=$(dirname "$0")/../_advanced.play

for seed in {1..40}; do
  {
    echo "# options: --seed $seed"
    ((seed % 2)) || cat "$advanced"
    printf 'monkey 12500\nrestart\nmonkey 12500\n'
  } >"$scratch/monkey_$seed.play"
done
printf '%s\0' "$scratch"/*.play | xargs -0 -n 1 -P "$(nproc)" "$1/playtest" >/dev/null
