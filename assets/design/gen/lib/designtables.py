"""Reading authored design tables and writing generated ones, shared by the
generator scripts beside this folder."""
import csv
import os

GEN = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE = os.path.dirname(GEN)


def read_table(name):
    """Rows of an authored table as dicts (comment lines skipped)."""
    with open(os.path.join(SOURCE, name + ".tsv"), encoding="utf-8") as f:
        lines = [line for line in f if line.strip() and not line.startswith("#")]
    return list(csv.DictReader(lines, delimiter="\t", quoting=csv.QUOTE_NONE))


def cell(value):
    if isinstance(value, bool):
        return "1" if value else "0"
    if isinstance(value, float):
        text = ("%.4f" % value).rstrip("0").rstrip(".")
        return "0" if text in ("", "-0") else text
    return str(value)


def write_table(out, name, columns, rows):
    with open(os.path.join(out, name + ".tsv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\t".join(columns) + "\n")
        for row in rows:
            unknown = set(row) - set(columns)
            if unknown:
                raise SystemExit("%s: unknown columns %s" % (name, sorted(unknown)))
            f.write("\t".join(cell(row.get(c, "")) for c in columns) + "\n")


def round_to(value, step):
    return int(step * round(value / step))
