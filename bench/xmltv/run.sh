#!/usr/bin/env bash
# The XMLTV guide of an M3U playlist: a guide of CHANNELS channels over DAYS days (2,000 x 7 is about
# 500,000 programmes, 150 MB unpacked) is made and gzipped, read into the store in a process of
# its own (time and peak memory), one channel's guide is answered from the store, and the npm
# XMLTV parser reads the same file in the same run.
# Usage: bench/xmltv/run.sh [CHANNELS] [DAYS]
# The npm parser is installed into NPM_DIR (default /tmp/xmltv-npm) when it is not there yet.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=${ORVANE_BIN_DIR:-"$root/build/bin"}
channels=${1:-2000}
days=${2:-7}
npm_dir=${NPM_DIR:-/tmp/xmltv-npm}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

missing=()
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
[ -x /usr/bin/time ] || missing+=(time)
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "run.sh: installing ${missing[*]}" >&2
  DEBIAN_FRONTEND=noninteractive $sudo apt-get update -q >&2
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
fi

"$bin/xmltv_bench" generate "$work/guide.xml.gz" "$channels" "$days"
echo "guide: $channels channels x $days days, $(du -m "$work/guide.xml.gz" | cut -f1) MB gzipped," \
  "$(gzip -dc "$work/guide.xml.gz" | wc -c | awk '{printf "%.0f", $1/1048576}') MB unpacked"

# The CPU time beside the wall time: on a busy machine the two part.
ours=$(/usr/bin/time -f "cpu_seconds=%U+%S" "$bin/xmltv_bench" parse "$work/guide.xml.gz" "$work/guide.store" 2>&1)
echo "ours, parse+store: $(tr '\n' ' ' <<<"$ours")"
echo "store: $(du -m "$work/guide.store" | cut -f1) MB"
echo "ours, lookup: $("$bin/xmltv_bench" lookup "$work/guide.store" "$channels")"

if [ ! -d "$npm_dir/node_modules/@iptv/xmltv" ] && [ ! -d "$npm_dir/node_modules/xmltv" ]; then
  mkdir -p "$npm_dir"
  npm install --prefix "$npm_dir" --no-audit --no-fund --silent @iptv/xmltv >&2 ||
    npm install --prefix "$npm_dir" --no-audit --no-fund --silent xmltv >&2
fi
theirs=$(node --max-old-space-size=8192 "$root/bench/xmltv/npm_parse.mjs" "$npm_dir/node_modules" "$work/guide.xml.gz")
echo "npm parser, parse: $theirs"

ours_s=$(sed -n 's/.*parse_store_seconds=\([0-9.]*\).*/\1/p' <<<"$ours")
theirs_s=$(sed -n 's/.*parse_seconds=\([0-9.]*\).*/\1/p' <<<"$theirs")
awk -v a="$ours_s" -v b="$theirs_s" 'BEGIN { printf "ours is %.1fx faster (%.3f s against %.3f s)\n", b / a, a, b }'
