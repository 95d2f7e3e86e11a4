#!/usr/bin/env python3
"""Plays the real game while its disk is full, gives the space back, and checks that the next start
shows what the player last saw: every save that failed is written again at the next chance.

The disk is full through RLIMIT_FSIZE, set on the running game (prlimit) once it has opened its save, so
the save's log cannot grow and every commit fails (SIGXFSZ ignored, so writes fail as on a full disk; no
mount rights are needed). While it is full the player walks, picks up the knife and turns; then the
space comes back and the game either
  - makes one more save of its own (a turn) and is killed with SIGKILL: the owed saves go with it, or
  - quits at once, with nothing new to save: the owed saves go at quitting.
The next start must show the camera, clock, inventory, checklist and flags of the last state seen.

Usage: disk-full-resume.py GAME
"""

import json
import os
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
# The scripted plays' opening, from the title to the first free look, without its expectations.
OPENING = "\n".join(line for line in open(os.path.join(HERE, "..", "..", "scenarios", "steps", "opening.inc"),
                                            encoding="utf-8").read().splitlines()
                     if line and not line.startswith(("#", "expect")))

# From the title into the saved play, then a turn, the knife picked up, a turn and a walk.
WHILE_FULL = """advance 1.1
tap ui/StartButton
advance 2.6
tap ui/TurnLeft
advance 1.5
tap world/0/items/Knife
advance 1
tap ui/NextButton
advance 0.5
tap ui/TurnLeft
advance 1.5
tap world/0/move/1
advance 2"""

SHOWN = ("camera", "clock", "inventory", "checklist", "eventFlags")


class Failure(Exception):
    pass


def ignore_file_size_signal():
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)


class Game:
    def __init__(self, exe, folder):
        # The log comes through a pipe: a file would be held to the same size limit.
        self.proc = subprocess.Popen([exe, "--headless", "--control", "--save-dir", folder, "--seed", "7"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                     preexec_fn=ignore_file_size_signal)
        self.lines = []
        self.reader = threading.Thread(target=self._read_log, daemon=True)
        self.reader.start()

    def _read_log(self):
        for line in self.proc.stderr:
            self.lines.append(line.decode(errors="replace").rstrip("\n"))

    def ask(self, line):
        self.proc.stdin.write((line + "\n").encode())
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline()
        if not answer:
            raise Failure(f"the game ended at {line!r} (status {self.proc.poll()})")
        reply = json.loads(answer)
        if not reply.get("ok"):
            raise Failure(f"{line}: {reply}")
        return reply

    def play(self, lines):
        for line in lines.splitlines():
            self.ask(line)

    def shown(self):
        state = self.ask("state")["state"]
        return {k: state.get(k) for k in SHOWN}

    def limit_file_size(self, soft):
        resource.prlimit(self.proc.pid, resource.RLIMIT_FSIZE, (soft, resource.RLIM_INFINITY))

    def quit(self):
        self.proc.stdin.write(b"quit\n")
        self.proc.stdin.close()
        self.proc.wait(timeout=120)
        self.reader.join()
        if self.proc.returncode != 0:
            raise Failure(f"the game ended with status {self.proc.returncode}")

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()
        self.reader.join()


def resumed(exe, folder, work):
    game = Game(exe, folder)
    game.play("advance 1.1\ntap ui/StartButton\nadvance 2.6")
    shown = game.shown()
    game.quit()
    return shown


def case(exe, work, ending):
    folder = os.path.join(work, "save-" + ending)
    os.makedirs(folder)
    first = Game(exe, folder)
    first.play(OPENING)
    first.quit()

    game = Game(exe, folder)
    game.ask("state")
    game.limit_file_size(1)
    game.play(WHILE_FULL)
    seen = game.shown()
    if "Knife" not in seen["inventory"] or seen["camera"]["scene"] != 1:
        raise Failure(f"the play while full did not go as meant: {seen}")
    game.limit_file_size(resource.RLIM_INFINITY)
    if ending == "killed after the next save":
        game.play("tap ui/NextButton\nadvance 1\ntap ui/NextButton\nadvance 1\ntap ui/NextButton\nadvance 0.5\n"
                  "tap ui/TurnRight\nadvance 1.5")
        seen = game.shown()
        game.kill()
    else:
        game.quit()
    failed = [line for line in game.lines if "failed:" in line]
    if not failed:
        raise Failure("no save failed while the disk was full: the case tests nothing")
    found = resumed(exe, folder, work)
    if found != seen:
        raise Failure(ending + ": the next start shows\n  " + json.dumps(found, ensure_ascii=False) +
                      "\nbut the player last saw\n  " + json.dumps(seen, ensure_ascii=False))
    return len(failed)


def main():
    exe = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="yuki-full-")
    figures = {}
    try:
        for ending in ("killed after the next save", "quit with nothing new"):
            figures[ending] = {"failed saves logged": case(exe, work, ending), "resumed as seen": True}
    except Failure as failure:
        print("FAILED:", failure, file=sys.stderr)
        print("work folder kept:", work, file=sys.stderr)
        return 1
    print(json.dumps(figures))
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
