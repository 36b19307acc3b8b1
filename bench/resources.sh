# Sourced by the benchmark scripts. Wall time alone hides a regression on a busy machine, so each
# measured process also reports its CPU time and peak memory, and each script the machine's load.
#
#   timed LOG CMD…   runs CMD (output passes through) and appends "wall user sys peak_kib" to LOG;
#                    under another wrapper use: wrapper /usr/bin/time -a -o LOG -f "$TIME_FORMAT" CMD…
#   resources LABEL LOG   prints the medians of LOG and its highest peak.

[ -x /usr/bin/time ] || { echo "bench: /usr/bin/time is missing (Debian package time; ./dev build installs it)" >&2; exit 1; }

machine_load() { echo "machine: load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"; }

TIME_FORMAT='%e %U %S %M'

timed() {
  local log=$1
  shift
  /usr/bin/time -a -o "$log" -f "$TIME_FORMAT" "$@"
}

resources() {  # resources LABEL LOG
  local label=$1 log=$2
  # GNU time adds a line of its own for a command that failed; only the figures count.
  grep -E '^[0-9.]+ [0-9.]+ [0-9.]+ [0-9]+$' "$log" >"$log.ok" || true
  if [ ! -s "$log.ok" ]; then
    echo "$label: no completed run to report"
    return
  fi
  col() { cut -d' ' -f"$1" "$log.ok" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
  local peak
  peak=$(cut -d' ' -f4 "$log.ok" | sort -n | tail -1)
  awk -v l="$label" -v w="$(col 1)" -v u="$(col 2)" -v s="$(col 3)" -v p="$peak" -v n="$(wc -l <"$log.ok")" \
    'BEGIN { printf "%s: median wall %.2f s, CPU %.2f s user + %.2f s system; peak RSS %.0f MiB (%d runs)\n", l, w, u, s, p / 1024, n }'
}
