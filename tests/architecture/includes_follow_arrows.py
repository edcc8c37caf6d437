#!/usr/bin/env python3
"""Fails when an #include crosses an arrow the program's layering does not allow.

Every folder under the source folder is one library. A file may include headers of its own
folder and of the folders its folder builds on, and nothing else of ours: arrows point down
only, a work area never uses another work area, and only the start-up folder (with the tests
and tools) knows the embedded company database. Including a header is a dependency even when
nothing is linked, so the check reads the sources themselves.

Usage: includes_follow_arrows.py SOURCE_DIR
"""

import os
import re
import sys

AREAS = ["startup", "mainwindow", "catalogue", "ordering", "orderadmin", "finance", "reports",
         "messages"]
BELOW_AREAS = ["stock", "ui", "print", "export", "erp", "session", "db", "core"]

# What each folder may include besides itself.
ALLOWED = {
    "app": set(AREAS + BELOW_AREAS + ["companydb"]),
    "stock": {"ui", "session", "db", "core"},
    "ui": {"print", "export", "session", "db", "core"},
    "erp": {"print", "db", "core"},
    "print": {"core"},
    "export": {"core"},
    "session": {"db", "core"},
    "db": {"core"},
    "companydb": {"db", "core"},
    "core": set(),
}
for area in AREAS:
    ALLOWED[area] = set(BELOW_AREAS)

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def check(source_dir):
    folders = {name for name in os.listdir(source_dir)
               if os.path.isdir(os.path.join(source_dir, name))}
    unknown = folders - set(ALLOWED)
    problems = [f"{name}/: a folder the layering does not know" for name in sorted(unknown)]
    checked = 0
    for folder in sorted(folders & set(ALLOWED)):
        for directory, _, files in os.walk(os.path.join(source_dir, folder)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(directory, name)
                with open(path, encoding="utf-8") as source:
                    text = source.read()
                checked += 1
                for number, line in enumerate(text.splitlines(), start=1):
                    match = INCLUDE.match(line)
                    if not match or "/" not in match.group(1):
                        continue
                    target = match.group(1).split("/", 1)[0]
                    if target not in folders or target == folder:
                        continue
                    if target not in ALLOWED[folder]:
                        relative = os.path.relpath(path, source_dir)
                        problems.append(f"{relative}:{number}: {folder}/ may not include "
                                        f"{match.group(1)}")
    if checked == 0:
        problems.append("no source files found: the check would prove nothing")
    return problems


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    problems = check(sys.argv[1])
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
