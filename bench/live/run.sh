#!/usr/bin/env bash
# Live TV on a big catalogue: 50,000 channels in 500 categories from the demo panel.
#  1. live_page_bench in a real window: opening Live TV until the channel list is drawn, the UI
#     thread's work for a highlight step and for a letter in the category search, and channel up
#     in full screen until the next channel's first frame (with and without the preview's video);
#  2. bare mpv in a window switching between the same live streams: from the switch to the next
#     stream's first frame, to compare with channel up.
# Usage: bench/live/run.sh [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/bench/resources.sh"
bin="${ORVANE_BIN_DIR:-$root/build/bin}"
rounds=${1:-10}
work=$(mktemp -d)
trap 'kill "$panel" 2>/dev/null; rm -rf "$work"' EXIT

"$bin/orvane-panel" --listen 127.0.0.1:0 --size 170000 --live-categories 500 \
  --media-dir "${ORVANE_MEDIA_DIR:-$work/media}" >"$work/panel.out" &
panel=$!
for _ in $(seq 600); do grep -q "listening on" "$work/panel.out" && break; sleep 0.1; done
base=$(sed -n 's/.*listening on \(http[^ ]*\).*/\1/p' "$work/panel.out" | head -1)

run_page() {
  if [ -n "${DISPLAY:-}" ]; then
    /usr/bin/time -a -o "$work/res${ORVANE_BENCH_NO_PREVIEW:+-off}" -f "$TIME_FORMAT" "$bin/live_page_bench" "$base" "$rounds" 2>/dev/null
  else
    xvfb-run -a -s "-screen 0 1920x1080x24" /usr/bin/time -a -o "$work/res${ORVANE_BENCH_NO_PREVIEW:+-off}" -f "$TIME_FORMAT" "$bin/live_page_bench" "$base" "$rounds" 2>/dev/null
  fi
}
with=$(run_page)
without=$(ORVANE_BENCH_NO_PREVIEW=1 run_page)
echo "live page, preview playing:  $with"
echo "live page, preview video off: $without"

# Bare mpv in a window on the same streams, switched the way channel up switches ours: from the
# "loadfile ... replace" command to the next channel's first frame.
urls=()
for id in $(seq 1001 1004); do urls+=("${base}live/demo/demo/${id}.ts"); done
run_bare() {
  if [ -n "${DISPLAY:-}" ]; then python3 "$root/bench/live/bare_zap.py" "$rounds" "${urls[@]}"
  else xvfb-run -a -s "-screen 0 1920x1080x24" python3 "$root/bench/live/bare_zap.py" "$rounds" "${urls[@]}"; fi
}
median() { tr ' ' '\n' | grep . | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
bare=$(run_bare)
bare_median=$(echo "$bare" | median)
echo "bare mpv, loadfile to the next channel's first frame: median $bare_median ms ($bare)"
zap() { sed -n 's/.*"channel_up_first_frame_ms":{"median":\([0-9.]*\).*/\1/p' <<<"$1"; }
ratio() { awk -v a="$1" -v b="$bare_median" 'BEGIN { if (a != "" && b > 0) printf "%.2f", a / b; else printf "n/a" }'; }
echo "channel up to first frame against bare mpv: $(ratio "$(zap "$with")")x with the preview playing ($(zap "$with") ms)," \
  "$(ratio "$(zap "$without")")x preview off ($(zap "$without") ms); target at most 1.0x"
resources "live_page_bench, preview playing, whole process" "$work/res"
resources "live_page_bench, preview video off, whole process" "$work/res-off"
machine_load
