#!/usr/bin/env python3
# Bare mpv in a window, switched between live streams with "loadfile URL replace" over its IPC
# socket: milliseconds from each command to the next "playback restart complete" in mpv's log.
# Usage: bare_zap.py SWITCHES URL... (extra mpv options in BARE_MPV_OPTS)
import json, os, re, socket, subprocess, sys, tempfile, time

urls = sys.argv[2:]
rounds = int(sys.argv[1])
sock = os.path.join(tempfile.mkdtemp(), "mpv.sock")
log = tempfile.NamedTemporaryFile(delete=False, suffix=".log").name
extra = os.environ.get("BARE_MPV_OPTS", "").split()
# The same work as the player's: a window of the benchmark's size (drawing cost grows with it on
# software GL) and audio decoded into a null output when no device opens (the player falls back
# to one; bare mpv would try every driver on each switch and then drop the audio).
size = os.environ.get("ORVANE_BENCH_WINDOW", "1600x900")
p = subprocess.Popen(["mpv", "--no-config", "--idle=yes", "--msg-level=all=v", "--msg-time",
                      "--geometry=" + size, "--audio-fallback-to-null=yes",
                      "--input-ipc-server=" + sock, "--log-file=" + log] + extra + [urls[0]],
                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
def restarts():
    try: return open(log, errors="replace").read().count("playback restart complete")
    except OSError: return 0
# Each switch starts once the stream before it plays (as channel up's round waits for it), then
# after a second of playback, however slowly a busy machine starts mpv.
def wait_restart(count, seconds=20):
    end = time.time() + seconds
    while restarts() < count and time.time() < end: time.sleep(0.05)
for _ in range(100):
    if os.path.exists(sock): break
    time.sleep(0.1)
wait_restart(1)
time.sleep(1)
s = socket.socket(socket.AF_UNIX); s.connect(sock)
for i in range(rounds):
    before = restarts()
    s.sendall((json.dumps({"command": ["loadfile", urls[(i + 1) % len(urls)], "replace"]}) + "\n").encode())
    wait_restart(before + 1)
    time.sleep(1)
s.sendall(b'{"command": ["quit"]}\n'); p.wait(10)
# Each loadfile with the first restart after it, none when another loadfile came first.
events = []
for line in open(log, errors="replace"):
    m = re.match(r"\[\s*([0-9.]+)\]", line)
    if not m: continue
    if "Run command: loadfile" in line: events.append(("start", float(m.group(1))))
    if "playback restart complete" in line: events.append(("end", float(m.group(1))))
times, start = [], None
for kind, t in events:
    if kind == "start": start = t
    elif start is not None: times.append(int((t - start) * 1000)); start = None
print(" ".join(str(t) for t in times))
