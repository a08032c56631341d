# For the scripts beside it: a scratch folder, a service host, and a game that is played a few commands at a time.
set -euo pipefail
bin=$1
scratch=$(mktemp -d)
host=
port=0
trap 'stop_host; rm -rf "$scratch"' EXIT
mkdir "$scratch/packs"
mkfifo "$scratch/url"

fail() {
  echo "$*"
  exit 1
}

# Runs a server that prints its URL once it listens. Later ones take the port of the first.
serve() {
  "$@" >"$scratch/url" &
  host=$!
  read -r url <"$scratch/url"
  port=${url##*:}
}

start_host() { serve "$bin/servicehost" --db "$scratch/host/services.db" --packs "$scratch/packs" --port "$port"; }

# The signal takes a moment to reach every thread.
pause_host() {
  kill -STOP "$host"
  while grep -qv ') T ' "/proc/$host/task/"*/stat; do sleep 0.01; done
}

stop_host() {
  [ -n "$host" ] || return 0
  kill -KILL "$host"
  wait "$host" 2>/dev/null || true
  host=
}

# Starts a game on the data folder of that name. Its log goes to $scratch/NAME.log.
start_game() {
  coproc game { exec "$bin/playtest" --verbose --services "$url" --data "$scratch/$1" 2>>"$scratch/$1.log"; }
  game_pid=$!
}

# Gives the game each argument as a command, and leaves the last answer in $answer.
say() {
  for command; do
    echo "$command" >&"${game[1]}"
    read -r answer <&"${game[0]}"
    [[ $answer == '{"ok":true'* ]] || fail "$command: $answer"
  done
}

quit_game() {
  exec {game[1]}>&-
  wait "$game_pid"
}

# cloud Save|Load: asks for it in the settings.
cloud() { say 'tap OnClickSetting' "tap OnClickData$1" 'tap PopupBoxYesNo/OnClickYes'; }

# sign_in NAME OnClickSignIn|OnClickCreateAccount
sign_in() { say 'until SignInSheet' 'tap inputName' "type $1" 'tap inputPassword' 'type correct horse' "tap $2"; }
