#!/usr/bin/env bash
# Hostile guides, made as they are read (never held): one endless attribute of 8 to 400 MB,
# millions of <channel> elements, millions of programmes; a playlist of 2,000 channels keeps its
# own. Prints wall and CPU time and peak memory for each, and the load average.
# Usage: bench/xmltv/hostile.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=${ORVANE_BIN_DIR:-"$root/build/bin"}
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
for mb in 8 32 64 128 400; do "$bin/xmltv_bench" hostile attr "$mb"; done
for n in 5000000 20000000; do "$bin/xmltv_bench" hostile channels "$n"; done
"$bin/xmltv_bench" hostile programmes 5000000
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
