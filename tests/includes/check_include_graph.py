#!/usr/bin/env python3
"""Fails when a game folder under src/ includes a folder it may not, so that neither shop's folder
reaches into the other's and the folders never include each other in a loop.

    check_include_graph.py SRC_DIR    checks the tree, listing every forbidden include
    check_include_graph.py --self-test

The shell classes at the root of src/ may be included from anywhere and include anything; the
platform layer has a build step of its own. Every other folder is listed below with the folders
it may include; a folder that is not listed, or an include of one, fails until it is added here.
"""
import re
import sys
import tempfile
from pathlib import Path

ALLOWED = {
    "events": set(),
    "scores": set(),
    "utils": {"scores"},
    "objects": {"events", "utils"},
    "screens": {"events", "utils"},
    "play": {"events", "screens", "utils"},
    "scenes": {"events", "objects", "play", "screens", "utils"},  # the dress shop
    "jewelery": {"events", "objects", "play", "screens", "utils"},  # the jewellery shop
}
OUTSIDE = {"platform"}  # folders this check leaves to their own rules

# The game's own headers are included by quoted paths; libraries' by angle brackets.
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^/"]+)/')


def loop_in(allowed):
    """A loop of folders in the table, as a list that starts and ends with the same folder, or None."""
    done, path = set(), []

    def visit(folder):
        if folder in path:
            return path[path.index(folder) :] + [folder]
        if folder in done:
            return None
        path.append(folder)
        for target in sorted(allowed.get(folder, ())):
            found = visit(target)
            if found:
                return found
        path.pop()
        done.add(folder)
        return None

    for folder in sorted(allowed):
        found = visit(folder)
        if found:
            return found
    return None


def problems(src, allowed=None):
    """Every fault of the tree under `src`, one line each, in a stable order."""
    allowed = ALLOWED if allowed is None else allowed
    out = []
    cycle = loop_in(allowed)
    if cycle:
        out.append("the table of allowed includes has a loop: " + " -> ".join(cycle))
    src = Path(src)
    for folder in sorted(p for p in src.iterdir() if p.is_dir()):
        name = folder.name
        if name in OUTSIDE:
            continue
        if name not in allowed:
            out.append(f"{name}/: a folder the include table does not list")
            continue
        for f in sorted(folder.rglob("*")):
            if f.suffix not in (".h", ".cpp"):
                continue
            for n, line in enumerate(f.read_text(errors="replace").splitlines(), 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = m.group(1)
                if target == name or target in OUTSIDE:
                    continue
                where = f"{f.relative_to(src)}:{n}"
                if target not in allowed:
                    out.append(f"{where}: includes {target}/, a folder the include table does not list")
                elif target not in allowed[name]:
                    out.append(f"{where}: {name}/ may not include {target}/")
    return out


def self_test():
    # Each case: files of a tree (path -> text), the table (None: the real one), the faults expected.
    cases = [
        {
            "name": "allowed includes, the root shell and the platform pass",
            "files": {
                "scenes/A.cpp": '#include "scenes/A.h"\n#include "screens/S.h"\n#include "play/P.h"\n'
                '#include "Main.h"\n#include "platform/display/Image.h"\n#include <nlohmann/json.hpp>\n',
                "play/P.cpp": '#include "screens/ScreenDecor.h"\n',
                "platform/x/X.cpp": '#include "scenes/A.h"\n',
                "Main.cpp": '#include "jewelery/J.h"\n',
            },
            "table": None,
            "expect": [],
        },
        {
            "name": "one shop into the other, the play framework and the screens into a shop",
            "files": {
                "jewelery/J.cpp": '#include "jewelery/J.h"\n\n#include "scenes/ShopScene.h"\n',
                "scenes/sub/S.h": '  #  include "jewelery/J.h"\n',
                "play/P.cpp": '#include "jewelery/J.h"\n',
                "screens/S.h": '#include "scenes/GameScene.h"\n',
            },
            "table": None,
            "expect": [
                "jewelery/J.cpp:3: jewelery/ may not include scenes/",
                "play/P.cpp:1: play/ may not include jewelery/",
                "scenes/sub/S.h:1: scenes/ may not include jewelery/",
                "screens/S.h:1: screens/ may not include scenes/",
            ],
        },
        {
            "name": "a folder the table does not know, as includer and as included",
            "files": {"shop3/X.cpp": '#include "play/P.h"\n', "scenes/A.cpp": '#include "extras/E.h"\n'},
            "table": None,
            "expect": [
                "scenes/A.cpp:1: includes extras/, a folder the include table does not list",
                "shop3/: a folder the include table does not list",
            ],
        },
        {
            "name": "a loop in the table itself",
            "files": {"a/A.h": '#include "b/B.h"\n', "b/B.h": '#include "a/A.h"\n'},
            "table": {"a": {"b"}, "b": {"c"}, "c": {"a"}},
            "expect": ["the table of allowed includes has a loop: a -> b -> c -> a", "b/B.h:1: b/ may not include a/"],
        },
    ]
    failed = 0
    for case in cases:
        with tempfile.TemporaryDirectory() as tmp:
            for rel, text in case["files"].items():
                path = Path(tmp, rel)
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            got = problems(tmp, case["table"])
        if got != case["expect"]:
            failed += 1
            print(f"FAIL {case['name']}:\n  expected {case['expect']}\n  got      {got}")
    if loop_in(ALLOWED):
        failed += 1
        print("FAIL the real table has a loop: " + " -> ".join(loop_in(ALLOWED)))
    return 1 if failed else 0


def main(argv):
    if argv == ["--self-test"]:
        return self_test()
    if len(argv) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    found = problems(argv[0])
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} forbidden includes between the game's folders (table in {Path(__file__).name})")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
