#!/usr/bin/env bash
# Every road of the boot that depends on a host or on the content: none of them hangs, and none loses a save.
set -euo pipefail
bin=$1
scratch=$(mktemp -d)
host=
trap '[ -z "$host" ] || kill "$host"; rm -rf "$scratch"' EXIT
packs=$scratch/packs
mkdir "$packs"

# Plays the script on standard input with these options. Its answers are left in $scratch/answers.
play() {
  cat >"$scratch/boot.play"
  "$bin/playtest" "$@" "$scratch/boot.play" >"$scratch/answers"
}

never_signed_in() {
  if grep -q app_open "$scratch/answers"; then
    echo "app_open was sent"
    exit 1
  fi
}

offer_pack() {
  printf '{"packs":[{"name":"extra","labels":["All"],"size":%s,"sha256":"%s"}]}' \
    "$(stat -c %s "$packs/extra.zip")" "$1" >"$packs/manifest.json"
}

echo "offline"
play --offline --lang zh-Hant <<'END'
until objTaiwanLegal
lobby
log
END
never_signed_in

echo "unreadable tables"
play --data "$scratch/player" <<'END'
lobby
set userInfo.diaCount 77
END
saves() { (cd "$scratch/player" && find . -maxdepth 1 -type f -print0 | sort -z | xargs -0 sha256sum); }
before=$(saves)
echo '[{"Level": ' >"$scratch/broken.json"
play --data "$scratch/player" --offline --table "LevelData=$scratch/broken.json" <<'END'
allow LevelData
until PopupFailure
inspect PopupFailure
wait 40
tap PopupFailure/OnClickGameEnd
END
[ "$before" = "$(saves)" ]

mkfifo "$scratch/url"
"$bin/servicehost" --db "$scratch/host.db" --packs "$packs" >"$scratch/url" &
host=$!
read -r url <"$scratch/url"

echo "the host's clock corrects the device's, and a host without packs is passed over"
play --services "$url" --utc 2001-01-01T00:00:00Z <<'END'
until PopupBoxPushNotification
wait 6
lobby
expect userInfo.strDtRewardGroupEnergy > "2020-01-01 00:00:00"
END

echo "a forced update"
echo '{"client_version_aos": "9.00.00"}' >"$packs/VersionInfo.json"
play --services "$url" <<'END'
until PopupUpdate
inspect PopupUpdate
tap OnClickStoreLink
wait 15
until scene Login
count PopupBoxPushNotification 0
log
END
never_signed_in

echo "an internal build compares no versions"
mkdir "$scratch/internal"
echo '{"buildKind": "Internal"}' >"$scratch/internal/settings.json"
play --services "$url" --data "$scratch/internal" <<'END'
until ingameDebugConsole
see txVersion Test Version
lobby
END
rm "$packs/VersionInfo.json"

mkdir -p "$scratch/extra/Json"
echo '[{"MaxChapter": 1, "EnergyMaxCount": 99, "EnergyChargeMin": 3}]' >"$scratch/extra/Json/FO_ConstValue.json"
(cd "$scratch/extra" && cmake -E tar cf "$packs/extra.zip" --format=zip Json)

echo "a download that does not match its hash"
offer_pack "$(printf '0%.0s' {1..64})"
play --services "$url" <<'END'
allow 리소스 다운로드 실패
until PopupResource
tap btResourcesDownload
until gone objWorking
count PopupBoxPushNotification 0
END

echo "a download, whose tables count at once and which is not offered again"
offer_pack "$(sha256sum "$packs/extra.zip" | cut -d ' ' -f 1)"
play --services "$url" <<'END'
until PopupResource
inspect PopupResource
tap btResourcesDownload
lobby
count btChapterNext 0
restart
lobby
count btChapterNext 0
END

echo "a host that never answers"
kill -STOP "$host"
trap 'kill "$host"; kill -CONT "$host"; rm -rf "$scratch"' EXIT
play --services "$url" <<'END'
allow Error fetching server time
allow sign-in
lobby
END
