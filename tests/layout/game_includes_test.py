"""The build's check of the game libraries' includes (cmake/game_includes.py), over small made-up trees.
    python3 game_includes_test.py SOURCE_ROOT
"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(sys.argv.pop(1)) / "cmake" / "game_includes.py"


class GameIncludes(unittest.TestCase):
    def check(self, files, graph, sub, exceptions=""):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            for name, text in files.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text, encoding="utf-8")
            (root / "graph.txt").write_text(graph, encoding="utf-8")
            (root / "known.txt").write_text(exceptions, encoding="utf-8")
            run = subprocess.run([sys.executable, SCRIPT, root, root / "graph.txt", root / "known.txt", sub],
                                 capture_output=True, text=True)
            return run.returncode, run.stdout

    TREE = {
        "game/low/Low.h": "#pragma once\n",
        "game/mid/Mid.h": '#pragma once\n#include "game/low/Low.h"\n',
        "game/top/Top.cpp": '#include "game/mid/Mid.h"\n#include "game/low/Low.h"\n#include "game/top/Top.h"\n',
        "game/top/Top.h": "#pragma once\n",
    }
    GRAPH = "low: \nmid: low\ntop: mid\n"

    def test_includes_down_the_links_pass_through_libraries_linked_in_turn(self):
        self.assertEqual(self.check(self.TREE, self.GRAPH, "top"), (0, ""))

    def test_an_include_up_fails_naming_file_line_and_both_libraries(self):
        tree = dict(self.TREE, **{"game/low/Low.cpp": '#include "engine/core/Log.h"\n#include "game/top/Top.h"\n'})
        code, out = self.check(tree, self.GRAPH, "low")
        self.assertEqual(code, 1)
        self.assertIn("game/low/Low.cpp:2: error: game/low includes game/top/Top.h", out)
        self.assertIn("yuki_game_low does not link yuki_game_top", out)

    def test_a_known_exception_passes_while_it_lasts_and_fails_once_gone(self):
        tree = dict(self.TREE, **{"game/low/Low.cpp": '#include "game/top/Top.h"\n'})
        known = "# cut later\ngame/low/Low.cpp:game/top/Top.h\n"
        self.assertEqual(self.check(tree, self.GRAPH, "low", known), (0, ""))
        code, out = self.check(self.TREE, self.GRAPH, "low", known)
        self.assertEqual(code, 1)
        self.assertIn("game/low/Low.cpp:game/top/Top.h: error: listed as a known wrong-way include", out)

    def test_links_in_a_circle_fail(self):
        code, out = self.check(self.TREE, "low: top\nmid: low\ntop: mid\n", "mid")
        self.assertEqual(code, 1)
        self.assertIn("link in a circle", out)


if __name__ == "__main__":
    unittest.main()
