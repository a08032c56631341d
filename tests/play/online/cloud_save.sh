#!/usr/bin/env bash
# One host carries progress between devices, through both answers to "this account already has a saved game".
source "$(dirname "$0")/_host.sh"
saved='until text=Your game is saved to the cloud.'
loaded='until text=Your saved game is loaded.'
start_host

echo "the first device makes an account and saves, at most once a minute"
start_game first
say lobby 'set userInfo.diaCount 111'
cloud Save
sign_in ada OnClickCreateAccount
say "$saved" 'tap PopupBoxSetting/OnClickClose'
cloud Save
say 'until text=You can save once a minute.'
quit_game

echo "what was acknowledged survives a kill of the host, and the second device takes it"
stop_host
start_host
start_game second
say lobby
cloud Load
sign_in ada OnClickSignIn
say 'see txBtYes Load' 'tap OnClickOK' "$loaded" 'count PopupBoxSetting 0' 'expect userInfo.diaCount == 111'
say restart lobby 'expect userInfo.diaCount == 111'
quit_game

echo "the third device overwrites it, and the first takes that without signing in again"
start_game third
say lobby 'set userInfo.diaCount 333'
cloud Save
sign_in ada OnClickSignIn
say 'see txBtYes Save' 'tap OnClickOK' "$saved" 'count PopupBoxSetting 0' 'expect userInfo.diaCount == 333'
quit_game
start_game first
say lobby
cloud Load
say "$loaded" 'expect userInfo.diaCount == 333'
quit_game

echo "another user has no document of their own, and is refused this one"
start_game stranger
say lobby 'set userInfo.diaCount 5'
cloud Load
sign_in bob OnClickCreateAccount
say 'until gone SignInSheet' 'until gone PopupBoxLoading' 'expect userInfo.diaCount == 5'
quit_game
session() { sed -n "s/.*\"$2\": \"\(.*\)\".*/\1/p" "$scratch/$1/preferences.json"; }
status_of_document_for() {
  exec 3<>"/dev/tcp/127.0.0.1/$port"
  printf 'GET /db/users/%s HTTP/1.1\r\nAuthorization: Bearer %s\r\nConnection: close\r\n\r\n' \
    "$(session first userId)" "$(session "$1" token)" >&3
  read -r _ status _ <&3
  echo "$status"
}
[ "$(status_of_document_for first)" = 200 ] || fail "the owner was refused"
[ "$(status_of_document_for stranger)" = 403 ] || fail "the stranger was not refused"

echo "the log holds no secret"
grep -q 'Uploading the cloud document' "$scratch/first.log"
if grep -E 'correct horse|diaCount|[0-9a-f]{64}' "$scratch"/*.log; then fail "a secret was logged"; fi
