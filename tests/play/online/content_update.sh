#!/usr/bin/env bash
# A pack that reprices the shop counts only when it arrives whole.
source "$(dirname "$0")/_host.sh"
pack=$scratch/packs/sale.zip

mkdir -p "$scratch/sale/Json"
echo '[{"UID":21,"BeforeUID":-1,"CostType":7,"Cost":8,"BuyCount":-1,"IsUse":1,"minVersion":"1.00.00"}]' \
  >"$scratch/sale/Json/ShopData.json"
(cd "$scratch/sale" && cmake -E tar cf ../whole.zip --format=zip Json)
manifest=$(printf '{"packs":[{"name":"sale","labels":["All"],"size":%s,"sha256":"%s"}]}' \
  "$(stat -c %s "$scratch/whole.zip")" "$(sha256sum "$scratch/whole.zip" | cut -d ' ' -f 1)")

price_is() { say lobby 'open PopupBoxShopEnergy' "see Offer21/txPrice $1"; }

is_refused() {
  echo "$manifest" >"$scratch/packs/manifest.json"
  say restart 'until PopupResource' 'tap OnClickDownload' 'until gone objWorking' 'tree txResourcePatch'
  [[ $answer == *'The download failed'* ]] || fail "the status is $answer"
  rm "$scratch/packs/manifest.json"
  say restart
  price_is 80
}

start_host
start_game player

echo "truncated"
head -c -20 "$scratch/whole.zip" >"$pack"
is_refused

echo "altered"
LC_ALL=C sed 's/ShopData/ShopDada/' "$scratch/whole.zip" >"$pack"
is_refused

echo "whole, from a host that takes a moment"
cp "$scratch/whole.zip" "$pack"
echo "$manifest" >"$scratch/packs/manifest.json"
say restart 'until PopupResource' 'wait 0.5'
pause_host
say 'tap OnClickDownload' 'see txResourcePatch Downloading... 0%'
kill -CONT "$host"
price_is 8
quit_game
