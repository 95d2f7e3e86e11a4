"""The game's libraries are linked one way; this keeps their includes the same way.

Run by the build before each game library compiles. Fails, naming file and line, when a source of
game/SUB includes a header of a game folder that SUB does not link (directly or through the libraries it
links), or when the libraries' links themselves run in a circle. Known wrong-way includes, listed in
EXCEPTIONS as "file:include", are let through while they last; a listed one that is gone fails too, so the
list can only shrink.
    python3 game_includes.py SOURCE_ROOT GRAPH EXCEPTIONS SUB [STAMP]
GRAPH has one line per game library: "sub: linked subs ...".
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"game/(\w+)/([^"]+)"')


def read_graph(path):
    graph = {}
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        if line.strip():
            sub, _, links = line.partition(":")
            graph[sub.strip()] = links.split()
    return graph


def circle(graph):
    """A circle of links, as a list of subs, or None."""
    state = {}

    def visit(sub, path):
        state[sub] = "open"
        for link in graph.get(sub, []):
            if state.get(link) == "open":
                return path[path.index(link):] + [link]
            if link not in state:
                found = visit(link, path + [link])
                if found:
                    return found
        state[sub] = "done"
        return None

    for sub in sorted(graph):
        if sub not in state:
            found = visit(sub, [sub])
            if found:
                return found
    return None


def reach(graph, sub):
    seen, todo = set(), list(graph.get(sub, []))
    while todo:
        link = todo.pop()
        if link not in seen:
            seen.add(link)
            todo.extend(graph.get(link, []))
    return seen


def read_exceptions(path):
    known = set()
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            known.add(line)
    return known


def faults(root, graph, known, sub):
    found = circle(graph)
    if found:
        yield "the game libraries link in a circle: " + " -> ".join(found)
        return
    allowed = reach(graph, sub) | {sub}
    used = set()
    folder = root / "game" / sub
    for path in sorted(folder.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        name = path.relative_to(root).as_posix()
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or match.group(1) in allowed:
                continue
            entry = f"{name}:game/{match.group(1)}/{match.group(2)}"
            if entry in known:
                used.add(entry)
                continue
            yield (f"{name}:{number}: error: game/{sub} includes game/{match.group(1)}/{match.group(2)}, but "
                   f"yuki_game_{sub} does not link yuki_game_{match.group(1)}: the include runs the wrong way "
                   f"(game/{sub} links {', '.join(sorted(allowed - {sub})) or 'no other game library'})")
    for entry in sorted(e for e in known if e.startswith(f"game/{sub}/") and e not in used):
        yield f"{entry}: error: listed as a known wrong-way include but no longer there: strike it from the list"


def main():
    root, graph, exceptions, sub = pathlib.Path(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    found = list(faults(root, read_graph(graph), read_exceptions(exceptions), sub))
    for fault in found:
        print(fault)
    if found:
        return 1
    if len(sys.argv) > 5:
        pathlib.Path(sys.argv[5]).write_text("checked\n", encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
