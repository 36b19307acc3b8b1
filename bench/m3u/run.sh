#!/usr/bin/env bash
# Times `orvane-cli m3u parse FILE --summary` against the iptv-playlist-parser npm package on the
# same generated playlists: median wall time of RUNS runs each (whole processes, file in the page
# cache), the ratio, and our peak RSS against the file size.
#
# Builds nothing: it uses build/bin/orvane-cli (or $ORVANE_CLI). Node, npm and GNU time come from
# Debian and are installed here when missing, not by scripts/bootstrap.sh, so CI does not pay for
# them. The npm package goes to a temporary directory.
#
#   bench/m3u/run.sh                 RUNS=5 SIZES="100000 500000"
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/bench/resources.sh"
cli=${ORVANE_CLI:-$root/build/bin/orvane-cli}
runs=${RUNS:-5}
sizes=${SIZES:-"100000 500000"}
work=${WORK_DIR:-/tmp/orvane-m3u-bench}
mkdir -p "$work"

if [ ! -x "$cli" ]; then
  echo "run.sh: $cli is missing; build it first (./dev build)" >&2
  exit 1
fi

missing=()
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
[ -x /usr/bin/time ] || missing+=(time)
command -v python3 >/dev/null || missing+=(python3)
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "run.sh: installing ${missing[*]}" >&2
  DEBIAN_FRONTEND=noninteractive $sudo apt-get update -q >&2
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
fi

if [ ! -d "$work/npm/node_modules/iptv-playlist-parser" ]; then
  npm install --prefix "$work/npm" --no-audit --no-fund --silent iptv-playlist-parser >&2
fi
cat >"$work/npm/parse.js" <<'EOF'
const fs = require('fs');
const parser = require('iptv-playlist-parser');
const started = process.hrtime.bigint();
const result = parser.parse(fs.readFileSync(process.argv[2], 'utf8'));
const ms = Number(process.hrtime.bigint() - started) / 1e6;
console.log(JSON.stringify({ items: result.items.length, read_and_parse_ms: ms }));
EOF

# Column K of a resource log (wall user sys peak_kib), median of the runs.
column_median() { cut -d' ' -f"$1" "$2" | sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.4f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

machine_load
printf '%-8s %10s %12s %12s %8s %12s %10s\n' entries "file MB" "ours s" "npm s" ratio "peak RSS MB" "RSS/file"
for n in $sizes; do
  file="$work/playlist-$n.m3u"
  [ -f "$file" ] || python3 "$here/gen_m3u.py" "$n" "$file"
  bytes=$(stat -c %s "$file")

  # Warm-up: both read the file from the page cache afterwards.
  "$cli" m3u parse "$file" --summary >"$work/summary-$n.json"
  node "$work/npm/parse.js" "$file" >"$work/npm-$n.json"

  # Alternated, so that both see the same background load.
  : >"$work/ours-$n.res"
  : >"$work/theirs-$n.res"
  for _ in $(seq "$runs"); do
    timed "$work/ours-$n.res" "$cli" m3u parse "$file" --summary >/dev/null
    timed "$work/theirs-$n.res" node "$work/npm/parse.js" "$file" >/dev/null
  done
  ours=$(column_median 1 "$work/ours-$n.res")
  theirs=$(column_median 1 "$work/theirs-$n.res")
  rss_kb=$(cut -d' ' -f4 "$work/ours-$n.res" | sort -n | tail -1)

  awk -v n="$n" -v bytes="$bytes" -v ours="$ours" -v theirs="$theirs" -v rss="$rss_kb" 'BEGIN {
    printf "%-8s %10.1f %12.3f %12.3f %8.1f %12.1f %10.2f\n", n, bytes / 1048576, ours, theirs, theirs / ours,
           rss / 1024, rss * 1024 / bytes }'
  resources "         ours" "$work/ours-$n.res"
  resources "         npm " "$work/theirs-$n.res"
  echo "         ours: $(cat "$work/summary-$n.json")"
  echo "         npm:  $(cat "$work/npm-$n.json")"
done
machine_load
