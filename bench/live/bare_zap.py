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
for _ in range(100):
    if os.path.exists(sock): break
    time.sleep(0.1)
time.sleep(2)
s = socket.socket(socket.AF_UNIX); s.connect(sock)
for i in range(rounds):
    s.sendall((json.dumps({"command": ["loadfile", urls[(i + 1) % len(urls)], "replace"]}) + "\n").encode())
    time.sleep(1.5)
s.sendall(b'{"command": ["quit"]}\n'); p.wait(10)
starts, ends = [], []
for line in open(log, errors="replace"):
    m = re.match(r"\[\s*([0-9.]+)\]", line)
    if not m: continue
    if "Run command: loadfile" in line: starts.append(float(m.group(1)))
    if "playback restart complete" in line and starts and len(ends) < len(starts): ends.append(float(m.group(1)))
print(" ".join(str(int((e - s) * 1000)) for s, e in zip(starts, ends)))
