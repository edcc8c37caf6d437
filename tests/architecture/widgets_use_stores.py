#!/usr/bin/env python3
"""Fails when a widget class runs statements itself instead of asking its area's stores.

A widget class is one declared in a header under the source folder whose base is a Qt widget
(QWidget, QDialog, QMainWindow, QFrame, QTabWidget and the other widget classes listed below),
any class named ...Page, ...Window or ...Form, or another widget class of ours. Neither the
header nor the source file of the same name may mention the statement classes (comments
included) or include their headers.

Usage: widgets_use_stores.py SOURCE_DIR
"""

import os
import re
import sys

WIDGET_BASES = {
    "QWidget", "QDialog", "QMainWindow", "QFrame", "QTabWidget",
    # Further widget classes our classes derive from or may derive from: a window that is a
    # group box or a view is still a window.
    "QGroupBox", "QLabel", "QLineEdit", "QComboBox", "QAbstractButton", "QPushButton",
    "QToolButton", "QCheckBox", "QRadioButton", "QAbstractScrollArea", "QScrollArea",
    "QAbstractItemView", "QTableView", "QTreeView", "QListView", "QHeaderView",
    "QTableWidget", "QTreeWidget", "QListWidget", "QStackedWidget", "QSplitter",
    "QTextEdit", "QPlainTextEdit", "QTextBrowser", "QToolBar", "QStatusBar", "QMenu",
    "QMenuBar", "QTabBar", "QDockWidget", "QWizard", "QWizardPage", "QMessageBox",
    "QFileDialog", "QProgressDialog", "QProgressBar", "QAbstractSpinBox", "QSpinBox",
    "QDoubleSpinBox", "QDateTimeEdit", "QDateEdit", "QCalendarWidget", "QSlider",
    "QSplashScreen", "QWebEngineView", "QPrintPreviewWidget", "QOpenGLWidget",
}
NAMED_BASE = re.compile(r"(Page|Window|Form)$")

# "class Name [final] : public Base, ... {" with the base list captured; templates and
# forward declarations do not match.
CLASS_DECLARATION = re.compile(
    r"\b(?:class|struct)\s+(?:\w+\s+)*?(\w+)\s*(?:final\s*)?:\s*([^;{()]+)\{", re.S)

FORBIDDEN = [
    (re.compile(r"\bdb::Query\b"), "uses db::Query"),
    (re.compile(r"\bdb::StoredProcedure\b"), "uses db::StoredProcedure"),
    (re.compile(r'#\s*include\s*[<"](?:db/)?Query\.h[>"]'), 'includes "db/Query.h"'),
    (re.compile(r'#\s*include\s*[<"](?:db/)?StoredProcedure\.h[>"]'),
     'includes "db/StoredProcedure.h"'),
]


def strip_comments(text):
    # A class named in a comment is no declaration.
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def base_names(base_list):
    names = []
    for base in base_list.split(","):
        words = [w for w in re.split(r"\s+", base.strip())
                 if w and w not in ("public", "protected", "private", "virtual")]
        if words:
            # A qualified or templated base counts by its last plain name.
            names.append(re.split(r"::", re.sub(r"<.*", "", words[-1]))[-1])
    return names


def declared_classes(source_dir):
    """(class name, header path, base names) of every derived class in a header."""
    classes = []
    for folder, _, files in os.walk(source_dir):
        for name in sorted(files):
            if not name.endswith(".h"):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as header:
                text = strip_comments(header.read())
            for match in CLASS_DECLARATION.finditer(text):
                classes.append((match.group(1), path, base_names(match.group(2))))
    return classes


def widget_headers(classes):
    widgets = {}
    changed = True
    while changed:
        changed = False
        for name, path, bases in classes:
            if name in widgets:
                continue
            if any(b in WIDGET_BASES or NAMED_BASE.search(b) or b in widgets for b in bases):
                widgets[name] = path
                changed = True
    return widgets


def offences(path):
    found = []
    with open(path, encoding="utf-8") as source:
        lines = source.read().split("\n")
    for number, line in enumerate(lines, start=1):
        for pattern, what in FORBIDDEN:
            if pattern.search(line):
                found.append(f"{path}:{number}: {what}: {line.strip()}")
    return found


def main():
    if len(sys.argv) != 2 or not os.path.isdir(sys.argv[1]):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    widgets = widget_headers(declared_classes(sys.argv[1]))
    if not widgets:
        print("No widget class found: the scan itself is broken.", file=sys.stderr)
        return 1
    problems = []
    files = sorted({p for p in widgets.values()} |
                   {p[:-2] + ".cpp" for p in widgets.values() if os.path.exists(p[:-2] + ".cpp")})
    for path in files:
        problems.extend(offences(path))
    if problems:
        print("Widget classes must leave their statements to the stores of their area:")
        for problem in problems:
            print("  " + problem)
        return 1
    print(f"{len(widgets)} widget classes, {len(files)} files: no statement classes used.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
