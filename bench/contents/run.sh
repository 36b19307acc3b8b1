#!/usr/bin/env bash
# The movies browser on a big catalogue: 100,000 movies in 1,000 categories from the demo panel.
# contents_page_bench in a real window: opening Movies until the poster grid is drawn, the UI
# thread's work for a highlight step, a letter in the category search and another sort of "all",
# and the memory grown after walking over 2,000 cards.
# Usage: bench/contents/run.sh [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/bench/resources.sh"
bin="${ORVANE_BIN_DIR:-$root/build/bin}"
rounds=${1:-10}
work=$(mktemp -d)
trap 'kill "$panel" 2>/dev/null; rm -rf "$work"' EXIT

# Per 17 items the panel makes 10 movies: 170,000 items give 100,000 movies.
"$bin/orvane-panel" --listen 127.0.0.1:0 --size 170000 --movie-categories 1000 \
  --media-dir "${ORVANE_MEDIA_DIR:-$work/media}" >"$work/panel.out" &
panel=$!
for _ in $(seq 600); do grep -q "listening on" "$work/panel.out" && break; sleep 0.1; done
base=$(sed -n 's/.*listening on \(http[^ ]*\).*/\1/p' "$work/panel.out" | head -1)

if [ -n "${DISPLAY:-}" ]; then
  /usr/bin/time -a -o "$work/res" -f "$TIME_FORMAT" "$bin/contents_page_bench" "$base" "$rounds" 2>/dev/null
else
  xvfb-run -a -s "-screen 0 1920x1080x24" /usr/bin/time -a -o "$work/res" -f "$TIME_FORMAT" "$bin/contents_page_bench" "$base" "$rounds" 2>/dev/null
fi
resources "contents_page_bench, whole process" "$work/res"
machine_load
