#!/usr/bin/env python3
"""Starts the real game over bad saves and checks that it plays on: a save cut short, one overwritten
with garbage, rows of the wrong type, length or range, a save it may only read, a disk full at the
start and one that fills during play. Each case plays into the game scene and turns once; the game must
end normally, write the fallback line of each bad key, and leave a save that reads afterwards.

Usage: bad-saves.py GAME
"""

import json
import os
import resource
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile

PLAY = """advance 1.1
tap ui/StartButton
advance 3
tap ui/NextButton
tap ui/NextButton
tap ui/NextButton
tap ui/NextButton
tap ui/NextButton
advance 0.5
tap ui/ExplainCloseButton
advance 0.5
state
tap ui/TurnRight
advance 1
state
quit
"""

OPENING_MISSING = {"no target ui/NextButton", "no target ui/ExplainCloseButton"}
# Root ignores file permissions; without these two capabilities it is held to them like any user, and can
# still reach a game built under a folder only root may enter.
HELD_TO_PERMISSIONS = ["setpriv", "--bounding-set=-dac_override,-dac_read_search", "--"]


# Turns, each its own commit of the camera's place, enough to grow the write-ahead log past a small limit.
LONG_PLAY = PLAY.replace("state\nquit", "advance 0.5\ntap ui/TurnLeft\nadvance 1\n" * 12 + "state\nquit")


def run(game, folder, limit=None, held_to_permissions=False, play=PLAY):
    """Plays `play` over `folder`; the answers and the log lines."""
    def before_exec():
        if limit is not None:
            # A file may not grow past `limit` bytes, as on a full disk; writes fail instead of signalling.
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
    command = [game, "--headless", "--control", "--save-dir", folder, "--seed", "5"]
    if held_to_permissions:
        command = HELD_TO_PERMISSIONS + command
    done = subprocess.run(command,
                          input=play.encode(), capture_output=True, preexec_fn=before_exec, timeout=300)
    log = done.stderr.decode(errors="replace").splitlines()
    if done.returncode != 0:
        raise AssertionError(f"the game ended with status {done.returncode}:\n" + "\n".join(log[-30:]))
    answers = [json.loads(line) for line in done.stdout.decode().splitlines()]
    # A play loaded from its save has seen the opening: its talk may be missing.
    failed = [a for a in answers if not a.get("ok") and a["error"] not in OPENING_MISSING]
    if failed:
        raise AssertionError(f"commands failed: {failed}")
    before, state = [a["state"] for a in answers if "state" in a]
    if state["scene"] != "GameScene" or state["camera"] == before["camera"]:
        raise AssertionError(f"the play did not go on: {before} -> {state}")
    return state, log


def good_save(game, folder):
    """A save of a play a little way in: the puzzles made, the opening seen, one turn."""
    run(game, folder)
    return os.path.join(folder, "save.db")


def rows_of(path):
    db = sqlite3.connect(f"file:{path}?immutable=1", uri=True)
    try:
        return dict((k, (t, v)) for k, t, v in db.execute("SELECT key, type, value FROM save"))
    finally:
        db.close()


def expect_lines(log, lines):
    missing = [line for line in lines if not any(line in entry for entry in log)]
    if missing:
        raise AssertionError("missing log lines: " + ", ".join(missing))


def case_cut_short(game, folder):
    path = good_save(game, folder)
    data = open(path, "rb").read()
    open(path, "wb").write(data[: len(data) // 3])
    _, log = run(game, folder)
    expect_lines(log, ["is unreadable", "Quiz1Dataがないため自動生成する"])
    assert any(".broken-" in f for f in os.listdir(folder)), "the cut file was not kept aside"


def case_garbage(game, folder):
    path = good_save(game, folder)
    size = os.path.getsize(path)
    open(path, "wb").write(bytes((i * 7919) % 251 for i in range(size)))
    _, log = run(game, folder)
    expect_lines(log, ["is unreadable", "CurrentTimeがないため初期値を設定する"])


# Rows the game never writes: another type, another length, numbers outside their enumerations.
BAD_ROWS = {
    "CurrentTime": ("string", '"noon"', "CurrentTimeがないため初期値を設定する"),
    "SceneState": ("int_list", "[4]", "SceneStateKeyがないためロードできません"),
    "OwnedItems": ("int_list", "[3, 999, -4]", "OwnedItemsKeyがないためロードできません"),
    "OwnedRequiredItems": ("bool_list", '["yes"]', "OwnedRequiredItemsがないためロードできません"),
    "FieldItemsState": ("int", "7", "FieldItemsStateKeyがないためロードできません"),
    "Quiz1Data": ("int_list_list", "[[1, 2], [3]]", "Quiz1Dataがないため自動生成する"),
    "Quiz2AnswerCells": ("int_pair_list", "[[9, 9]]", "Quiz2Dataがないため自動生成する"),
    "Quiz4Answer": ("int_array", "[12, 0, 0, 0]", "Quiz4Dataがないため自動生成する"),
    "EndingFlagList": ("float", "1.5", "EndingFlagListがないため初期値を設定する"),
    "EventFlagList": ("no_such_type", "[]", "has unknown type"),
}


def case_bad_rows(game, folder):
    path = good_save(game, folder)
    db = sqlite3.connect(path)
    db.executemany("INSERT INTO save (key, type, value) VALUES (?, ?, ?) ON CONFLICT (key) DO UPDATE "
                   "SET type = excluded.type, value = excluded.value",
                   [(k, t, v) for k, (t, v, _) in BAD_ROWS.items()])
    db.commit()
    db.close()
    state, log = run(game, folder)
    expect_lines(log, [line for _, _, line in BAD_ROWS.values()])
    assert state["clock"] == 40, state
    rows = rows_of(path)
    assert rows["CurrentTime"][0] == "float" and rows["Quiz1Data"][0] == "int_list_list", "not saved anew"


def case_read_only(game, folder):
    """A save the game may read but not write: its progress shows, its saves fail with log lines."""
    path = good_save(game, folder)
    before = rows_of(path)
    for f in os.listdir(folder):
        os.chmod(os.path.join(folder, f), 0o444)
    os.chmod(folder, 0o555)
    try:
        _, log = run(game, folder, held_to_permissions=os.geteuid() == 0)
    finally:
        os.chmod(folder, 0o755)
    expect_lines(log, ["progress is read from it, but nothing is saved", "Quiz1Dataがロードされました",
                       "save of 'SceneState' failed"])
    assert rows_of(path) == before, "a save it could not write changed"


def case_full_at_start(game, folder):
    path = good_save(game, folder)
    before = rows_of(path)
    _, log = run(game, folder, limit=os.path.getsize(path))
    expect_lines(log, ["progress is read from it, but nothing is saved", "Quiz2Dataがロードされました"])
    run(game, folder)
    assert all(rows_of(path).get(k) == v for k, v in before.items() if k != "SceneState"), "the save changed"


def case_fills_during_play(game, folder):
    """Room for SQLite's shared memory file and a few pages of log, not for a dozen turns' commits."""
    _, log = run(game, folder, limit=40000, play=LONG_PLAY)
    expect_lines(log, ["failed: disk I/O error"])
    run(game, folder)
    assert "Quiz1Data" in rows_of(os.path.join(folder, "save.db"))


CASES = [case_cut_short, case_garbage, case_bad_rows, case_read_only, case_full_at_start,
         case_fills_during_play]


def main():
    game = sys.argv[1]
    failures = 0
    for case in CASES:
        folder = tempfile.mkdtemp(prefix="yuki-bad-")
        os.chmod(folder, 0o755)
        try:
            case(game, folder)
            print("ok  ", case.__name__)
        except AssertionError as error:
            failures += 1
            print("FAIL", case.__name__, error)
        finally:
            shutil.rmtree(folder, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
