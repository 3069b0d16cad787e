#!/usr/bin/env python3
"""Runs a command while holding up some of its descendant processes now and then, as a machine
does that deschedules them for a moment (a container at its CPU quota, a laptop swapping, a
virtual machine waiting for its host): each is stopped (SIGSTOP) for --stop seconds, at random
moments about every --every seconds, then let go on (SIGCONT).

    python3 tests/e2e/stall.py [--names tarnwick,Xvfb,openbox] [--stop 0.5] [--every 1.0]
        [--seed N] -- python3 tests/e2e/run.py --binary build/app/tarnwick --out DIR

Processes are picked by their command name among the command's descendants, looked up anew
before every stop, so that each program the run starts is held up too. Exits with the
command's status, after a line that says how often and for how long they were stopped.

Python 3 standard library only.
"""

import argparse
import os
import random
import signal
import subprocess
import sys
import time


def descendants(root):
    """{pid: command name} of every process below `root`."""
    children, names = {}, {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                stat = f.read()
        except OSError:
            continue
        # "pid (comm) state ppid ...": the name may hold blanks and brackets.
        name = stat[stat.index("(") + 1:stat.rindex(")")]
        ppid = int(stat[stat.rindex(")") + 2:].split()[1])
        children.setdefault(ppid, []).append(int(entry))
        names[int(entry)] = name
    found, todo = {}, [root]
    while todo:
        for child in children.get(todo.pop(), []):
            found[child] = names[child]
            todo.append(child)
    return found


def signal_all(pids, sig):
    for pid in pids:
        try:
            os.kill(pid, sig)
        except ProcessLookupError:
            pass


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--names", default="tarnwick",
                    help="comma-separated command names of the processes to hold up")
    ap.add_argument("--stop", type=float, default=0.5, help="seconds each stop lasts")
    ap.add_argument("--every", type=float, default=1.0,
                    help="mean seconds from the start of one stop to the start of the next")
    ap.add_argument("--seed", type=int, help="seed of the random moments")
    ap.add_argument("command", nargs=argparse.REMAINDER)
    args = ap.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command or args.every <= args.stop:
        ap.error("give a command after --, and --every longer than --stop")
    names = set(args.names.split(","))
    rng = random.Random(args.seed)
    # Between stops the processes run for half to one and a half times the mean gap: never
    # two stops back to back, which would be one longer stop.
    gap = args.every - args.stop

    # The command gets a process group of its own under this one: were its group orphaned,
    # the kernel would hang it up (SIGHUP) whenever one of its processes is stopped.
    child = subprocess.Popen(command, process_group=0)
    for sig in (signal.SIGINT, signal.SIGTERM):
        signal.signal(sig, lambda signum, frame: child.send_signal(signum))
    stops, held = 0, 0.0
    stopped = []
    try:
        while child.poll() is None:
            time.sleep(rng.uniform(0.5 * gap, 1.5 * gap))
            stopped = [pid for pid, name in descendants(child.pid).items() if name in names]
            if not stopped:
                continue
            began = time.monotonic()
            signal_all(stopped, signal.SIGSTOP)
            time.sleep(args.stop)
            signal_all(stopped, signal.SIGCONT)
            stopped = []
            stops += 1
            held += time.monotonic() - began
    finally:
        signal_all(stopped, signal.SIGCONT)
        status = child.wait()
    print("stall: %s held up %d times, %.0f s in all (%.2f s each, about every %.2f s)"
          % (",".join(sorted(names)), stops, held, args.stop, args.every), flush=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
