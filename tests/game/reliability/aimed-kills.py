#!/usr/bin/env python3
"""Kills the real game between the saves of one action and checks that the save is whole.

Each scripted play of tests/scenarios is played once as a reference with YUKI_SAVE_TRACE, which lists
every save and delete the game makes with the frame it was made in. The saves of one frame are one
action's (a tap and all it runs at once, a routine's step): those frames that save more than one key, or
one key twice, are the actions to aim at. Each is then played again with YUKI_SAVE_KILL_AT=N, which ends
the game with SIGKILL as its Nth save is asked for, once for every save of the action; the kill at its
first save gives the save as it was before the action, the kill at the first save after it (or the end of
the play) the save after it. Every kill in between must leave one of those two, never a mix, and a file
that reads with nothing set aside.

Usage: aimed-kills.py GAME [--scenarios DIR] [--only NAME ...] [--most N] [--jobs N] [--seed S]
  --only   plays only these scenarios (a script's name without .txt, or a folder's)
  --most   aims at no more than N actions of each scenario, chosen evenly (all by default)
Prints the figures as JSON; exits 1, naming scenario, action and what was found, at a kill found between.
"""

import argparse
import concurrent.futures
import json
import os
import runpy
import shutil
import signal
import subprocess
import sys
import tempfile
import types

HERE = os.path.dirname(os.path.abspath(__file__))


class Failure(Exception):
    pass


def parts_of(path):
    """A scenario's scripts: the file, or a folder's numbered scripts in order."""
    if os.path.isdir(path):
        names = [n for n in os.listdir(path) if n.endswith(".txt") and n[:-4].isdigit()]
        return [os.path.join(path, n) for n in sorted(names, key=lambda n: int(n[:-4]))]
    return [path]


def scenarios(folder, only):
    found = []
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if name.endswith(".txt") and name != "CMakeLists.txt":
            found.append((name[:-4], path))
        elif os.path.isdir(path) and os.path.exists(os.path.join(path, "1.txt")):
            found.append((name, path))
    return [(n, p) for n, p in found if not only or n in only]


def load_kill_play():
    # kill-play.py's name is no module name: its functions are taken as a namespace of its globals.
    return types.SimpleNamespace(**runpy.run_path(os.path.join(HERE, "kill-play.py"), run_name="kill_play"))


kill_play = load_kill_play()


def read_rows(folder):
    """The save as the next start finds it: {key: (type, value)}, each row checked, nothing set aside."""
    broken = [f for f in os.listdir(folder) if ".broken-" in f]
    if broken:
        raise Failure("the save was set aside as unreadable: " + ", ".join(broken))
    try:
        return kill_play.read_save(os.path.join(folder, "save.db"))
    except kill_play.Failure as failure:
        raise Failure(str(failure))


class Player:
    def __init__(self, game, seed, work):
        self.game = game
        self.seed = seed
        self.work = work

    def play(self, part, folder, env=None):
        command = [self.game, "--headless", "--seed", str(self.seed), "--save-dir", folder, "--script", part]
        done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                              env=dict(os.environ, **(env or {})), timeout=600)
        return done.returncode, done.stderr.decode(errors="replace")

    def reference(self, parts):
        """Each part's saves as (number, frame, key) and the save folder after it, copied."""
        folder = tempfile.mkdtemp(prefix="reference-", dir=self.work)
        changes, commits, after = [], [], []
        for i, part in enumerate(parts):
            trace = "%s-trace-%d" % (folder, i)
            code, err = self.play(part, folder, {"YUKI_SAVE_TRACE": trace})
            if code != 0:
                raise Failure(f"{part} failed in the reference run ({code}):\n{err[-2000:]}")
            lines = [l.split() for l in open(trace).read().splitlines()] if os.path.exists(trace) else []
            changes.append([(int(l[1]), int(l[2]), l[3]) for l in lines if l[0] in ("save", "delete")])
            commits.append([int(l[1]) for l in lines if l[0] == "commit"])
            snapshot = os.path.join(self.work, "after-%d-%s" % (i, os.path.basename(folder)))
            shutil.copytree(folder, snapshot)
            after.append(snapshot)
        return changes, commits, after

    def killed_at(self, parts, starts, index, n):
        """The save found after the game was killed as part `index` asked for its nth save."""
        folder = tempfile.mkdtemp(prefix="kill-", dir=self.work)
        try:
            if index > 0:
                shutil.rmtree(folder)
                shutil.copytree(starts[index - 1], folder)
            code, err = self.play(parts[index], folder, {"YUKI_SAVE_KILL_AT": str(n)})
            if code != -signal.SIGKILL:
                raise Failure(f"{parts[index]} with its save {n} killed ended with {code}:\n{err[-2000:]}")
            return read_rows(folder)
        finally:
            shutil.rmtree(folder, ignore_errors=True)


def actions(changes):
    """The saves of each frame that saves more than one key or one key twice, as lists of changes."""
    by_frame = {}
    for change in changes:
        by_frame.setdefault(change[1], []).append(change)
    return [group for group in by_frame.values() if len(group) > 1]


def evenly(items, most):
    if most is None or len(items) <= most:
        return items
    return [items[round(i * (len(items) - 1) / (most - 1))] for i in range(most)] if most > 1 else items[:1]


def diff(a, b):
    return "; ".join(f"{k}: {a.get(k)} -> {b.get(k)}" for k in sorted(set(a) | set(b)) if a.get(k) != b.get(k))


def aim(player, name, path, most, pool, figures):
    parts = parts_of(path)
    changes, commits, after = player.reference(parts)
    jobs = []
    for index, part_changes in enumerate(changes):
        last = part_changes[-1][0] if part_changes else 0
        for group in evenly(actions(part_changes), most):
            first, end = group[0][0], group[-1][0]
            frame = group[0][1]
            figures["actions"] += 1
            figures["saves in them"] += len(group)
            figures["commits in their frames"] += commits[index].count(frame)
            figures["most saves in one action"] = max(figures["most saves in one action"], len(group))
            points = list(range(first, end + 2)) if end < last else list(range(first, end + 1))
            futures = {n: pool.submit(player.killed_at, parts, after, index, n) for n in points}
            jobs.append((index, group, first, end, last, futures))
    for index, group, first, end, last, futures in jobs:
        before = futures[first].result()
        done = futures[end + 1].result() if end < last else read_rows(after[index])
        keys = ",".join(c[2] for c in group)
        for n in range(first + 1, end + 1):
            found = futures[n].result()
            figures["kills between two saves of an action"] += 1
            if found == before:
                figures["found as before the action"] += 1
            elif found == done:
                figures["found as after the action"] += 1
            else:
                figures["found between"] += 1
                figures["between"].append(f"{name} part {index + 1} frame {group[0][1]} [{keys}] killed at save "
                                          f"{n}: {diff(before, found)}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--scenarios", default=os.path.join(HERE, "..", "..", "scenarios"))
    parser.add_argument("--only", nargs="*")
    parser.add_argument("--most", type=int)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, default=7)
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="yuki-aimed-")
    figures = {"scenarios": 0, "actions": 0, "saves in them": 0, "commits in their frames": 0,
               "most saves in one action": 0, "kills between two saves of an action": 0,
               "found as before the action": 0, "found as after the action": 0, "found between": 0,
               "between": []}
    try:
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            for name, path in scenarios(args.scenarios, args.only):
                aim(Player(os.path.abspath(args.game), args.seed, work), name, path, args.most, pool, figures)
                figures["scenarios"] += 1
    except Failure as failure:
        print("FAILED:", failure, file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    between = figures.pop("between")
    print(json.dumps(figures))
    for line in between[:40]:
        print("between:", line, file=sys.stderr)
    return 1 if between or not figures["kills between two saves of an action"] else 0


if __name__ == "__main__":
    sys.exit(main())
