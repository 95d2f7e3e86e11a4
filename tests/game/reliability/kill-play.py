#!/usr/bin/env python3
"""Kills the real game at random moments of a random play and checks its save after every kill.

Each round starts `yukiyama --headless --control` on one save folder, plays random taps and waits, and
ends it with SIGKILL: sometimes while it waits for a command, sometimes while a command (or the start)
runs. One round in five first erases the play from the save, as a restart does, and kills the game while
it makes and saves the next one. After every answered command the save file is read (as a second reader, as SQLite allows in WAL
mode), so the harness knows what the game had committed. The next round's start must find:

  - the file readable and nothing set aside as broken;
  - every row of the type its key has, decoding to a well-formed value (no torn or mixed value);
  - after a kill while the game waited: exactly what was committed (nothing lost);
  - after a kill inside a command: each key holding its value from before the command or the one
    the command writes, learnt by replaying the round with the same seed over a copy of its start
    (a key the command erases and writes again may also be missing);
  - the game scene starting from those values (camera and clock as saved) and play going on.

Usage: kill-play.py GAME [--kills N] [--seed S] [--dir DIR] [--commands N] [--always-replay]
"""

import argparse
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

KEY_TYPES = {
    "SceneState": "int_list", "OwnedItems": "int_list", "OwnedRequiredItems": "bool_list",
    "FieldItemsState": "bool_list", "EventFlagList": "bool_list", "Quiz1Data": "int_list_list",
    "Quiz1Answer": "int", "Quiz2Data": "string_list_list", "Quiz2AnswerCells": "int_pair_list",
    "Quiz2AnswerCost": "int", "Quiz4Answer": "int_array", "Quiz4MapData": "int_list_list",
    "Quiz4FillingNumbers": "int_list", "CurrentTime": "float", "EndingFlagList": "bool_list",
    "SurvivedFlag": "bool", "TitleSceneButton": "int",
}

# The keys of one play, which a restart erases.
PLAY_KEYS = set(KEY_TYPES) - {"EndingFlagList", "SurvivedFlag", "TitleSceneButton"}

# Taps that would end the process on its own, which is no crash.
NEVER_TAP = {"ui/QuitButton"}
# Leanings of the random player towards what makes progress (and so saves); the rest weigh 1.
TAP_WEIGHTS = {"ui/StartButton": 8, "ui/NextButton": 4, "ui/TurnLeft": 3, "ui/TurnRight": 3,
               "ui/CresitButton": 0.2, "ui/GotoTitleButton": 0.2}
WORLD_WEIGHT = 5


def tap_weight(name):
    return WORLD_WEIGHT if name.startswith("world/") else TAP_WEIGHTS.get(name, 1)


class Failure(Exception):
    pass


def is_int(v):
    return isinstance(v, int) and not isinstance(v, bool) and -2**31 <= v < 2**31


def is_float(v):
    if isinstance(v, str):
        return len(v) == 10 and v.startswith("0x")
    return isinstance(v, (int, float)) and not isinstance(v, bool)


def well_formed(type_name, v):
    ints = lambda x: isinstance(x, list) and all(is_int(i) for i in x)
    checks = {
        "int": is_int,
        "float": is_float,
        "bool": lambda x: isinstance(x, bool),
        "int_list": ints,
        "int_array": ints,
        "bool_list": lambda x: isinstance(x, list) and all(isinstance(i, bool) for i in x),
        "int_list_list": lambda x: isinstance(x, list) and all(ints(r) for r in x),
        "string_list_list": lambda x: isinstance(x, list) and all(
            isinstance(r, list) and all(isinstance(s, str) for s in r) for r in x),
        "int_pair_list": lambda x: isinstance(x, list) and all(ints(p) and len(p) == 2 for p in x),
    }
    return checks[type_name](v)


def read_save(path):
    """The committed rows as {key: (type, value)}; checks the file and every row."""
    if not os.path.exists(path):
        return {}
    db = sqlite3.connect(path, timeout=10)
    try:
        verdict = db.execute("PRAGMA integrity_check").fetchone()[0]
        if verdict != "ok":
            raise Failure("integrity check: " + verdict)
        tables = [r[0] for r in db.execute("SELECT name FROM sqlite_master WHERE type='table'")]
        if "save" not in tables:
            return {}
        rows = {}
        for key, type_name, text in db.execute("SELECT key, type, value FROM save"):
            if KEY_TYPES.get(key) != type_name:
                raise Failure(f"row {key!r} has type {type_name!r}")
            value = json.loads(text)
            if not well_formed(type_name, value):
                raise Failure(f"row {key!r} is not a well-formed {type_name}: {text[:200]}")
            rows[key] = (type_name, value)
        return rows
    finally:
        db.close()


def copy_save(path, to):
    """A consistent copy of the committed save, through SQLite's backup."""
    source = sqlite3.connect(path, timeout=10)
    target = sqlite3.connect(to)
    source.backup(target)
    target.close()
    source.close()


class Game:
    def __init__(self, exe, save_dir, seed, log_path):
        self.log = open(log_path, "wb")
        self.proc = subprocess.Popen(
            [exe, "--headless", "--control", "--save-dir", save_dir, "--seed", str(seed)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log)

    def send(self, line):
        self.proc.stdin.write((line + "\n").encode())
        self.proc.stdin.flush()

    def answer(self):
        line = self.proc.stdout.readline()
        if not line:
            raise Failure("the game ended without answering (status %s)" % self.proc.poll())
        return json.loads(line)

    def ask(self, line):
        self.send(line)
        return self.answer()

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()
        self.log.close()
        if self.proc.returncode != -signal.SIGKILL:
            raise Failure("the game ended on its own before the kill: %s" % self.proc.returncode)

    def quit(self):
        try:
            self.send("quit")
            self.proc.stdin.close()
        except BrokenPipeError:
            pass
        self.proc.wait(timeout=60)
        self.log.close()


def next_command(game, rng):
    """A random step of play: mostly a tap on something tappable, else a wait or a stray tap."""
    listed = game.ask("targets")["targets"]
    targets = [t["name"] for t in listed if t["name"] not in NEVER_TAP]
    roll = rng.random()
    if roll < 0.7 and targets:
        return "tap " + rng.choices(targets, [tap_weight(t) for t in targets])[0]
    if roll < 0.9:
        return "advance %.2f" % rng.uniform(0.1, 1.5)
    # A stray tap, kept well away from the buttons that end the game.
    avoid = [(t["x"], t["y"]) for t in listed if t["name"] in NEVER_TAP]
    while True:
        x, y = rng.randrange(1080), rng.randrange(1920)
        if all(abs(x - ax) > 400 or abs(y - ay) > 150 for ax, ay in avoid):
            return "tap-at %d %d" % (x, y)


def check_start_matches(game, rows):
    """The game scene, once entered, shows the camera and clock it was saved with."""
    state = game.ask("state")["state"]
    if state.get("scene") != "GameScene":
        return False
    if "SceneState" in rows:
        saved = rows["SceneState"][1]
        shown = [state["camera"]["scene"], state["camera"]["direction"]]
        if saved != shown and rows.get("TitleSceneButton", (None, 0))[1] != 1:
            raise Failure(f"camera started at {shown}, saved {saved}")
    if "CurrentTime" in rows and isinstance(rows["CurrentTime"][1], (int, float)):
        if abs(state["clock"] - rows["CurrentTime"][1]) > 1e-3:
            raise Failure(f"clock started at {state['clock']}, saved {rows['CurrentTime'][1]}")
    return True


class Harness:
    def __init__(self, args):
        self.exe = args.game
        self.rng = random.Random(args.seed)
        self.work = args.dir or tempfile.mkdtemp(prefix="yuki-kill-")
        self.save_dir = os.path.join(self.work, "save")
        os.makedirs(self.save_dir, exist_ok=True)
        self.db = os.path.join(self.save_dir, "save.db")
        self.commands = args.commands
        self.seed = args.seed
        self.always_replay = args.always_replay
        self.figures = {"rounds": 0, "kills while waiting": 0, "kills inside a command": 0,
                        "kills during start": 0, "commands": 0, "committed changes": 0,
                        "replays": 0, "starts into the game scene": 0,
                        "kills while a new play is saved": 0,
                        "kills inside a writing command, found old": 0,
                        "kills inside a writing command, found new": 0,
                        "kills inside a writing command, found mixed": 0}
        # What the next start must find: ("exact", rows) or ("replay", rows before, how to replay).
        self.expected = None

    def round(self, n):
        seed = self.seed * 1000 + n
        start_copy = os.path.join(self.work, "round-start.db")
        game = Game(self.exe, self.save_dir, seed, os.path.join(self.work, "game.log"))
        plan_kill_at = self.rng.randrange(1, self.commands + 1)
        kill_inside = self.rng.random() < 0.6
        if self.rng.random() < 0.1:
            time.sleep(self.rng.uniform(0, 0.25))
            game.kill()
            self.figures["kills during start"] += 1
            self._check_broken_files()
            return
        game.ask("state")
        rows = read_save(self.db)
        self._check_against_expected(rows)
        self._check_broken_files()
        fresh_play = self.rng.random() < 0.2
        if fresh_play:
            rows = self._erase_play()
        if os.path.exists(start_copy):
            os.remove(start_copy)
        if os.path.exists(self.db):
            copy_save(self.db, start_copy)
        played, snapshots = [], [rows]
        checked_start = False
        if fresh_play:
            plan_kill_at, kill_inside = 0, True
        for i in range(plan_kill_at):
            line = next_command(game, self.rng)
            played.append(line)
            reply = game.ask(line)
            if not reply.get("ok") and not line.startswith("tap"):
                raise Failure(f"{line}: {reply}")
            snapshots.append(read_save(self.db))
            if snapshots[-1] != snapshots[-2]:
                self.figures["committed changes"] += 1
            if not checked_start and line.startswith("tap ui/StartButton"):
                game.ask("advance 3")
                played.append("advance 3")
                snapshots[-1] = read_save(self.db)
                checked_start = check_start_matches(game, snapshots[-2] if len(snapshots) > 1 else rows)
                self.figures["starts into the game scene"] += checked_start
        self.figures["commands"] += len(played)
        if kill_inside:
            line = self._start_fresh(game, played, snapshots) if fresh_play else \
                self._command_to_kill(game, played, snapshots)
            committed = snapshots[-1]
            game.send(line)
            time.sleep(self.rng.uniform(0, 0.12 if line.startswith("advance") else 0.015))
            game.kill()
            self.figures["kills inside a command"] += 1
            self.expected = ("replay", committed, seed, played, line, start_copy)
        else:
            game.kill()
            self.figures["kills while waiting"] += 1
            self.expected = ("exact", snapshots[-1])

    def _erase_play(self):
        """What a restart does to the save, done while the game waits on the title: the next start
        makes and saves a whole new play, a burst of writes to kill."""
        self.figures["kills while a new play is saved"] += 1
        db = sqlite3.connect(self.db, timeout=10)
        db.executemany("DELETE FROM save WHERE key = ?", [(k,) for k in PLAY_KEYS])
        db.commit()
        db.close()
        return read_save(self.db)

    def _start_fresh(self, game, played, snapshots):
        for line in ("advance 1.1", "tap ui/StartButton"):
            played.append(line)
            game.ask(line)
            snapshots.append(read_save(self.db))
        return "advance 3"

    def _command_to_kill(self, game, played, snapshots):
        """Half the time the next random step; else one that is sure to save: entering the game scene
        (which generates the puzzles of a new play), a turn, or a tap into the world."""
        if self.rng.random() < 0.5:
            return next_command(game, self.rng)
        names = [t["name"] for t in game.ask("targets")["targets"]]
        if "ui/StartButton" in names:
            played.append("tap ui/StartButton")
            game.ask(played[-1])
            snapshots.append(read_save(self.db))
            return "advance 3"
        writing = [n for n in names if n.startswith("world/") or n in ("ui/TurnLeft", "ui/TurnRight")]
        if writing:
            # Let a running turn or walk finish, or the tap would be ignored and write nothing.
            played.append("advance 1")
            game.ask(played[-1])
            snapshots.append(read_save(self.db))
        return "tap " + self.rng.choice(writing) if writing else next_command(game, self.rng)

    def _check_against_expected(self, rows):
        if self.expected is None:
            return
        if self.expected[0] == "exact":
            if rows != self.expected[1]:
                raise Failure("after a kill while waiting the save differs from what was committed:\n" +
                              self._diff(self.expected[1], rows))
            return
        _, before, seed, played, last, start_copy = self.expected
        if rows == before and not self.always_replay:
            return
        after = self._replay(seed, played, last, start_copy, before)
        if after != before:
            landed = "new" if rows == after else "old" if rows == before else "mixed"
            self.figures["kills inside a writing command, found " + landed] += 1
        # A restart inside the command erases the play and starts the next one, whose puzzles are new;
        # a kill between the two finds the erased keys missing.
        restarted = before.get("Quiz1Data") not in (None, after.get("Quiz1Data"))
        for key in set(rows) | set(before) | set(after):
            allowed = [before.get(key), after.get(key)] + ([None] if restarted and key in PLAY_KEYS else [])
            if rows.get(key) not in allowed:
                raise Failure(f"{key} holds {rows.get(key)}, neither {before.get(key)} nor {after.get(key)}")

    def _replay(self, seed, played, last, start_copy, before):
        """What the round's last command committed, by playing the round again on a copy of its start."""
        self.figures["replays"] += 1
        folder = tempfile.mkdtemp(prefix="replay-", dir=self.work)
        try:
            if os.path.exists(start_copy):
                shutil.copy(start_copy, os.path.join(folder, "save.db"))
            game = Game(self.exe, folder, seed, os.path.join(self.work, "replay.log"))
            game.ask("state")
            for line in played:
                game.ask(line)
            if read_save(os.path.join(folder, "save.db")) != before:
                raise Failure("the replay did not commit what the round did: the play is not repeatable")
            game.ask(last)
            after = read_save(os.path.join(folder, "save.db"))
            game.quit()
            return after
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    def _check_broken_files(self):
        broken = [f for f in os.listdir(self.save_dir) if ".broken-" in f]
        if broken:
            raise Failure("the save was set aside as unreadable: " + ", ".join(broken))

    @staticmethod
    def _diff(a, b):
        return "\n".join(f"  {k}: {a.get(k)} -> {b.get(k)}" for k in sorted(set(a) | set(b)) if a.get(k) != b.get(k))

    def final_check(self):
        """One more start after the last kill, played on a little."""
        game = Game(self.exe, self.save_dir, self.seed, os.path.join(self.work, "game.log"))
        game.ask("state")
        self._check_against_expected(read_save(self.db))
        for _ in range(5):
            game.ask(next_command(game, self.rng))
        game.quit()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--commands", type=int, default=25, help="most commands played before a kill")
    parser.add_argument("--always-replay", action="store_true",
                        help="replay every kill inside a command, to count the kills that caught a write")
    parser.add_argument("--dir", help="work folder (kept); a temp folder removed at the end otherwise")
    args = parser.parse_args()
    harness = Harness(args)
    began = time.monotonic()
    try:
        for n in range(args.kills):
            harness.round(n)
            harness.figures["rounds"] += 1
        harness.final_check()
    except Failure as failure:
        print(f"FAILED in round {harness.figures['rounds']}: {failure}", file=sys.stderr)
        print(f"work folder kept: {harness.work}", file=sys.stderr)
        return 1
    figures = dict(harness.figures, seconds=round(time.monotonic() - began, 1))
    print(json.dumps(figures))
    if not args.dir:
        shutil.rmtree(harness.work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
