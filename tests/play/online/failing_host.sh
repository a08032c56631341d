#!/usr/bin/env bash
# Whatever the host does, the game goes on, claims no success and keeps the player's progress.
source "$(dirname "$0")/_host.sh"

start_garbage_host() {
  serve node -e 'require("http").createServer((_, answer) => answer.end("<html>{[\"Welcome\"</html>"))
    .listen(process.argv[1], "127.0.0.1", () => console.log("http://127.0.0.1:" + process.argv[1]))' "$port"
}

# Waits for the cloud step to end with that error, and moves on to the next minute.
ends_with() {
  say 'until gone PopupBoxYesNo' 'wait 0.1' 'until gone PopupBoxLoading' 'wait 0.1' 'count txMessage 0' log
  [[ $answer == *"$1"* ]] || fail "no \"$1\" in $answer"
  say 'expect userInfo.diaCount == 222' 'tap PopupBoxSetting/OnClickClose' 'clock 61'
}

start_host
start_game player
say lobby 'set userInfo.diaCount 111'
cloud Save
sign_in ada OnClickCreateAccount
say 'until txMessage' 'until gone txMessage' 'tap PopupBoxSetting/OnClickClose' 'clock 61' 'set userInfo.diaCount 222'

echo "silent during an upload"
pause_host
cloud Save
ends_with 'The cloud upload failed'

echo "killed during an upload"
cloud Save
say 'until PopupBoxLoading' 'wait 0.3' 'count PopupBoxLoading 1'
stop_host
ends_with 'The cloud upload failed'

echo "stopped at the boot"
say restart lobby 'expect userInfo.diaCount == 222'

echo "garbage at the boot, for an upload and for a load"
start_garbage_host
say restart lobby 'expect userInfo.diaCount == 222'
cloud Save
ends_with 'The cloud upload failed'
cloud Load
ends_with 'The cloud load failed'

echo "the cloud still holds the last whole upload"
stop_host
start_host
cloud Load
say 'until text=Your saved game is loaded.' 'expect userInfo.diaCount == 111'
quit_game
