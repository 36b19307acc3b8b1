#!/usr/bin/env bash
# Builds every fuzz target with ASan/UBSan and runs each for MINUTES minutes, two at a time, at
# the lowest priority. New inputs go to a scratch corpus per target; the seeds in fuzz/corpus stay
# as they are. Prints runs, coverage, slow units and findings (crashes, sanitizer reports, broken
# invariants, timeouts, out-of-memory) per target; exits 1 when anything was found.
#   fuzz/run.sh MINUTES [TARGET...]       (default: every target; BUILD_DIR=build-fuzz)
set -euo pipefail

minutes=${1:?usage: fuzz/run.sh MINUTES [TARGET...]}
shift
# Fractions are fine (0.5 is half a minute); libFuzzer reads 0 seconds as "no limit".
seconds=$(awk -v m="$minutes" 'BEGIN { s = int(m * 60); print (s < 1 ? 1 : s) }')
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${BUILD_DIR:-$root/build-fuzz}
work=$build/runs
jobs=${FUZZ_JOBS:-2}

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
fi
nice -n 19 cmake --build "$build" -j2

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for source in "$here"/*_fuzz.cpp; do
    name=$(basename "$source" .cpp)
    targets+=("${name%_fuzz}")
  done
fi

run_one() {
  local name=$1 seconds=$2 here=$3 build=$4 work=$5
  local out=$work/$name
  rm -rf "$out/findings"
  mkdir -p "$out/corpus" "$out/findings"
  # Slow units are only noted: on a shared machine at nice 19 they mostly measure waiting.
  local options=(-max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 -print_final_stats=1
                 -report_slow_units=60 -artifact_prefix="$out/findings/")
  [ -f "$here/$name.dict" ] && options+=(-dict="$here/$name.dict")
  case $name in
    m3u) options+=(-max_len=4096) ;;
    # The store reports every recovery on stderr; sanitizer reports still reach the log.
    store) options+=(-close_fd_mask=2) ;;
  esac
  local seeds=()
  [ -d "$here/corpus/$name" ] && seeds+=("$here/corpus/$name")
  # The scratch corpus outlives runs, so a later run starts where this one ended.
  (cd "$out" && nice -n 19 "$build/${name}_fuzz" "${options[@]}" "$out/corpus" "${seeds[@]}" \
    >"$out/log" 2>&1) || true
}
export -f run_one

mkdir -p "$work"
printf '%s\n' "${targets[@]}" |
  xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$here" "$build" "$work"

found=0
printf '\n%-16s %12s %8s %8s %5s  %s\n' target runs cov ft slow findings
for name in "${targets[@]}"; do
  out=$work/$name
  stats=$(grep -E '^#[0-9]+' "$out/log" | tail -n 1 || true)
  runs=$(sed -nE 's/^#([0-9]+).*/\1/p' <<<"$stats")
  runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$out/log" | grep -oE '[0-9]+$' || echo "$runs")
  cov=$(grep -oE 'cov: [0-9]+' <<<"$stats" | grep -oE '[0-9]+' || true)
  ft=$(grep -oE 'ft: [0-9]+' <<<"$stats" | grep -oE '[0-9]+' || true)
  findings=$(find "$out/findings" -type f ! -name 'slow-unit-*' | sort)
  slow=$(find "$out/findings" -type f -name 'slow-unit-*' | wc -l)
  if [ -n "$findings" ]; then
    found=1
    printf '%-16s %12s %8s %8s %5s  %s\n' "$name" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$slow" "$(wc -l <<<"$findings") (see $out/log)"
    sed 's/^/    /' <<<"$findings"
  else
    printf '%-16s %12s %8s %8s %5s  %s\n' "$name" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$slow" none
  fi
done
exit "$found"
