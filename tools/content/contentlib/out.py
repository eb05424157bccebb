"""Writing the content: table files, JSON files and the check mode.

A table file is the game's table text: a first line (a note; its cell count sets the column
count), a type line, a column-name line, then one row per line, cells joined by tabs, every
line ended by LF (the reader drops a last line without one).
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
DATA = os.path.join(ROOT, "data")
CONFIG = os.path.join(DATA, "assets", "config")
RES = os.path.join(DATA, "Resources")
BUNDLES = os.path.join(DATA, "bundles")


class Column:
    def __init__(self, name, kind):
        assert kind in ("int", "float", "string", "bool"), kind
        self.name = name
        self.kind = kind


def cols(spec):
    """Columns from "Name:kind Name:kind ..." (kind i, f, s, b)."""
    kinds = {"i": "int", "f": "float", "s": "string", "b": "bool"}
    out = []
    for part in spec.split():
        name, kind = part.split(":")
        out.append(Column(name, kinds[kind]))
    return out


def cell(value):
    if value is None:
        return ""
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, float):
        text = f"{value:.4f}".rstrip("0").rstrip(".")
        return text if text not in ("", "-0") else "0"
    text = str(value)
    if "\t" in text or "\n" in text or "\r" in text:
        raise ValueError(f"a cell holds a tab or a line break: {text!r}")
    return text


def table_text(note, columns, rows):
    lines = ["\t".join([note] + [""] * (len(columns) - 1)),
             "\t".join(c.kind for c in columns),
             "\t".join(c.name for c in columns)]
    for row in rows:
        if isinstance(row, dict):
            missing = [c.name for c in columns if c.name not in row]
            extra = [k for k in row if k not in {c.name for c in columns}]
            if missing or extra:
                raise ValueError(f"{note}: row {row} misses {missing} or has extra {extra}")
            values = [row[c.name] for c in columns]
        else:
            values = list(row)
            if len(values) != len(columns):
                raise ValueError(f"{note}: row {values} has {len(values)} cells, the table {len(columns)}")
        lines.append("\t".join(cell(v) for v in values))
    return "\n".join(lines) + "\n"


def to_json(value, indent=0):
    """JSON the way the project writes it: two spaces, short lists of numbers on one line."""
    pad = "  " * indent
    if isinstance(value, dict):
        if not value:
            return "{}"
        flat = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
        if all(isinstance(v, (int, float, str, bool)) for v in value.values()) and len(flat) < 100:
            return flat
        items = [f'{pad}  {json.dumps(k, ensure_ascii=False)}: {to_json(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + f"\n{pad}}}"
    if isinstance(value, list):
        if not value:
            return "[]"
        if all(isinstance(v, (int, float, str)) for v in value) and len(json.dumps(value)) < 100:
            return json.dumps(value, ensure_ascii=False)
        items = [f"{pad}  {to_json(v, indent + 1)}" for v in value]
        return "[\n" + ",\n".join(items) + f"\n{pad}]"
    return json.dumps(value, ensure_ascii=False)


class Out:
    """Everything one run writes, by path; written (or compared) at the end."""

    def __init__(self):
        self.files = {}
        self.owned_dirs = []  # (folder, suffix): files there with that suffix that the run does not write are stale

    def text(self, path, content):
        if path in self.files:
            raise ValueError(f"{path} is written twice")
        self.files[path] = content

    def table(self, name, note, columns, rows):
        self.text(os.path.join(CONFIG, name + ".txt"), table_text(note, columns, rows))

    def json(self, relative, value, root=RES):
        """A JSON file under the built-in resources, or under another data folder (root)."""
        self.text(os.path.join(root, relative), to_json(value) + "\n")

    def bundle_json(self, relative, value):
        """A bundle source: data/bundles/<package>/<bundle>/<file>."""
        self.text(os.path.join(BUNDLES, relative), to_json(value) + "\n")

    def own_bundle(self, relative, suffix):
        self.own(os.path.join(BUNDLES, relative), suffix)

    def own(self, folder, suffix):
        self.owned_dirs.append((folder, suffix))

    def stale(self):
        out = []
        for folder, suffix in self.owned_dirs:
            if not os.path.isdir(folder):
                continue
            for file in sorted(os.listdir(folder)):
                path = os.path.join(folder, file)
                if file.endswith(suffix) and path not in self.files:
                    out.append(path)
        return out

    def write(self, check):
        changed = []
        for path, content in sorted(self.files.items()):
            old = None
            if os.path.exists(path):
                with open(path, encoding="utf-8", newline="") as f:
                    old = f.read()
            if old != content:
                changed.append(path)
                if not check:
                    os.makedirs(os.path.dirname(path), exist_ok=True)
                    with open(path, "w", encoding="utf-8", newline="\n") as f:
                        f.write(content)
        stale = self.stale()
        if not check:
            for path in stale:
                os.remove(path)
        return changed, stale
