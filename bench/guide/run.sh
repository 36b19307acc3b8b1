#!/usr/bin/env bash
# The Live TV preview's guide while the catalogue lists download slowly: the demo panel with a large
# catalogue sends each list at RATE bytes per second (guides at full speed); guide_bench starts a
# fresh catalogue load and previews channel after channel while the lists are still on their way,
# timing each from the selection to the programmes on the page.
# Usage: bench/guide/run.sh [ROUNDS] [SIZE] [RATE]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/bench/resources.sh"
bin=${ORVANE_BIN_DIR:-"$root/build/bin"}
rounds=${1:-20}
size=${2:-170000}
rate=${3:-1000000}
work=$(mktemp -d)
trap 'kill "$panel" 2>/dev/null; rm -rf "$work"' EXIT

"$bin/orvane-panel" --listen 127.0.0.1:0 --size "$size" --throttle "$rate" \
  --media-dir "${ORVANE_MEDIA_DIR:-$work/media}" >"$work/panel.out" &
panel=$!
for _ in $(seq 600); do grep -q "listening on" "$work/panel.out" && break; sleep 0.1; done
base=$(sed -n 's/.*listening on \(http[^ ]*\).*/\1/p' "$work/panel.out" | head -1)

echo "guide during a load of $size items at $rate B/s per list: $(/usr/bin/time -a -o "$work/res" -f "$TIME_FORMAT" "$bin/guide_bench" "$base" "$rounds")"
resources "guide_bench, whole process" "$work/res"
machine_load
