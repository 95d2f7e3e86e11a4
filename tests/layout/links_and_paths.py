"""The tree is the same on every machine: no symbolic link (it points into the folder of the machine that
made it, or nowhere on a fresh clone) and no file naming a user's or a workspace's folder.

Fails, naming each link, and each file and line with such a path, below SOURCE_ROOT (the build's own
folders, git's and npm's left out).
    python3 links_and_paths.py SOURCE_ROOT
"""
import os
import pathlib
import re
import sys

import tree_check

SKIPPED = {".git", "build", "node_modules"}
# A folder of one machine: a home, the administrator's, a workspace or a mount, on Linux, macOS or Windows.
MACHINE_PATH = re.compile(r'(?<![\w.~-])(/(home|root|work|Users|mnt|media)/[\w.-]|[A-Za-z]:\\(Users|home)\\)')
# Files whose text is read; pictures and other binaries hold no paths a reader would follow.
TEXT = {".c", ".cpp", ".h", ".js", ".mjs", ".json", ".py", ".sh", ".txt", ".md", ".cmake", ".html", ".css",
        ".webmanifest", ".yml", ".yaml", ".in", ""}


def faults(root):
    for folder, folders, files in os.walk(root):
        here = pathlib.Path(folder)
        if here == root:
            # In a worktree .git is a file naming the main checkout's folder.
            folders[:] = [f for f in folders if f not in SKIPPED]
            files = [f for f in files if f not in SKIPPED]
        folders.sort()
        for name in sorted(folders + files):
            path = here / name
            shown = path.relative_to(root).as_posix()
            if path.is_symlink():
                yield f"{shown}: a symbolic link (to {os.readlink(path)})"
                continue
            if name in folders or path.suffix not in TEXT:
                continue
            try:
                text = path.read_text(encoding="utf-8")
            except (UnicodeDecodeError, OSError):
                continue
            for number, line in enumerate(text.splitlines(), 1):
                if MACHINE_PATH.search(line):
                    yield f"{shown}:{number}: a folder of one machine: {line.strip()}"
        # Links to folders are reported above and not followed.
        folders[:] = [f for f in folders if not (here / f).is_symlink()]


if __name__ == "__main__":
    sys.exit(tree_check.run(faults))
