#!/usr/bin/env bash
# Start-up cost of orvane-cli: the whole-process time of light commands (median of RUNS runs, each
# a fresh process), peak RSS, and the shared libraries each binary of the tool needs.
#
#   bench/cli/run.sh [RUNS]          RUNS=21; ORVANE_BIN_DIR overrides build/bin
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=${ORVANE_BIN_DIR:-"$root/build/bin"}
runs=${1:-21}
if [ ! -x "$bin/orvane-cli" ]; then
  echo "run.sh: $bin/orvane-cli is missing; build it first (./dev build)" >&2
  exit 1
fi

python3 - "$bin" "$runs" "$root/tests/fixtures/m3u/mixed.m3u" <<'PY'
import os, statistics, subprocess, sys, tempfile, time

bin_dir, runs, fixture = sys.argv[1], int(sys.argv[2]), sys.argv[3]
cli = os.path.join(bin_dir, "orvane-cli")

print("shared libraries (ldd):")
for name in ("orvane-cli", "orvane-cli-catalog", "orvane-cli-play", "orvane-player"):
    path = os.path.join(bin_dir, name)
    if not os.path.exists(path):
        continue
    out = subprocess.run(["ldd", path], capture_output=True, text=True).stdout.splitlines()
    libs = [l for l in out if "=>" in l or l.strip().startswith("/")]
    mpv = any("libmpv" in l for l in libs)
    gui = any("libQt6Gui" in l for l in libs)
    print(f"  {name:20s} {len(libs):4d}   libmpv: {'yes' if mpv else 'no'}   Qt Gui: {'yes' if gui else 'no'}")

# What the dynamic loader reports for one start of `i18n codes`.
stats = subprocess.run([cli, "i18n", "codes"], env=dict(os.environ, LD_DEBUG="statistics"),
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True).stderr
for line in stats.splitlines():
    text = line.split(":", 1)[-1].strip()
    if text.startswith(("total startup time in dynamic loader", "number of relocations:")):
        print(f"  i18n codes, {text}")

def wall(cmd):
    start = time.perf_counter()
    subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start

def peak_kb(cmd):
    r = subprocess.run(["/usr/bin/time", "-f", "%M"] + cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    return int(r.stderr.strip().splitlines()[-1])

with tempfile.TemporaryDirectory() as tmp:
    store = ["store", "stat", "--dir", tmp, "--name", "bench"]
    commands = {
        "i18n codes": ["i18n", "codes"],
        "store stat": store,
        "envelope alphabet": ["envelope", "alphabet"],
        "m3u parse (fixture) --summary": ["m3u", "parse", fixture, "--summary"],
        "play (usage only)": ["play"],
    }
    baseline = [wall(["/bin/true"]) for _ in range(runs)]
    print(f"\nwhole process, median of {runs} (/bin/true: {statistics.median(baseline) * 1000:.1f} ms):")
    print(f"  {'command':32s} {'median ms':>10s} {'min ms':>8s} {'peak RSS MB':>12s}")
    for label, args in commands.items():
        cmd = [cli] + args
        wall(cmd)  # warm-up: binaries and libraries in the page cache
        times = [wall(cmd) for _ in range(runs)]
        rss = peak_kb(cmd) if os.path.exists("/usr/bin/time") else 0
        print(f"  {label:32s} {statistics.median(times) * 1000:10.1f} {min(times) * 1000:8.1f} {rss / 1024:12.1f}")
PY
