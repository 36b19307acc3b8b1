#!/usr/bin/env bash
# The player's own M3U load (`orvane-cli catalog load --measure-stalls`) of a generated playlist served
# on loopback: first with an empty data store (download, store the text, parse), then from the
# stored text. Reports the median load time and the median longest pause of the loading thread.
#
#   bench/m3u/catalog.sh [RUNS]      RUNS=5, SIZE=100000; ORVANE_BIN_DIR overrides build/bin
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/bench/resources.sh"
bin=${ORVANE_BIN_DIR:-"$root/build/bin"}
runs=${1:-5}
size=${SIZE:-100000}
cache=${WORK_DIR:-/tmp/orvane-m3u-bench}
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT

mkdir -p "$cache"
file="$cache/playlist-$size.m3u"
[ -f "$file" ] || python3 "$here/gen_m3u.py" "$size" "$file"

# A plain file server: the panel login fails on it, so the selection takes the M3U path.
python3 -m http.server 0 --bind 127.0.0.1 --directory "$cache" >"$work/http.out" 2>&1 &
server=$!
for _ in $(seq 100); do grep -q "Serving HTTP" "$work/http.out" && break; sleep 0.1; done
port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$work/http.out" | head -1)
url="http://127.0.0.1:$port/$(basename "$file")"

measure() {  # measure DATA_DIR RESOURCE_LOG: prints "load_ms stall_ms movies series channels"
  timed "$2" "$bin/orvane-cli" catalog load --playlist-url "$url" --data-dir "$1" --measure-stalls |
    python3 -c 'import json,sys; d=json.load(sys.stdin); assert d["is_m3u"]; print(d["load_ms"], d["longest_stall_ms"], len(d["movies"]), len(d["series"]), len(d["channels"]))'
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

machine_load
echo "playlist: $size entries, $(($(stat -c %s "$file") / 1048576)) MB"
: >"$work/fresh"; : >"$work/cached"
for _ in $(seq "$runs"); do
  rm -rf "$work/data"
  measure "$work/data" "$work/fresh.res" | tee -a "$work/fresh"
  measure "$work/data" "$work/cached.res" | tee -a "$work/cached"
done
echo "download and store: median load $(cut -d' ' -f1 "$work/fresh" | median) ms, median longest stall $(cut -d' ' -f2 "$work/fresh" | median) ms"
echo "from the store:     median load $(cut -d' ' -f1 "$work/cached" | median) ms, median longest stall $(cut -d' ' -f2 "$work/cached" | median) ms"
resources "download and store, whole process" "$work/fresh.res"
resources "from the store, whole process" "$work/cached.res"
machine_load
