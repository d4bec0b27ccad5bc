#!/usr/bin/env python3
"""Runs `orvex run --csv --json` on a copy of the bundled example and reads the
exports back with Python's standard csv and json readers: every capacity
table, the Q-w curve and the load-settlement curve must hold the numbers the
report prints, and a folder that cannot be written must give a clear message,
a non-zero status and no file at all.

    export_readback_test.py ORVEX EXAMPLES_DIR
"""
import csv
import json
import os
import shutil
import subprocess
import sys
import tempfile

ORVEX, EXAMPLES = sys.argv[1], sys.argv[2]
NAME = "pipe_pile_sand_over_clay"
# Report table heading -> (export table name, method name).
METHODS = [
    ("*  FED. HWY. METHOD  *", "capacity-fhwa"),
    ("* ARMY CORPS METHOD  *", "capacity-usace"),
    ("*  LAMBDA 2 METHOD   *", "capacity-revised-lambda"),
    ("*  API RP-2A (1994)  *", "capacity-api-rp-2a"),
    ("*  NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD  *", "capacity-ngi"),
    ("*  IMPERIAL COLLEGE (MTD) METHOD  *", "capacity-icp-mtd"),
    ("*    FUGRO 2004 (FUGRO) METHOD    *", "capacity-fugro"),
    ("*  UNIV. OF WESTERN AUSTRALIA (UWA) METHOD  *", "capacity-uwa"),
]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def report_table_rows(lines, heading):
    """The rows of a capacity table: depth, skin, end, ultimate and the mark."""
    start = next(i for i, line in enumerate(lines) if line.strip() == heading)
    rows = []
    for line in lines[start + 6:]:  # stars, blank line, three column-title lines
        if not line.strip():
            break
        words = line.replace("*", " * ").split()
        marked = "*" in words
        numbers = [float(w) for w in words if w != "*"]
        rows.append((numbers, marked))
    return rows


def numbers_after(lines, title, count, width):
    """`count` lines of `width` numbers after the line that starts with title."""
    start = next(i for i, line in enumerate(lines) if line.strip().startswith(title))
    rows = []
    for line in lines[start + 1:]:
        words = line.split()
        if len(words) == width and all(w[0].isdigit() or w[0] in "-." for w in words):
            rows.append([float(w) for w in words])
            if len(rows) == count:
                break
    return rows


def close(a, b, digits):
    # The report prints with `digits` decimals; the plot data file, from
    # which the exports come, with the same.
    return abs(a - b) <= 0.5 * 10 ** -digits + 1e-9


work = tempfile.mkdtemp(prefix="orvex-export-")
try:
    for extension in (".or6d", ".cpt"):
        shutil.copy(os.path.join(EXAMPLES, NAME + extension), work)
    run = subprocess.run([ORVEX, "run", NAME + ".or6d", "--quiet", "--csv", "--json"], cwd=work,
                         capture_output=True, text=True)
    check(run.returncode == 0, "orvex run --csv --json failed: " + run.stdout + run.stderr)
    with open(os.path.join(work, NAME + ".or6o")) as report_file:
        lines = report_file.read().split("\n")
    with open(os.path.join(work, NAME + ".json"), encoding="utf-8") as json_file:
        document = json.load(json_file)
    check(document["title"] == "Steel pipe pile in sand over clay - example", "title: " + document["title"])
    check(document["units"]["length"] == "ft" and document["units"]["force"] == "kips", "units")
    check(document["loading"] == "compression", "loading")

    for heading, table in METHODS:
        expected = report_table_rows(lines, heading)
        with open(os.path.join(work, NAME + "-" + table + ".csv"), newline="") as csv_file:
            records = list(csv.reader(csv_file))
        check(records[0] == ["penetration (ft)", "unit skin friction (ksf)", "total skin friction (kips)",
                             "end bearing (kips)", "ultimate capacity (kips)", "plug state"], table + " heading")
        json_rows = document["tables"][table]["rows"]
        check(document["tables"][table]["columns"] == records[0], table + ": JSON and CSV columns differ")
        check(len(records) - 1 == len(expected) == len(json_rows), table + ": row counts differ")
        for (numbers, marked), record, json_row in zip(expected, records[1:], json_rows):
            depth, skin, end, ultimate = numbers
            values = [float(v) for v in record[:5]]
            check(close(values[0], depth, 2) and close(values[2], skin, 1) and close(values[3], end, 1)
                  and close(values[4], ultimate, 1), f"{table}: {record} is not the report's {numbers}")
            check(record[5] == ("unplugged" if marked else "plugged"), f"{table}: plug state {record[5]}")
            check(json_row[:5] == values and json_row[5] == record[5], f"{table}: JSON {json_row} != CSV {record}")

    qw_report = numbers_after(lines, "TIP   LOAD       TIP MOVEMENT", 10, 2)
    with open(os.path.join(work, NAME + "-qw-curve.csv"), newline="") as csv_file:
        qw = list(csv.reader(csv_file))
    check(qw[0] == ["tip load (kips)", "tip movement (in)"], "Q-w heading")
    check([[float(v) for v in row] for row in qw[1:]] == qw_report, "the Q-w curve is not the report's")

    settlement_report = numbers_after(lines, "TOP  LOAD     TOP MOVEMENT", 9, 4)
    with open(os.path.join(work, NAME + "-load-settlement.csv"), newline="") as csv_file:
        settlement = list(csv.reader(csv_file))
    check([[float(v) for v in row] for row in settlement[1:]] == settlement_report,
          "the load-settlement curve is not the report's")
    check(document["tables"]["load-settlement"]["rows"] == settlement_report, "JSON load-settlement")

    with open(os.path.join(work, NAME + "-load-distribution.csv"), newline="") as csv_file:
        distribution = list(csv.reader(csv_file))
    # 9 assumed tip movements, one line per printed row (17 in the example).
    check(len(distribution) - 1 == 9 * len(report_table_rows(lines, METHODS[0][0])), "load distribution rows")
    with open(os.path.join(work, NAME + "-tz-curves.csv"), newline="") as csv_file:
        tz = list(csv.reader(csv_file))
    check(tz[0] == ["curve", "depth (ft)", "load transfer t (psi)", "movement z (in)"], "t-z heading")
    check((len(tz) - 1) % 10 == 0 and len(tz) > 1, "t-z curves of 10 points")

    # A report in a folder that cannot be written: the engine's reason, status 2.
    # (A file in the place of the folder stops root too.)
    blocked = os.path.join(work, "blocked")
    open(blocked, "w").close()
    run = subprocess.run([ORVEX, "run", NAME + ".or6d", "--quiet", "--json", "--report",
                          os.path.join(blocked, "r.or6o")], cwd=work, capture_output=True, text=True)
    check(run.returncode == 2, f"unwritable report folder: status {run.returncode}")
    check("THE REPORT FILE CANNOT BE WRITTEN" in run.stderr, "unwritable report folder: " + run.stderr)
    # An export that cannot be written (a folder in its place): a clear
    # message, status 2, the folder untouched and no temporary file left.
    os.remove(os.path.join(work, NAME + ".json"))
    os.mkdir(os.path.join(work, NAME + ".json"))
    run = subprocess.run([ORVEX, "run", NAME + ".or6d", "--quiet", "--json"], cwd=work, capture_output=True,
                         text=True)
    check(run.returncode == 2, f"unwritable export: status {run.returncode}")
    check(f"orvex: cannot write {NAME}.json" in run.stderr, "unwritable export: " + run.stderr)
    check(os.path.isdir(os.path.join(work, NAME + ".json")), "the folder in the export's place was replaced")
    leftovers = [f for f in os.listdir(work) if ".json." in f or ".or6o." in f or ".csv." in f]
    check(not leftovers, f"half-written files left: {leftovers}")
finally:
    shutil.rmtree(work)

for failure in failures:
    print("FAILED:", failure)
sys.exit(1 if failures else 0)
