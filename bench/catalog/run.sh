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
# Making 170k items takes the panel over 10 s on a busy machine: wait up to a minute.
for _ in $(seq 600); do grep -q "listening on" "$work/panel.out" && break; sleep 0.1; done
base=$(sed -n 's/.*listening on \(http[^ ]*\).*/\1/p' "$work/panel.out" | head -1)
url="${base}get.php?username=demo&password=demo"

measure() {  # measure DATA_DIR RESOURCE_LOG: appends the CLI's summary (one JSON line) to stdout
  timed "$2" "$bin/orvane-cli" catalog load --playlist-url "$url" --data-dir "$1" --measure-stalls --summary
}

machine_load
: >"$work/fresh"; : >"$work/cached"
for i in $(seq "$runs"); do
  rm -rf "$work/data"
  measure "$work/data" "$work/fresh.res" >>"$work/fresh"
  measure "$work/data" "$work/cached.res" >>"$work/cached"
done

# Per run its load, stall and counts; then the medians, the longest stall of all runs and where
# the time went per phase (summed over the lists, which load side by side).
python3 - "$work/fresh" "$work/cached" <<'PY'
import json, statistics, sys
names = ["download", "read", "parse", "build", "store", "index"]
for label, path in zip(["fresh cache", "from cache"], sys.argv[1:]):
    runs = [json.loads(line) for line in open(path) if line.strip()]
    for r in runs:
        print(f"{label:12s} {r['load_ms']:5d} ms, stall {r['longest_stall_ms']:3d} ms, {r['status']} "
              f"{r['movies']} movies {r['series']} series {r['channels']} channels")
    med = lambda key: statistics.median(r[key] for r in runs)
    print(f"{label}: median load {med('load_ms'):.0f} ms (CPU {med('load_cpu_ms'):.0f} ms), "
          f"longest stall of all runs {max(r['longest_stall_ms'] for r in runs)} ms, "
          f"store flush after the load {med('flush_ms'):.0f} ms")
    print(f"  {'phase':10s} {'wall ms':>9s} {'CPU ms':>9s}   (medians, summed over the lists)")
    for n in names:
        got = [r["phases"][n] for r in runs if n in r.get("phases", {})]
        if not got:
            continue
        wall = statistics.median(p["wall_ms"] for p in got)
        cpu = statistics.median(p["cpu_ms"] for p in got) if "cpu_ms" in got[0] else None
        print(f"  {n:10s} {wall:9.1f} {'-' if cpu is None else f'{cpu:.1f}':>9s}")
PY
resources "fresh cache, whole process" "$work/fresh.res"
resources "from cache, whole process" "$work/cached.res"
machine_load
