#!/usr/bin/env bash
# Playback benchmarks against the demo panel on loopback:
#  1. time from open to the first decoded frame, our engine (orvane-cli play --first-frame) against
#     bare mpv on the same stream, alternating, RUNS times each;
#  2. opening and closing the movie player page ROUNDS times: resident memory growth.
# Usage: bench/player/run.sh [RUNS] [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/bench/resources.sh"
bin="${ORVANE_BIN_DIR:-$root/build/bin}"
runs=${1:-9}
rounds=${2:-50}
work=$(mktemp -d)
trap 'kill "$panel" 2>/dev/null; rm -rf "$work"' EXIT

"$bin/orvane-panel" --listen 127.0.0.1:0 --media-dir "${ORVANE_MEDIA_DIR:-$work/media}" >"$work/panel.out" &
panel=$!
for _ in $(seq 600); do grep -q "listening on" "$work/panel.out" && break; sleep 0.1; done
base=$(sed -n 's/.*listening on \(http[^ ]*\).*/\1/p' "$work/panel.out" | head -1)
live="${base}live/demo/demo/1001.ts"
movie_id=$(curl -s "${base}player_api.php?username=demo&password=demo&action=get_vod_streams" |
  python3 -c 'import json,sys; print(next(m["stream_id"] for m in json.load(sys.stdin) if m["container_extension"]=="mp4"))')

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# mpv's own log: from the start of loading the file to the first frame ready to show.
bare_ms() {
  mpv --no-config --vo=null --ao=null --frames=1 --msg-level=all=v --msg-time "$1" 2>&1 |
    python3 -c '
import re, sys
start = end = None
for line in sys.stdin:
    m = re.match(r"\[\s*([0-9.]+)\]", line)
    if not m:
        continue
    if start is None and "Running hook: ytdl_hook/on_load" in line:
        start = float(m.group(1))
    if end is None and "playback restart complete" in line:
        end = float(m.group(1))
print(int((end - start) * 1000))'
}
ours_ms() {
  "$bin/orvane-cli" play "$1" --first-frame --seconds 20 |
    python3 -c 'import json,sys; print(json.load(sys.stdin)["first_frame_ms"])'
}

: >"$work/ours"; : >"$work/bare"
for i in $(seq "$runs"); do
  ours_ms "$live" >>"$work/ours"
  bare_ms "$live" >>"$work/bare"
done
o=$(median <"$work/ours"); b=$(median <"$work/bare")
echo "first frame, live stream: ours median ${o} ms, bare mpv median ${b} ms, ratio $(python3 -c "print(round($o/$b, 2))")"
echo "  ours: $(tr '\n' ' ' <"$work/ours")"
echo "  bare: $(tr '\n' ' ' <"$work/bare")"

run_page() { /usr/bin/time -a -o "$work/res" -f "$TIME_FORMAT" "$bin/player_page_bench" "$base" "$movie_id" "$rounds"; }
if [ -n "${DISPLAY:-}" ]; then
  echo "player page x${rounds}: $(run_page)"
else
  echo "player page x${rounds}: $(xvfb-run -a -s "-screen 0 1920x1080x24" /usr/bin/time -a -o "$work/res" -f "$TIME_FORMAT" "$bin/player_page_bench" "$base" "$movie_id" "$rounds")"
fi
resources "player_page_bench, whole process" "$work/res"
machine_load
