#!/usr/bin/env python3
"""Start-up timing of two window programs on the current display (run inside Xvfb).

Each run starts a program with TALLIMER_REPORT_SHOWN=1; the program prints "shown NS" (the
CLOCK_MONOTONIC time of its first painted window) and exits. The time from just before the
start to that moment is its time to a visible window; the peak resident memory comes from the
kernel's accounting of the ended child (wait4). The two programs alternate, after warm-up runs,
so both meet the same caches.

Usage: startup_timing.py RUNS NAME=COMMAND... (COMMAND split on blanks)
"""
import os
import statistics
import subprocess
import sys
import time


def run_once(argv):
    start = time.monotonic_ns()
    child = subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                             env=dict(os.environ, TALLIMER_REPORT_SHOWN="1"))
    output = child.stdout.read().decode("utf-8", "replace")
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    shown = [line for line in output.splitlines() if line.startswith("shown ")]
    if child.returncode != 0 or not shown:
        raise SystemExit(f"{argv[0]}: ended with {child.returncode} without saying it was shown")
    shown_ns = int(shown[0].split()[1])
    return (shown_ns - start) / 1e6, usage.ru_maxrss / 1024.0  # ms, MiB


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    runs = int(sys.argv[1])
    programs = [arg.split("=", 1) for arg in sys.argv[2:]]
    results = {name: ([], []) for name, _ in programs}
    for _ in range(3):  # warm-up: libraries and fonts into the page cache
        for _, command in programs:
            run_once(command.split())
    for _ in range(runs):
        for name, command in programs:
            milliseconds, mebibytes = run_once(command.split())
            results[name][0].append(milliseconds)
            results[name][1].append(mebibytes)
    for name, (times, memories) in results.items():
        print(f"{name} {statistics.median(times):.1f} {min(times):.1f} {max(times):.1f} "
              f"{max(memories):.1f}")


if __name__ == "__main__":
    main()
