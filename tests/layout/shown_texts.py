"""The texts a player sees live in content/texts.json; code asks for them by key.

Fails, naming file and line, at:
- a key the code asks for (TextOf("...") / LinesOf("...")) that game/foundation/TextsShown.cpp does not list, or
  lists as the other kind (one text / lines) or with other placeholders than the call fills on its line, and a
  listed key no code asks for;
- a Japanese string literal in game/ or app/ C++ outside a log line, but in the files still waiting to move
  (STILL_IN_CODE, which must shrink: a file listed there that holds none fails too);
- a symbol in such a literal (◀, ⑤) that the browser's font subset does not carry (tools/web/subset-fonts.py,
  which reads the content and no C++ but the files above).
    python3 shown_texts.py SOURCE_ROOT
"""
import re
import sys

import tree_check

# Files whose player-facing texts have not moved to the catalogue yet.
STILL_IN_CODE = {
    "game/services/PlaceholderAdView.cpp",
    "game/services/PlaceholderAdverts.cpp",
}
# Japanese in code that is no text: the dot pictures the ink draws each character by.
NOT_TEXTS = {"game/inventory/InkText.cpp"}

REGISTRY = "game/foundation/TextsShown.cpp"
SUBSET = "tools/web/subset-fonts.py"
ASKED = re.compile(r'\b(TextOf|LinesOf)\("([^"]+)"')
LISTED = re.compile(r'^\s*\{"([^"]+)"(?:, (true|false))?(?:, \{([^}]*)\})?')
# The placeholders a call fills, written on its line: TextOf("key", {{"name", value}, ...}).
FILLED = re.compile(r'\{"(\w+)",')
LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"')
JAPANESE = re.compile("[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]")
# Log lines are the game's record for whoever reads the log, not something a player sees.
LOG_CALL = re.compile(r"\bLog::\w+\(")


def code_of(line):
    """The line without its // comment (a comment's quotes are no literals)."""
    quoted = False
    for at, c in enumerate(line):
        if c == '"' and (at == 0 or line[at - 1] != "\\"):
            quoted = not quoted
        elif not quoted and line.startswith("//", at):
            return line[:at]
    return line


def sources(root):
    for folder in ("game", "app"):
        for path in sorted((root / folder).glob("**/*")):
            if path.suffix in (".h", ".cpp"):
                yield path.relative_to(root).as_posix(), path.read_text(encoding="utf-8")


def subset_symbols(root):
    for line in (root / SUBSET).read_text(encoding="utf-8").splitlines():
        if line.startswith("SYMBOLS = "):
            return set(line.split('"')[1])
    raise SystemExit(f"{SUBSET} has no SYMBOLS line")


def faults(root):
    symbols = subset_symbols(root)
    listed = {}
    for number, line in enumerate((root / REGISTRY).read_text(encoding="utf-8").splitlines(), 1):
        if match := LISTED.match(line):
            fills = set(re.findall(r'"(\w+)"', match.group(3) or ""))
            listed[match.group(1)] = (match.group(2) == "true", number, fills)
    used = set()
    for name, text in sources(root):
        in_code = False
        open_log = 0  # the parentheses of a log call still open from the lines above
        for number, line in enumerate(text.splitlines(), 1):
            line = code_of(line)
            for match in ASKED.finditer(line):
                kind, key = match.groups()
                used.add(key)
                if key not in listed:
                    yield f"{name}:{number}: {key} is not listed in {REGISTRY}"
                elif listed[key][0] != (kind == "LinesOf"):
                    yield f"{name}:{number}: {key} is asked for as {kind} but listed as the other kind"
                elif (filled := set(FILLED.findall(line[match.end():]))) != listed[key][2]:
                    yield f"{name}:{number}: {key} fills {sorted(filled)}, listed with {sorted(listed[key][2])}"
            if open_log or LOG_CALL.search(line):
                open_log += line.count("(") - line.count(")")
                open_log = max(open_log, 0)
                continue
            if name in NOT_TEXTS:
                continue
            for literal in LITERAL.finditer(line):
                if JAPANESE.search(literal.group(0)):
                    in_code = True
                    if name not in STILL_IN_CODE:
                        yield f"{name}:{number}: {literal.group(0)} belongs in content/texts.json"
                elif missing := sorted(c for c in literal.group(0) if ord(c) > 127 and c not in symbols):
                    yield f"{name}:{number}: {''.join(missing)} is drawn but not in {SUBSET}'s SYMBOLS"
        if name in STILL_IN_CODE and not in_code:
            yield f"{name}: holds no shown text any more; take it off STILL_IN_CODE"
    for key, (_, number, _) in listed.items():
        if key not in used:
            yield f"{REGISTRY}:{number}: {key} is asked for nowhere"


if __name__ == "__main__":
    sys.exit(tree_check.run(faults))
