#!/usr/bin/env bash
# The full guide on a big category: 50,000 channels in "all" from the demo panel, beside 50.
# guide_grid_bench in a real window: opening the guide half-way down until its rows are drawn, and
# the UI thread's work for an arrow key down and across.
# Usage: bench/guidegrid/run.sh [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/bench/resources.sh"
bin="${ORVANE_BIN_DIR:-$root/build/bin}"
rounds=${1:-10}
work=$(mktemp -d)
panel=""
trap 'kill $panel 2>/dev/null || true; rm -rf "$work"' EXIT

run() {  # run SIZE CATEGORIES: the panel with that catalogue, then the benchmark against it
  "$bin/orvane-panel" --listen 127.0.0.1:0 --size "$1" --live-categories "$2" \
    --media-dir "${ORVANE_MEDIA_DIR:-$work/media}" >"$work/panel.out" &
  panel=$!
  for _ in $(seq 600); do grep -q "listening on" "$work/panel.out" && break; sleep 0.1; done
  local base
  base=$(sed -n 's/.*listening on \(http[^ ]*\).*/\1/p' "$work/panel.out" | head -1)
  if [ -n "${DISPLAY:-}" ]; then
    /usr/bin/time -a -o "$work/res-$1" -f "$TIME_FORMAT" "$bin/guide_grid_bench" "$base" "$rounds" 2>/dev/null
  else
    xvfb-run -a -s "-screen 0 1920x1080x24" /usr/bin/time -a -o "$work/res-$1" -f "$TIME_FORMAT" "$bin/guide_grid_bench" "$base" "$rounds" 2>/dev/null
  fi
  kill "$panel"
  wait "$panel" 2>/dev/null || true
  panel=""
}
echo "guide, 50,000 channels: $(run 170000 500)"
echo "guide, small catalogue: $(run 170 5)"
resources "guide_grid_bench, 50,000 channels, whole process" "$work/res-170000"
resources "guide_grid_bench, small catalogue, whole process" "$work/res-170"
machine_load
