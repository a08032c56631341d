#!/usr/bin/env bash
# Every popup in every language on a taller phone, a tablet and windows of 16:9 and 21:9: no clipped, overlapping,
# covered or missing text, no dead button, a way out, and no black band beside the picture. The popups_*.play scripts
# do the same at 9:16.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'lobby\ninspect\nsurvey\n' >"$scratch/survey.play"
status=0
for size in 540x1200 720x960 1280x720 2520x1080; do
  for lang in en ko zh-Hant; do
    if ! "$1/playtest" --lang "$lang" --size "$size" "$scratch/survey.play" >"$scratch/out" 2>&1; then
      echo "at $size in $lang:"
      tail -n 30 "$scratch/out"
      status=1
    fi
  done
done
exit $status
