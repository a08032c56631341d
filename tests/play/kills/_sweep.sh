#!/usr/bin/env bash
# _sweep.sh PROGRAMS ROAD [every]: plays one reward road and kills the game in its way, then checks that what the player
# ends with is what a player who was never killed ends with: never more, never less.
#
# A road is a play script, ROAD.road in this folder, in three parts:
#   the way there     from a new game to the moment before the deciding tap, with `save-all` once what it sets up is
#                     complete, so that a kill does not take it back
#   #! kill from here the deciding tap, and what the player does until the road is over; a line `#! decided` in it
#                     marks where the game has taken the decision, when that is later than the tap
#   #! after a restart on the same data, what a player does to finish what the game offers again; then
#   #! totals         the `get` lines whose answers must come out the same
#
# Without `every` it kills the game at a few frames of the road and at a few moments of the half minute after it; with
# it, at every frame of the road and every half second across the half minute after it, in which an autosave falls.
set -euo pipefail
programs=$1
road=$2
every=${3:-}
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Writes a script with its includes inlined, so that its parts can be cut apart.
inline() {
  local line
  while IFS= read -r line || [[ -n $line ]]; do
    if [[ $line == include\ * ]]; then
      inline "$(dirname "$1")/${line#include }"
    else
      printf '%s\n' "$line"
    fi
  done <"$1"
}
inline "$here/$road.road" | grep -v '^# options: ' >"$scratch/road"
part() { awk -v from="$1" -v to="$2" '$0 == from { on = 1; next } $0 == to { on = 0 } on' "$scratch/road"; }
{ echo '#! the way there'; cat "$scratch/road"; } >"$scratch/whole" && mv "$scratch/whole" "$scratch/road"
part '#! the way there' '#! kill from here' >"$scratch/way"
part '#! kill from here' '#! after a restart' >"$scratch/play"
part '#! after a restart' '#! totals' >"$scratch/finish"
part '#! totals' '' >"$scratch/totals"
[[ -s $scratch/play && -s $scratch/totals ]] || { echo "$road: a part is missing"; exit 1; }
# The options of the road, whose tables are found from this folder.
read -ra options <<<"$(sed -n 's/^# options: //p' "$here/$road.road" | head -n 1)"
# A road plays offline, unless its options say --online: ads and the store need the network.
network=(--offline)
for ((i = 0; i < ${#options[@]}; i++)); do
  [[ ${options[i]} == --online ]] && network=() && unset 'options[i]'
done
options=("${options[@]}")
for ((i = 1; i < ${#options[@]}; i++)); do
  [[ ${options[i - 1]} == --table ]] && options[i]=${options[i]/=/=$here/}
done
autosave_frames=$((31 * 60))

commands() { grep -cv '^\s*\(#.*\)\?$' "$1" || true; }

play() {  # play DATA SCRIPT: runs it and keeps the answers
  # In a shell of its own, which reports no kill.
  ("$programs/playtest" "${network[@]}" "${options[@]}" --data "$1" "$2" >"$2.answers" 2>"$2.errors"; exit $?) 2>/dev/null
}

# Plays the road to its end once, counting its frames, and finishes as after a restart.
finish() {  # finish DATA: answers the totals
  { cat "$scratch/finish"; cat "$scratch/totals"; } >"$1.finish"
  if ! play "$1" "$1.finish"; then
    echo "$road: finishing after $2 failed:" >&2 && tail -n 3 "$1.finish.errors" >&2 && exit 1
  fi
  paste -d ' ' <(grep -v '^\s*\(#.*\)\?$' "$scratch/totals") \
    <(tail -n "$(commands "$scratch/totals")" "$1.finish.answers" | sed 's/^{"ok":true,"value":\(.*\)}$/\1/')
}

# The road may mark where the game has decided: a kill before that may lose the road whole, as if it had never been.
{
  cat "$scratch/way"
  echo frames
  sed 's/^#! decided$/frames/' "$scratch/play"
  echo frames
  echo "wait $((autosave_frames / 60))"
} >"$scratch/unkilled"
play "$scratch/unkilled.data" "$scratch/unkilled" || {
  echo "$road: the road itself fails:" && tail -n 3 "$scratch/unkilled.errors" && exit 1
}
answer() { sed -n "$1p" "$scratch/unkilled.answers" | tr -dc '0-9'; }
way_commands=$(commands "$scratch/way")
decisions=$(grep -c '^#! decided$' "$scratch/play" || true)
start=$(answer $((way_commands + 1)))
road_frames=$(($(answer $((way_commands + $(commands "$scratch/play") + decisions + 2))) - start))
decided_frames=0
if ((decisions)); then
  decided_frames=$(($(answer $((way_commands + 2 + $(sed '/^#! decided$/q' "$scratch/play" | commands /dev/stdin)))) - start))
fi
expected=$(finish "$scratch/unkilled.data" "the unkilled road")
# Killed at once: the road never happened. A kill before the game has decided may leave that too, and so may one in the
# frame after the decision, since a frame's commit is written during the frame after it.
{ cat "$scratch/way"; echo die; } >"$scratch/never"
status=0
play "$scratch/never.data" "$scratch/never" || status=$?
((status == 137)) || { echo "$road: the way there fails:" && tail -n 3 "$scratch/never.errors" && exit 1; }
never=$(finish "$scratch/never.data" "a kill before the road")

# The frames of the road, then the half minute after it.
kills=()
if [[ -n $every ]]; then
  for ((frame = 1; frame <= road_frames; frame++)); do kills+=("$frame"); done
  for ((frame = road_frames + 30; frame <= road_frames + autosave_frames - 30; frame += 30)); do kills+=("$frame"); done
else
  for frame in 1 2 3 10 $((road_frames / 2)) "$road_frames" $((road_frames + 900)) \
    $((road_frames + 1800)); do
    ((frame >= 1)) && kills+=("$frame")
  done
fi

failures=0
for frame in $(printf '%s\n' "${kills[@]}" | sort -nu); do
  data=$scratch/killed.$frame.data
  { cat "$scratch/way"; echo "die after $frame"; cat "$scratch/play"; echo "wait $((autosave_frames / 60 + 1))"; } \
    >"$scratch/killed.$frame"
  status=0
  play "$data" "$scratch/killed.$frame" || status=$?
  if ((status != 137)); then
    echo "$road: the game was not killed at frame $frame of $road_frames, but ended with $status:"
    tail -n 3 "$scratch/killed.$frame.errors"
    exit 1
  fi
  totals=$(finish "$data" "a kill at frame $frame")
  if [[ $totals != "$expected" && (frame -gt $((decided_frames + 1)) || $totals != "$never") ]]; then
    echo "$road: killed at frame $frame of $road_frames, the player ends with"
    diff <(echo "$expected") <(echo "$totals") | sed -n 's/^>/   /p' || true
    echo "  instead of"
    diff <(echo "$expected") <(echo "$totals") | sed -n 's/^</   /p' || true
    failures=$((failures + 1))
  fi
  rm -rf "$data"
done
echo "$road: ${#kills[@]} kills over $road_frames frames and a half minute, $failures wrong"
((failures == 0))
