#!/usr/bin/env python3
"""Start-up timing of window programs on the current X display (run inside Xvfb).

Two measurements per program, each from just before the process is started:
- shown: the program runs with TALLIMER_REPORT_SHOWN=1, prints "shown NS" (the CLOCK_MONOTONIC
  time of its first painted window) and exits; its peak resident memory comes from the
  kernel's accounting of the ended child (wait4).
- seen: the program runs as a user starts it, and the X server is asked every 5 ms whether a
  viewable top-level window with the child's _NET_WM_PID exists (what `xdotool search
  --onlyvisible --pid` asks, without a new process per poll); once seen, the program gets
  SIGTERM. Skipped, with a line saying so, when libX11 cannot be loaded.
The programs alternate run by run, after warm-up runs, so all meet the same caches.

Usage: startup_timing.py RUNS NAME=COMMAND... (COMMAND split on blanks)
Prints one line a program: name, shown median/fastest/slowest ms, peak MiB (the largest of
the shown runs), seen median/fastest/slowest ms (or "-" three times), and the median CPU time
(user and system, all threads) of the shown runs in ms: steadier than the wall-clock times
on a machine that is busy with other work.
"""
import ctypes
import ctypes.util
import os
import signal
import statistics
import subprocess
import sys
import time

POLL_SECONDS = 0.005
SEEN_TIMEOUT_SECONDS = 20.0
IS_VIEWABLE = 2
XA_CARDINAL = 6


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int),
                ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class WindowWatcher:
    """Asks the X server which process owns a viewable top-level window."""

    def __init__(self):
        self.x11 = None
        name = ctypes.util.find_library("X11")
        if name is None:
            return
        x11 = ctypes.CDLL(name)
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                   ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                   ctypes.POINTER(ctypes.c_uint)]
        x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                             ctypes.POINTER(XWindowAttributes)]
        x11.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
            ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        x11.XFree.argtypes = [ctypes.c_void_p]
        # A window that goes while it is asked about is an error to be ignored, not an exit.
        self.error_handler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p,
                                              ctypes.c_void_p)(lambda display, event: 0)
        x11.XSetErrorHandler(self.error_handler)
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            return
        self.root = x11.XDefaultRootWindow(self.display)
        self.pid_atom = x11.XInternAtom(self.display, b"_NET_WM_PID", 0)
        self.x11 = x11

    def available(self):
        return self.x11 is not None

    def _pid_of(self, window):
        actual_type = ctypes.c_ulong()
        actual_format = ctypes.c_int()
        count = ctypes.c_ulong()
        remaining = ctypes.c_ulong()
        data = ctypes.c_void_p()
        status = self.x11.XGetWindowProperty(
            self.display, window, self.pid_atom, 0, 1, 0, XA_CARDINAL,
            ctypes.byref(actual_type), ctypes.byref(actual_format), ctypes.byref(count),
            ctypes.byref(remaining), ctypes.byref(data))
        pid = None
        if status == 0 and data.value:
            if count.value == 1 and actual_format.value == 32:
                pid = ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0]
            self.x11.XFree(data)
        return pid

    def viewable_window_of(self, pid):
        root = ctypes.c_ulong()
        parent = ctypes.c_ulong()
        children = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_uint()
        if not self.x11.XQueryTree(self.display, self.root, ctypes.byref(root),
                                   ctypes.byref(parent), ctypes.byref(children),
                                   ctypes.byref(count)):
            return False
        found = False
        try:
            for i in range(count.value):
                window = children[i]
                attributes = XWindowAttributes()
                if not self.x11.XGetWindowAttributes(self.display, window,
                                                     ctypes.byref(attributes)):
                    continue
                if attributes.map_state == IS_VIEWABLE and self._pid_of(window) == pid:
                    found = True
                    break
        finally:
            if children:
                self.x11.XFree(children)
        return found


def run_shown(argv):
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
    cpu_ms = (usage.ru_utime + usage.ru_stime) * 1e3  # all threads, through to the exit
    return (shown_ns - start) / 1e6, usage.ru_maxrss / 1024.0, cpu_ms  # ms, MiB, ms


def run_seen(argv, watcher):
    env = dict(os.environ)
    env.pop("TALLIMER_REPORT_SHOWN", None)
    start = time.monotonic_ns()
    child = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                             env=env)
    seen_ns = None
    try:
        while time.monotonic_ns() - start < SEEN_TIMEOUT_SECONDS * 1e9:
            if watcher.viewable_window_of(child.pid):
                seen_ns = time.monotonic_ns()
                break
            if child.poll() is not None:
                break
            time.sleep(POLL_SECONDS)
    finally:
        if child.poll() is None:
            child.send_signal(signal.SIGTERM)
        try:
            child.wait(timeout=10)
        except subprocess.TimeoutExpired:
            child.kill()
            child.wait()
    if seen_ns is None:
        raise SystemExit(f"{argv[0]}: no visible window seen (exit {child.returncode})")
    return (seen_ns - start) / 1e6


def summary(times):
    return f"{statistics.median(times):.1f} {min(times):.1f} {max(times):.1f}"


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    runs = int(sys.argv[1])
    programs = [arg.split("=", 1) for arg in sys.argv[2:]]
    watcher = WindowWatcher()
    if not watcher.available():
        print("note: libX11 cannot be loaded here, so the window seen by the X server is "
              "not measured; only the programs' own \"shown\" times are", file=sys.stderr)
    shown = {name: [] for name, _ in programs}
    memory = {name: [] for name, _ in programs}
    cpu = {name: [] for name, _ in programs}
    seen = {name: [] for name, _ in programs}
    for _ in range(3):  # warm-up: libraries and fonts into the page cache
        for _, command in programs:
            run_shown(command.split())
    for _ in range(runs):
        for name, command in programs:
            milliseconds, mebibytes, cpu_ms = run_shown(command.split())
            shown[name].append(milliseconds)
            memory[name].append(mebibytes)
            cpu[name].append(cpu_ms)
            if watcher.available():
                seen[name].append(run_seen(command.split(), watcher))
    for name, _ in programs:
        seen_text = summary(seen[name]) if seen[name] else "- - -"
        print(f"{name} {summary(shown[name])} {max(memory[name]):.1f} {seen_text} "
              f"{statistics.median(cpu[name]):.1f}")


if __name__ == "__main__":
    main()
