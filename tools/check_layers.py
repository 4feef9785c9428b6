#!/usr/bin/env python3
"""Checks that every include of the tool's own folders, and of Qt, follows layers.txt: a
layer includes only what lies below it, never a layer above or beside it.

Usage: tools/check_layers.py [ROOT]   (ROOT defaults to the repository's root)
Prints each include that breaks a rule as FILE:LINE: what it includes, and exits 1.
"""

import os
import re
import sys

QT = "Qt"
# "core/fraction.h" and <core/fraction.h> alike: a layer reached through the include path
# either way. Qt's headers begin with Q or live in folders named Qt....
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
QT_HEADER = re.compile(r"^(Qt[A-Za-z]*/|Q[A-Z][A-Za-z]*$|q[a-z]+\.h$)")
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc")


def read_rules(path):
    """{folder: the set of what it may include}, from the rules file."""
    rules = {}
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            folder, colon, allowed = line.partition(":")
            if not colon or not folder.strip():
                raise SystemExit(f"{path}:{number}: expected 'folder: allowed ...'")
            rules[folder.strip()] = set(allowed.split())
    return rules


def governing(rules, path):
    """The deepest folder of the rules that holds path, or None."""
    folders = [folder for folder in rules if path.startswith(folder + "/")]
    return max(folders, key=len, default=None)


def layer_of(rules, included):
    """The folder of the rules that an include names, Qt for Qt's headers, else None."""
    if QT_HEADER.match(included):
        return QT
    return governing(rules, included)


def broken_includes(root, rules):
    for folder in sorted(rules):
        for directory, subfolders, files in os.walk(os.path.join(root, folder)):
            subfolders.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_ENDINGS):
                    continue
                path = os.path.relpath(os.path.join(directory, name), root)
                owner = governing(rules, path)
                if owner != folder:
                    continue  # a deeper folder's rule, checked in its own turn
                with open(os.path.join(root, path), encoding="utf-8") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        layer = layer_of(rules, match.group(1))
                        if layer is None or layer == owner or layer in rules[owner]:
                            continue
                        yield f"{path}:{number}: {owner}/ may not include {match.group(1)}"


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    root = os.path.realpath(root)
    rules = read_rules(os.path.join(root, "layers.txt"))
    broken = list(broken_includes(root, rules))
    for line in broken:
        print(line)
    if broken:
        print(f"{len(broken)} includes against layers.txt", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
