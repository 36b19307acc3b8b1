#!/usr/bin/env bash
# Times a whole panel catalogue load (100k movies, 20k series, 50k channels) from a fresh cache and
# from the cache, with the longest pause of the loading thread. Usage: bench/catalog/run.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/bench/resources.sh"
bin=${ORVANE_BIN_DIR:-"$root/build/bin"}
runs=${1:-5}
work=$(mktemp -d)
trap 'kill "$panel" 2>/dev/null; rm -rf "$work"' EXIT

# 170000 items at the panel's 5:10:2 mix is 50k channels, 100k movies and 20k series.
"$bin/orvane-panel" --listen 127.0.0.1:0 --size 170000 --media-dir "$work/media" >"$work/panel.out" &
panel=$!
for _ in $(seq 100); do grep -q "listening on" "$work/panel.out" && break; sleep 0.1; done
base=$(sed -n 's/.*listening on \(http[^ ]*\).*/\1/p' "$work/panel.out" | head -1)
url="${base}get.php?username=demo&password=demo"

measure() {  # measure DATA_DIR RESOURCE_LOG: prints "load_ms stall_ms status movies series channels"
  timed "$2" "$bin/orvane-cli" catalog load --playlist-url "$url" --data-dir "$1" --measure-stalls |
    python3 -c 'import json,sys; d=json.load(sys.stdin); print(d["load_ms"], d["longest_stall_ms"], d["status"], len(d["movies"]), len(d["series"]), len(d["channels"]))'
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

machine_load
: >"$work/fresh"; : >"$work/cached"
for i in $(seq "$runs"); do
  rm -rf "$work/data"
  measure "$work/data" "$work/fresh.res" | tee -a "$work/fresh"
  measure "$work/data" "$work/cached.res" | tee -a "$work/cached"
done
echo "fresh cache:  median load $(cut -d' ' -f1 "$work/fresh" | median) ms, median longest stall $(cut -d' ' -f2 "$work/fresh" | median) ms"
echo "from cache:   median load $(cut -d' ' -f1 "$work/cached" | median) ms, median longest stall $(cut -d' ' -f2 "$work/cached" | median) ms"
resources "fresh cache, whole process" "$work/fresh.res"
resources "from cache, whole process" "$work/cached.res"
machine_load
