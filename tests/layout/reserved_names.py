"""engine/ and app/ use no identifier that C++ reserves: none starts with an underscore and a capital.

The game layer keeps its own names (leading underscores and capitals included), so game/ is not read.
Fails, naming file and line, at each such name.
    python3 reserved_names.py SOURCE_ROOT
"""
import re
import sys

import tree_check

RESERVED = re.compile(r"\b_[A-Z]\w*")


def faults(root):
    for folder in ("engine", "app"):
        for path in sorted((root / folder).glob("**/*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            name = path.relative_to(root).as_posix()
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                for match in RESERVED.finditer(line):
                    yield f"{name}:{number}: {match.group(0)} is reserved (README, Names)"


if __name__ == "__main__":
    sys.exit(tree_check.run(faults))
