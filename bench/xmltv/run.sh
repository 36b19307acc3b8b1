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

"$bin/xmltv_bench" generate "$work/guide.xml.gz" "$channels" "$days"
echo "guide: $channels channels x $days days, $(du -m "$work/guide.xml.gz" | cut -f1) MB gzipped," \
  "$(gzip -dc "$work/guide.xml.gz" | wc -c | awk '{printf "%.0f", $1/1048576}') MB unpacked"

ours=$("$bin/xmltv_bench" parse "$work/guide.xml.gz" "$work/guide.store")
echo "ours, parse+store: $ours"
echo "store: $(du -m "$work/guide.store" | cut -f1) MB"
echo "ours, lookup: $("$bin/xmltv_bench" lookup "$work/guide.store" "$channels")"

if [ ! -d "$npm_dir/node_modules/@iptv/xmltv" ] && [ ! -d "$npm_dir/node_modules/xmltv" ]; then
  mkdir -p "$npm_dir"
  (cd "$npm_dir" && { npm install --silent @iptv/xmltv >/dev/null 2>&1 || npm install --silent xmltv >/dev/null; })
fi
theirs=$(node --max-old-space-size=8192 "$root/bench/xmltv/npm_parse.mjs" "$npm_dir/node_modules" "$work/guide.xml.gz")
echo "npm parser, parse: $theirs"

ours_s=$(sed -n 's/.*parse_store_seconds=\([0-9.]*\).*/\1/p' <<<"$ours")
theirs_s=$(sed -n 's/.*parse_seconds=\([0-9.]*\).*/\1/p' <<<"$theirs")
awk -v a="$ours_s" -v b="$theirs_s" 'BEGIN { printf "ours is %.1fx faster (%.3f s against %.3f s)\n", b / a, a, b }'
