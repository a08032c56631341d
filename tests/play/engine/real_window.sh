#!/usr/bin/env bash
# The player's own program, in a real window, answers real clicks, refuses a second game on its data folder, and saves
# when it is told to end.
set -euo pipefail
[[ ${IN_XVFB:-} ]] || IN_XVFB=1 exec xvfb-run -a -s '-screen 0 800x1067x24' bash "$0" "$@"

data=$(mktemp -d)
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1/zorvane" --data "$data" &
game=$!
trap 'kill -9 $game 2>/dev/null || true; rm -rf "$data"' EXIT
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Zorvane$')

# The first thing that a new player is asked is whether to allow push messages, and the answer is kept at once.
yes=$(printf 'until PopupBoxPushNotification\nwait 1\ntree PopupBoxPushNotification/OnClickYes\n' | "$1/playtest" | tail -n 1)
IFS=, read -r x y width height < <(grep -oP '"rect":\[\K[^]]*' <<<"$yes" | head -n 1)
answered() { grep -qsP '"Push"\s*:\s*1' "$data"/*.json; }
for _ in {1..240}; do
  answered && break
  xdotool mousemove --window "$window" $((x + width / 2)) $((y + height / 2)) click 1
  sleep 0.5
done
answered || { echo "the click was not answered"; exit 1; }

# The second game says why in a message window where the desktop can show one, and ends once that is closed.
"$1/zorvane" --data "$data" 2>"$data/second.txt" &
second=$!
for _ in {1..60}; do
  kill -0 $second 2>/dev/null || break
  for shown in $(xdotool search --onlyvisible --name '^Zorvane$' || true); do
    [[ $shown == "$window" ]] || xdotool windowkill "$shown"
  done
  sleep 0.5
done
if wait $second; then
  echo "a second game started on the same data folder"
  exit 1
fi
grep -q "Another game is already using the data folder" "$data/second.txt"
rm "$data/second.txt"

rm "$data/UserInfoNew.dat"
kill -TERM $game
wait $game
test -s "$data/UserInfoNew.dat"
