#!/usr/bin/env bash
# _kills.sh PROGRAMS COUNT: kills the game that many times at random moments while it saves. Every block must load each
# time, and the progress must never go back.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
data=$scratch/data
RANDOM=7

printf 'lobby\nset userInfo.diaCount 777\n' | "$1/playtest" --offline --data "$data" >/dev/null
for ((kill = 1; kill <= $2; kill++)); do
  # The game is told without end to write all nineteen blocks.
  mkfifo "$scratch/answers"
  { printf 'until scene Lobby\nexpect userInfo.diaCount == 777\nlog\n'; yes save-all; } |
    "$1/playtest" --offline --data "$data" >"$scratch/answers" &
  game=$!
  exec 3<"$scratch/answers"
  for _ in 1 2 3; do
    read -r answer <&3
    [[ $answer == '{"ok":true'* ]] || { echo "after $((kill - 1)) kills: $answer"; exit 1; }
  done
  [[ $answer == *'"errors":[]'* ]] || { echo "after $((kill - 1)) kills: $answer"; exit 1; }
  sleep "0.$(printf %03d $((RANDOM % 200)))"
  kill -9 $game
  wait $game 2>/dev/null || true
  exec 3<&-
  rm "$scratch/answers"
done
[[ $(ls "$data"/*New.dat | wc -l) == 19 && -z $(compgen -G "$data/*.unreadable*" || true) ]]
