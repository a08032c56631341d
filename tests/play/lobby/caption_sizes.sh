#!/usr/bin/env bash
# The inspection compares each caption of the lobby's columns of buttons with the others of its column: a caption that
# has to shrink to fit is a fault, however little it shrinks, while one that takes two lines at full size is none.
set -euo pipefail
bin=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
strings=$bin/../content/Json/StringData.json
status=0

# inspect_with ID TEXT [shrinks]: the lobby in English, with the text of string ID replaced, is inspected. It must find
# that the text is smaller than its row, and nothing else, or with no third word, nothing at all.
inspect_with() {
  sed "/\"StringID\":$1,/s/\"EN\":\"[^\"]*\"/\"EN\":\"$2\"/" "$strings" >"$scratch/strings.json"
  grep -q "\"EN\":\"$2\"" "$scratch/strings.json" || { echo "no string $1" && exit 1; }
  local answer
  answer=$(printf 'lobby\ninspect\n' | "$bin/playtest" --lang en --table "StringData=$scratch/strings.json" | tail -n 1)
  local expected='^\{"ok":true,"value":null\}$'
  [[ -z ${3-} ]] || expected="^\\{\"ok\":false,\"error\":\"smaller than its row: $2 \\([0-9.]+, the others [0-9.]+\\)\\\\n\"\\}$"
  if ! [[ $answer =~ $expected ]]; then
    echo "with \"$2\" for $1: $answer"
    status=1
  fi
}

# The top of the left column, a word too long for its tag but not below the least size of letters.
inspect_with 12003 Dailygiftsfor shrinks
# Its foot, and a caption of the strip of events on the right.
inspect_with 12006 Voltpasses shrinks
inspect_with 12008 Stopwatch shrinks
# Two lines at full size.
inspect_with 12003 'Gifts for every day'
exit $status
