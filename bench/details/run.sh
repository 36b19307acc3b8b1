#!/usr/bin/env bash
# The season list of a long series: the demo panel with one series of 30 seasons of 40 episodes,
# and season_page_bench in a real window: Enter on the series page until the season list is drawn,
# Down until the next season's episodes are drawn, and the series page's own load.
# Usage: bench/details/run.sh [ROUNDS] [SEASONSxEPISODES]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/bench/resources.sh"
bin="${ORVANE_BIN_DIR:-$root/build/bin}"
rounds=${1:-10}
shape=${2:-30x40}
work=$(mktemp -d)
trap 'kill "$panel" 2>/dev/null; rm -rf "$work"' EXIT

"$bin/orvane-panel" --listen 127.0.0.1:0 --long-series "$shape" \
  --media-dir "${ORVANE_MEDIA_DIR:-$work/media}" >"$work/panel.out" &
panel=$!
for _ in $(seq 600); do grep -q "listening on" "$work/panel.out" && break; sleep 0.1; done
base=$(sed -n 's/.*listening on \(http[^ ]*\).*/\1/p' "$work/panel.out" | head -1)

if [ -n "${DISPLAY:-}" ]; then
  /usr/bin/time -a -o "$work/res" -f "$TIME_FORMAT" "$bin/season_page_bench" "$base" "$rounds" 2>/dev/null
else
  xvfb-run -a -s "-screen 0 1920x1080x24" /usr/bin/time -a -o "$work/res" -f "$TIME_FORMAT" "$bin/season_page_bench" "$base" "$rounds" 2>/dev/null
fi
resources "season_page_bench, whole process" "$work/res"
machine_load
