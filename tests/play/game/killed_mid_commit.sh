#!/usr/bin/env bash
# killed_mid_commit.sh PROGRAMS: kills the game right after each lasting step of a save of all nineteen blocks in turn:
# each draft written, the commit record written, each draft put in place, the record removed. Every start after a kill
# must find the blocks all as they were or all as they became, never some of each.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
play() { "$1/playtest" --offline --data "$scratch/data"; }

# One field in the first, the fourth, the fifth and the last block that a save of everything writes.
fields=(userInfo.diaCount findObjectInfo.foItem1 rspInfo.highWin eventNewYear.rewardRound)
changes=(4321 55 77 9)

read_fields() {
  { for field in "${fields[@]}"; do echo "get $field"; done; } | play "$1" | sed -E 's/^\{"ok":true,"value":(.*)\}$/\1/' |
    paste -sd ' '
}

printf 'lobby\nsave-all\n' | play "$1" >/dev/null
mv "$scratch/data" "$scratch/before"
cp -a "$scratch/before" "$scratch/data"
old=$(read_fields "$1")
new="${changes[*]}"
[[ $old != "$new" ]]

olds=0
news=0
for ((step = 1; ; step++)); do
  rm -rf "$scratch/data"
  cp -a "$scratch/before" "$scratch/data"
  # Without an orderly exit, which would save once more.
  (
    {
      printf 'until scene Lobby\nsave-all\n'
      for i in "${!fields[@]}"; do echo "set ${fields[i]} ${changes[i]}"; done
      printf 'die at write %d\nsave-all\ndie\n' "$step"
    } | play "$1" >"$scratch/answers"
  ) 2>/dev/null || true
  if [[ $(wc -l <"$scratch/answers") == $((${#fields[@]} + 4)) ]]; then
    ((step > 40)) || { echo "a save of all blocks took only $((step - 1)) steps"; exit 1; }
    break
  fi
  seen=$(read_fields "$1")
  if [[ $seen == "$old" ]]; then
    olds=$((olds + 1))
  elif [[ $seen == "$new" ]]; then
    news=$((news + 1))
  else
    echo "killed after step $step: $seen, neither $old nor $new"
    exit 1
  fi
  [[ -z $(compgen -G "$scratch/data/*.tmp" || true) && ! -e $scratch/data/SaveCommit.txt ]] ||
    { echo "after step $step a start left $(ls "$scratch/data")"; exit 1; }
done
# The kills before the record keep the old state, and those after it the new one.
((olds > 19 && news > 19)) || { echo "old $olds times, new $news times"; exit 1; }
