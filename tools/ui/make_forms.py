"""Generates the form templates of the interface and their effects.

Each module in forms/ builds the templates of one form (or of a few small pieces) from the shared widgets of
widgets.py and returns them from documents() as {output path: template}; this script collects every module's
templates, checks them and writes them. Adding a form is adding a module. Checks: every sprite is in an atlas,
every dictionary key exists in all seven languages, and every label's texts (its key, or sample values of a
label the code fills in) fit its rectangle in all seven languages in the fonts the window draws with; a
failing check writes nothing. README.md lists what each template holds for the code.

The design canvas is 1080 x 1920 (y from the top in these files). The restaurant fills the screen, so the main
screen keeps to the top 150 pixels (over the back wall, above the customers' demand bubbles), the bottom 450
(the floor below the last station row) and the floor gaps between the station rows at the screen's edges;
dialogs open over a dimmed screen.
"""
import importlib
import json
import os
import pkgutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import forms  # noqa: E402
from widgets import ATLASES, FITS, check_fits, load_dictionaries  # noqa: E402


def form_documents():
    """Every template of every module in forms/, in module-name order; two modules writing one path stop it."""
    documents = {}
    for module in sorted(m.name for m in pkgutil.iter_modules(forms.__path__)):
        for path, document in importlib.import_module("forms." + module).documents().items():
            if path in documents:
                raise SystemExit("%s is written by two form modules" % path)
            documents[path] = document
    return documents


# ---- checks and output ----------------------------------------------------------------------------------

def sprites_used(value, out):
    if isinstance(value, dict):
        if isinstance(value.get("sprite"), str):
            out.add(value["sprite"])
        for v in value.values():
            sprites_used(v, out)
    elif isinstance(value, list):
        for v in value:
            sprites_used(v, out)
    return out


def missing_sprites(documents):
    known = set()
    for f in os.listdir(ATLASES):
        if f.endswith(".spriteatlas"):
            with open(os.path.join(ATLASES, f), encoding="utf-8") as fh:
                known |= {f[:-len(".spriteatlas")] + "/" + n for n in json.load(fh)}
    used = set()
    for d in documents:
        sprites_used(d, used)
    return sorted(used - known)


def missing_keys(dictionaries):
    out = set()
    for name, key, literal, samples, *_ in FITS:
        keys = [key] if key else []
        if samples is not None and samples.key:
            keys.append(samples.key)
        for language, strings in dictionaries.items():
            out |= {"%s (%s)" % (k, language) for k in keys if k not in strings}
    return sorted(out)


def to_json(value, indent=0):
    """JSON with every object or array that fits in 100 columns on one line, the rest one entry a line."""
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + indent <= 100 or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 1)
    if isinstance(value, dict):
        items = ["%s%s: %s" % (pad, json.dumps(k), to_json(v, indent + 1)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + to_json(v, indent + 1) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def write(path, document):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(to_json(document) + "\n")


def main():
    documents = form_documents()
    dictionaries = load_dictionaries()
    problems = ["sprite %s is in no atlas" % s for s in missing_sprites(documents.values())]
    problems += ["key %s is in no dictionary" % k for k in missing_keys(dictionaries)]
    problems += check_fits(dictionaries)
    if problems:
        print("\n".join(problems))
        return 1
    for path, document in documents.items():
        write(path, document)
    print("wrote %d files" % len(documents))
    return 0


if __name__ == "__main__":
    sys.exit(main())
