#!/usr/bin/python3
"""Reads a workbook back with an independent reader and prints what it holds as JSON.

    excel_reader.py xlsx FILE    openpyxl
    excel_reader.py xls FILE     xlrd (with formatting), and olefile for the container
    excel_reader.py ole FILE     the streams of a compound file, with xlrd's and olefile's reader

Exit status 3 (with the missing module on standard error) when a reader is not installed.
"""

import datetime
import hashlib
import io
import json
import sys
import warnings

MISSING_MODULE = 3


def need(module):
    try:
        return __import__(module)
    except ImportError:
        sys.stderr.write("missing Python module: %s\n" % module)
        sys.exit(MISSING_MODULE)


def iso(value):
    if isinstance(value, datetime.datetime):
        return value.isoformat(timespec="milliseconds")
    if isinstance(value, (datetime.date, datetime.time)):
        return value.isoformat()
    return value


def read_xlsx(path):
    openpyxl = need("openpyxl")
    from openpyxl.utils import get_column_letter
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        book = openpyxl.load_workbook(path)
    sheets = []
    for ws in book.worksheets:
        rows = []
        for r in range(1, ws.max_row + 1):
            row = []
            for c in range(1, ws.max_column + 1):
                cell = ws.cell(row=r, column=c)
                if cell.value is None:
                    row.append(None)
                    continue
                if cell.is_date:
                    kind = "d"
                elif isinstance(cell.value, bool):
                    kind = "b"
                elif isinstance(cell.value, (int, float)):
                    kind = "n"
                else:
                    kind = "s"
                row.append({
                    "t": kind,
                    "v": iso(cell.value),
                    "f": cell.number_format,
                    "bold": bool(cell.font.b),
                    "align": cell.alignment.horizontal or "general",
                    "indent": int(cell.alignment.indent or 0),
                })
            rows.append(row)
        widths = {}
        for dim in ws.column_dimensions.values():
            if dim.width is None or dim.min is None:
                continue
            for c in range(dim.min, dim.max + 1):
                widths[c] = dim.width
        outline = ws.sheet_properties.outlinePr
        sheets.append({
            "name": ws.title,
            "nrows": ws.max_row,
            "ncols": ws.max_column,
            "cells": rows,
            "levels": [ws.row_dimensions[r].outline_level or 0 for r in range(1, ws.max_row + 1)],
            "hidden": [bool(ws.row_dimensions[r].hidden) for r in range(1, ws.max_row + 1)],
            # Column widths in pixels of Excel's 7-pixel character unit.
            "widths": [widths.get(c, 0) * 7 for c in range(1, ws.max_column + 1)],
            "summaryBelow": None if outline is None else bool(outline.summaryBelow),
        })
    return {
        "sheets": sheets,
        "warnings": [str(w.message) for w in caught],
        "styleCount": xlsx_cell_style_count(path),
    }


def xlsx_cell_style_count(path):
    """The number of cell formats the file declares, read from the package itself."""
    import re
    import zipfile
    with zipfile.ZipFile(path) as package:
        styles = package.read("xl/styles.xml").decode("utf-8")
    found = re.search(r'<cellXfs count="(\d+)"', styles)
    return int(found.group(1)) if found else 0


def ole_checks(path):
    """Opens the container with olefile, strictly; None when olefile is not installed."""
    try:
        import olefile
    except ImportError:
        return None
    ole = olefile.OleFileIO(path, raise_defects=olefile.DEFECT_INCORRECT)
    streams = {}
    for entry in ole.listdir():
        name = "/".join(entry)
        data = ole.openstream(entry).read()
        streams[name] = {"size": len(data), "sha256": hashlib.sha256(data).hexdigest()}
    ole.close()
    return streams


def read_xls(path):
    xlrd = need("xlrd")
    log = io.StringIO()
    book = xlrd.open_workbook(path, formatting_info=True, logfile=log)
    sheets = []
    for ws in book.sheets():
        rows = []
        for r in range(ws.nrows):
            row = []
            for c in range(ws.ncols):
                cell = ws.cell(r, c)
                if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                    row.append(None)
                    continue
                xf = book.xf_list[cell.xf_index]
                entry = {
                    "f": book.format_map[xf.format_key].format_str,
                    "bold": book.font_list[xf.font_index].weight >= 700,
                    "align": {0: "general", 1: "left", 2: "center", 3: "right"}.get(
                        xf.alignment.hor_align, str(xf.alignment.hor_align)),
                    "indent": xf.alignment.indent_level,
                }
                if cell.ctype == xlrd.XL_CELL_DATE:
                    entry["t"] = "d"
                    entry["serial"] = cell.value
                    entry["v"] = iso(xlrd.xldate.xldate_as_datetime(cell.value, book.datemode))
                elif cell.ctype == xlrd.XL_CELL_BOOLEAN:
                    entry["t"] = "b"
                    entry["v"] = bool(cell.value)
                elif cell.ctype == xlrd.XL_CELL_NUMBER:
                    entry["t"] = "n"
                    entry["v"] = cell.value
                elif cell.ctype == xlrd.XL_CELL_TEXT:
                    entry["t"] = "s"
                    entry["v"] = cell.value
                else:
                    entry["t"] = "e"
                    entry["v"] = cell.value
                row.append(entry)
            rows.append(row)
        sheets.append({
            "name": ws.name,
            "nrows": ws.nrows,
            "ncols": ws.ncols,
            "cells": rows,
            "levels": [ws.rowinfo_map[r].outline_level if r in ws.rowinfo_map else 0
                       for r in range(ws.nrows)],
            "hidden": [bool(ws.rowinfo_map[r].hidden) if r in ws.rowinfo_map else False
                       for r in range(ws.nrows)],
            # Column widths in pixels of Excel's 7-pixel character unit.
            "widths": [ws.colinfo_map[c].width / 256 * 7 if c in ws.colinfo_map else 0
                       for c in range(ws.ncols)],
        })
    return {
        "sheets": sheets,
        "codepage": book.codepage,
        "biff": book.biff_version,
        "warnings": [line for line in log.getvalue().splitlines() if line.strip()],
        "styleCount": len(book.xf_list),
        "streams": ole_checks(path),
    }


def read_ole(path):
    xlrd = need("xlrd")
    from xlrd import compdoc
    log = io.StringIO()
    with open(path, "rb") as f:
        data = f.read()
    doc = compdoc.CompDoc(data, logfile=log)
    result = {"xlrd": {}, "warnings": [], "olefile": ole_checks(path)}
    for entry in doc.dirlist:
        if entry.etype == 2:
            stream = doc.get_named_stream(entry.name)
            result["xlrd"][entry.name] = {
                "size": len(stream), "sha256": hashlib.sha256(stream).hexdigest()}
    result["warnings"] = [line for line in log.getvalue().splitlines() if line.strip()]
    return result


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("xlsx", "xls", "ole"):
        sys.stderr.write(__doc__)
        return 2
    reader = {"xlsx": read_xlsx, "xls": read_xls, "ole": read_ole}[sys.argv[1]]
    json.dump(reader(sys.argv[2]), sys.stdout, ensure_ascii=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
