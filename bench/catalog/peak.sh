#!/usr/bin/env bash
# Peak memory of a catalogue load whose movie list is one answer of about SIZE_MB megabytes, beside
# the same load with an empty movie list (the rest of the process). The answers are taken from
# the demo panel once and served as files, so only the player's side is measured.
# Usage: bench/catalog/peak.sh [SIZE_MB] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=${ORVANE_BIN_DIR:-"$root/build/bin"}
size_mb=${1:-100}
runs=${2:-3}
work=$(mktemp -d)
server=""
trap 'kill $server 2>/dev/null || true; kill "$panel" 2>/dev/null || true; rm -rf "$work"' EXIT

# The demo panel's movie list is about 0.21 KB per catalogue item.
"$bin/orvane-panel" --listen 127.0.0.1:0 --size $((size_mb * 4800)) --media-dir "$work/media" >"$work/panel.out" &
panel=$!
for _ in $(seq 600); do grep -q "listening on" "$work/panel.out" && break; sleep 0.2; done
base=$(sed -n 's/.*listening on \(http[^ ]*\).*/\1/p' "$work/panel.out" | head -1)
api="${base}player_api.php?username=demo&password=demo"
curl -sf "$api" >"$work/login.json"
curl -sf "$api&action=get_vod_categories" >"$work/categories.json"
curl -sf "$api&action=get_vod_streams" >"$work/movies.json"
echo "[]" >"$work/empty.json"
kill "$panel"

serve() {  # serve MOVIES_FILE: the login, the movie categories and that movie list; [] for the rest
  python3 - "$work" "$1" <<'PY' >"$work/server.out" 2>&1 &
import http.server, os, sys, urllib.parse
work, movies = sys.argv[1], sys.argv[2]
files = {"": "login.json", "get_vod_categories": "categories.json", "get_vod_streams": movies}
class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    def log_message(self, *args): pass
    def do_GET(self):
        action = urllib.parse.parse_qs(urllib.parse.urlparse(self.path).query).get("action", [""])[0]
        name = files.get(action, "empty.json")
        body = open(os.path.join(work, name), "rb").read()
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
PY
  server=$!
  for _ in $(seq 100); do [ -s "$work/server.out" ] && break; sleep 0.1; done
  port=$(head -1 "$work/server.out")
}

peak() {  # peak resident KiB of one fresh load
  rm -rf "$work/data"
  "$bin/orvane-cli" catalog load --playlist-url "http://127.0.0.1:$port/get.php?username=demo&password=demo" \
    --data-dir "$work/data" --measure-stalls |
    python3 -c 'import json,sys; d=json.load(sys.stdin); print(d["peak_rss_kib"], len(d["movies"]))'
}

answer=$(stat -c %s "$work/movies.json")
serve empty.json
for _ in $(seq "$runs"); do peak; done | sort -n | head -1 >"$work/base"
kill $server
serve movies.json
for _ in $(seq "$runs"); do peak; done | sort -n >"$work/full"
kill $server
read -r base_kib _ <"$work/base"
read -r full_kib movies < <(tail -1 "$work/full")
python3 - "$answer" "$base_kib" "$full_kib" "$movies" <<'PY'
import sys
answer, base, full, movies = int(sys.argv[1]), int(sys.argv[2]) * 1024, int(sys.argv[3]) * 1024, sys.argv[4]
mb = 1024 * 1024
print(f"movie list answer: {answer / mb:.1f} MiB, {movies} movies")
print(f"peak RSS with it: {full / mb:.0f} MiB ({full / answer:.2f}x the answer); without it: {base / mb:.0f} MiB")
print(f"peak added by the answer: {(full - base) / mb:.0f} MiB ({(full - base) / answer:.2f}x the answer)")
PY
