#!/usr/bin/env bash
# disk_trouble_killed.sh PROGRAMS: what was played while the disk was full is written as soon as it can be, with no
# orderly exit to help; and a start on a data folder that cannot be written plays, says so, and changes nothing there.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
data=$scratch/data

# play PROGRAMS COMMANDS COUNT: the game must answer that many commands well before it dies.
play() {
  (printf "$2" | "$1/playtest" --offline --data "$data" >"$scratch/answers") 2>/dev/null || true
  if grep -qv '^{"ok":true' "$scratch/answers" || [[ $(wc -l <"$scratch/answers") != "$3" ]]; then
    echo "after: $2" && cat "$scratch/answers" && exit 1
  fi
}

play "$1" 'lobby\nallow could not be written\ndisk full\ntap OnClickChapterPlay\nuntil scene FindPicture\n
until PopupBoxYes\ntap PopupBoxYes/btYes\nfinds 2\ndisk sound\nwait 6\ndie\n' 10
play "$1" 'expect findObjectInfo.findObjects.length == 2\n' 1

before=$(cd "$data" && find . -type f -exec sha256sum {} + | sort)
play "$1" 'disk read-only\nallow could not be written\nuntil scene Lobby\nuntil PopupBoxYes\n
expect findObjectInfo.findObjects.length == 2\nsave-all\nwait 6\ndie\n' 7
[[ $(cd "$data" && find . -type f -exec sha256sum {} + | sort) == "$before" ]] || { echo "the folder changed"; exit 1; }
