#!/usr/bin/env bash
# The real player on a big generated M3U playlist (SIZE entries; 500,000 make 108 MB and about
# 300,000 channels) that the account service offers on loopback: the start to the home screen drawn,
# then Live TV opened with the keys (on "All") to its channel list drawn, peak and settled resident
# memory against the file's size, and the player's CPU time. Each round runs twice: first on an
# empty data store (download, store, parse), then from the stored playlist.
#
#   bench/bigplaylist/run.sh [ROUNDS]    ROUNDS=1, SIZE=500000, SETTLE=30 (longest wait, seconds,
#                                        for the memory to settle once the list is drawn)
# Times come from the player's debug marks ("orvane.views"), measured from its process start.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
source "$root/bench/resources.sh"
bin=${ORVANE_BIN_DIR:-"$root/build/bin"}
rounds=${1:-1}
size=${SIZE:-500000}
settle=${SETTLE:-30}
cache=${WORK_DIR:-/tmp/orvane-m3u-bench}
work=$(mktemp -d)
server=
backend=
player=
cleanup() {
  [ -n "$player" ] && kill "$player" 2>/dev/null
  [ -n "$backend" ] && kill "$backend" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
command -v xdotool >/dev/null || { echo "bench: xdotool is missing (Debian package xdotool)" >&2; exit 1; }

mkdir -p "$cache"
file="$cache/playlist-$size.m3u"
[ -f "$file" ] || python3 "$root/bench/m3u/gen_m3u.py" "$size" "$file"
file_bytes=$(stat -c %s "$file")

python3 -m http.server 0 --bind 127.0.0.1 --directory "$cache" >"$work/http.out" 2>&1 &
server=$!
for _ in $(seq 100); do grep -q "Serving HTTP" "$work/http.out" && break; sleep 0.1; done
port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$work/http.out" | head -1)
url="http://127.0.0.1:$port/$(basename "$file")"

# The account service lists that playlist as every device's demo playlist.
"$bin/orvane-backend" --listen 127.0.0.1:0 --db "$work/backend.db" --env "$bin/.env" \
  --demo-playlist-url "$url" >"$work/backend.out" 2>&1 &
backend=$!
for _ in $(seq 100); do grep -q "listening on" "$work/backend.out" && break; sleep 0.1; done
api=$(sed -n 's/.*listening on \(http[^ ]*\).*/\1/p' "$work/backend.out" | head -1)
[ -n "$api" ] || { echo "bench: orvane-backend did not start" >&2; exit 1; }
grep -Ev '^(API_URL|WEBSITE_URL|TMDB_[A-Z_]*|INSTALLER_URL|UPDATE_PUBLIC_KEY)=' "$bin/.env" >"$work/.env"
echo "API_URL=$api" >>"$work/.env"

ticks=$(getconf CLK_TCK)
# Seconds since the process started, on the clock of its "%{time process}" marks.
since_start() {
  local start
  start=$(cut -d' ' -f22 "/proc/$1/stat")
  awk -v s="$start" -v t="$ticks" '{printf "%.3f", $1 - s / t}' /proc/uptime
}
cpu_seconds() { awk -v t="$ticks" '{printf "%.2f %.2f", $14 / t, $15 / t}' "/proc/$1/stat"; }
kib() { awk -v f="$2" '$1 == f":" {print $2}' "/proc/$1/status"; }
mark() { sed -n "s/^ *\([0-9.]*\) orvane.views: $2.*/\1/p" "$1" | head -1; }
wait_mark() {  # wait_mark LOG TEXT PID SECONDS
  for _ in $(seq $(($4 * 10))); do
    [ -n "$(mark "$1" "$2")" ] && return 0
    kill -0 "$3" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

run() {  # run LABEL: one start of the player on the data folder in $work/home
  local label=$1 log="$work/player-$1.log"
  XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config" XDG_CACHE_HOME="$work/home/cache" \
    ORVANE_ENV_FILE="$work/.env" QT_LOGGING_RULES="orvane.views.debug=true" \
    QT_MESSAGE_PATTERN="%{time process} %{category}: %{message}" \
    "$bin/orvane-player" >"$log" 2>&1 &
  player=$!
  if ! wait_mark "$log" "home screen drawn" "$player" 600; then
    echo "$label: the home screen did not show"; tail -5 "$log"; return 1
  fi
  local home
  home=$(mark "$log" "home screen drawn")
  # Under bare Xvfb the keys go where the pointer is: onto the window early, so it has them by then.
  local window
  window=$(xdotool search --sync --onlyvisible --pid "$player" | head -1)
  xdotool mousemove --window "$window" 600 20
  # The home screen shows before the catalogue is in; keys sent while it loads land wherever the
  # focus is then. Wait until the player is nearly idle (under 5% of a core for 2 s, at most 120 s).
  local before after
  for _ in $(seq 60); do
    before=$(awk '{print $14 + $15}' "/proc/$player/stat")
    sleep 2
    after=$(awk '{print $14 + $15}' "/proc/$player/stat")
    [ $((after - before)) -lt 10 ] && break
  done
  local keyed
  keyed=$(since_start "$player")
  # A poster of the first row has the keys (the one under the pointer when the window opened):
  # Left as often as there are posters in view reaches the menu on Home, Down Live TV, Enter.
  xdotool key --delay 150 Left Left Left Left Left Left Left Left Down Return
  if ! wait_mark "$log" "live channel list drawn" "$player" 300; then
    echo "$label: the channel list was not drawn"; tail -5 "$log"; return 1
  fi
  local drawn rows
  drawn=$(mark "$log" "live channel list drawn")
  rows=$(sed -n 's/.*live channel list drawn: \([0-9]*\) rows.*/\1/p' "$log" | head -1)
  # Settled: the resident size moved less than 1% over the last 5 s (or SETTLE passed).
  local samples=() rss
  for _ in $(seq $((settle * 2))); do
    sleep 0.5
    samples+=("$(kib "$player" VmRSS)")
    local n=${#samples[@]}
    if [ "$n" -ge 10 ]; then
      local window_min window_max
      window_min=$(printf '%s\n' "${samples[@]: -10}" | sort -n | head -1)
      window_max=$(printf '%s\n' "${samples[@]: -10}" | sort -n | tail -1)
      [ $((window_max - window_min)) -le $((window_max / 100)) ] && break
    fi
  done
  rss=${samples[-1]}
  local peak cpu
  peak=$(kib "$player" VmHWM)
  cpu=$(cpu_seconds "$player")
  kill "$player"
  wait "$player" 2>/dev/null || true
  player=
  python3 - "$label" "$home" "$keyed" "$drawn" "$rows" "$peak" "$rss" "$cpu" "$file_bytes" <<'PY'
import sys
label, home, keyed, drawn, rows, peak, rss, cpu, size = sys.argv[1:]
peak, rss, size = int(peak) * 1024, int(rss) * 1024, int(size)
user, system = (float(x) for x in cpu.split())
mb = 1024 * 1024
print(f"{label}: home drawn {float(home):.2f} s; Live TV keys to {rows} rows drawn "
      f"{float(drawn) - float(keyed):.2f} s; peak RSS {peak / mb:.0f} MiB ({peak / size:.2f}x the file), "
      f"settled RSS {rss / mb:.0f} MiB ({rss / size:.2f}x); CPU {user:.2f} s user + {system:.2f} s system")
PY
}

machine_load
echo "playlist: $size entries, $((file_bytes / 1048576)) MiB"
for round in $(seq "$rounds"); do
  rm -rf "$work/home"
  run "round $round, empty store" || exit 1
  run "round $round, from the store" || exit 1
done
machine_load
