#!/usr/bin/env bash
# The Internal build's panel edits values and finds, and ignores what is no number.
source "$(dirname "$0")/_host.sh"
mkdir "$scratch/developer"
echo '{"buildKind": "Internal"}' >"$scratch/developer/settings.json"
start_host
start_game developer
say lobby 'tap OnClickAdmin' 'tap inputFieldDia' 'type 42' 'tap OnClickChangeData#2' 'expect userInfo.diaCount == 42'
say 'tap inputFieldDia' 'type x' 'tap OnClickChangeData#2' 'expect userInfo.diaCount == 42'
say 'tap OnClickFOAdd' 'tap OnClickFOAdd' 'expect findObjectInfo.findObjects.length == 1' 'count txObject 1'
say 'tap OnClickFORemove' 'expect findObjectInfo.findObjects.length == 0' 'count txObject 0'
quit_game
