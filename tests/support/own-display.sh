#!/usr/bin/env bash
# Runs one test on an X display of its own. Without a window manager keyboard focus follows the
# pointer, so two test windows on one display take each other's keys; with a display each, GUI
# tests run side by side.
set -u
fd_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fd_file" 2>/dev/null &
xvfb=$!
stop() { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -f "$fd_file"; }
trap 'stop; exit 143' TERM INT
for _ in $(seq 100); do
  display=$(head -n1 "$fd_file")
  [ -n "$display" ] && break
  if ! kill -0 "$xvfb" 2>/dev/null; then
    echo "own-display: Xvfb did not start" >&2
    rm -f "$fd_file"
    exit 1
  fi
  sleep 0.1
done
if [ -z "$display" ]; then
  echo "own-display: Xvfb gave no display number" >&2
  stop
  exit 1
fi
DISPLAY=":$display" "$@" &
test_pid=$!
trap 'kill "$test_pid" 2>/dev/null; stop; exit 143' TERM INT
wait "$test_pid"
rc=$?
stop
exit "$rc"
