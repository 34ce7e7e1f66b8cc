#!/usr/bin/env python3
"""Generates the game's pictures as SVG files and the sprite atlases that name them.

Reads the data tables (sprite columns and scene colours) and the atlases already in the repository (every
sprite name they hold is kept), draws every sprite, and writes
  assets/Game/Textures/<Atlas>/<Sprite>.svg      one picture per sprite
  assets/Game/SpriteAtlas/<Atlas>.spriteatlas    sprite name -> image, rect, pivot, pixels per unit
Run from anywhere: python3 tools/art/make_art.py [--check]
"""
import hashlib
import importlib
import json
import os
import pkgutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import burger_art      # noqa: E402
import form_art        # noqa: E402
import customer_art    # noqa: E402
import scene_art       # noqa: E402
import ui_art          # noqa: E402
from svg import Doc, OUTLINE, circle, darken, lighten, rect, star  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
GAME = os.path.join(ROOT, "assets", "Game")
TABLES = os.path.join(GAME, "DataTables")
ATLASES = os.path.join(GAME, "SpriteAtlas")
TEXTURES = os.path.join(GAME, "Textures")


def read_table(name):
    """Rows of a tab-separated data table (comment lines start with '#'; cell 0 is empty)."""
    path = os.path.join(TABLES, name + ".txt")
    if not os.path.exists(path):
        return []
    rows = []
    with open(path, encoding="utf-8-sig") as f:
        for raw in f:
            line = raw.rstrip("\r\n")
            if not line.strip() or line.startswith("#"):
                continue
            rows.append(line.split("\t"))
    return rows


def cell(row, i):
    return row[i].strip() if i < len(row) else ""


def split_list(text):
    return [p.strip() for p in text.split(",") if p.strip()]


def table_sprites():
    """atlas -> ordered sprite names the tables use; and scene id -> (shading colour, label colour)."""
    names = {a: [] for a in ("Burger", "Customer", "UI")}

    def add(atlas, n):
        if n and n not in names[atlas]:
            names[atlas].append(n)

    colours = {}
    for r in read_table("Scene"):
        sid = int(cell(r, 1))
        colours[sid] = (cell(r, 14) or "#f6b042", cell(r, 15) or "#a0521d")
        add("Burger", cell(r, 4))
        add("Burger", cell(r, 5))
        add("UI", cell(r, 13))
    for r in read_table("Materail"):
        add("Burger", cell(r, 4))
    for r in read_table("Parts"):
        for n in split_list(cell(r, 5)) + split_list(cell(r, 6)):
            add("Customer", n)
    for t in ("ChallengeItem", "SuperBurgerLevel", "VipLevel"):
        for r in read_table(t):
            add("UI", r[-1].strip())
    for r in read_table("Task"):
        add("UI", cell(r, 8))
        if len(cell(r, 11)) > 1:
            add("UI", cell(r, 11))
    for r in read_table("Acheive"):
        for n in split_list(cell(r, 5)):
            add("UI", n)
        add("UI", cell(r, 7))
        add("UI", cell(r, 8))
    for r in read_table("Map"):
        add("UI", cell(r, 4))
    return names, colours


def existing_atlases():
    out = {}
    if os.path.isdir(ATLASES):
        for f in sorted(os.listdir(ATLASES)):
            if f.endswith(".spriteatlas"):
                with open(os.path.join(ATLASES, f), encoding="utf-8") as fh:
                    out[f[:-len(".spriteatlas")]] = json.load(fh)
    return out


def placeholder(name):
    """A sprite named somewhere but drawn by no rule: a badge in a colour of its name, with a star."""
    h = hashlib.sha1(name.encode()).hexdigest()
    hue = ["#f6b042", "#4fb3e8", "#8cc152", "#a77dd8", "#e8a15a", "#e8483e", "#5fd35a"][int(h[:2], 16) % 7]
    d = Doc(112, 112)
    d.add(rect(6, 6, 100, 100, 24, d.grad(lighten(hue, 0.25), hue)))
    d.add(star(56, 58, 28, "#fff5cc", OUTLINE, 3))
    return d


def main():
    check = "--check" in sys.argv
    names, colours = table_sprites()
    drawn = {}   # atlas -> {name: (Doc, pivot)}

    def put(atlas, items):
        for n, d, pivot in items:
            drawn.setdefault(atlas, {})[n] = (d, pivot)

    put("Burger", burger_art.make_all(colours))
    customers = list(customer_art.make_all(names["Customer"], scenes=max(colours) if colours else 8))
    put("Customer", customers)
    for atlas, items in scene_art.make_all(colours).items():
        put(atlas, items)
    put("UI", ui_art.make_all(colours, names["UI"]))
    put("BossUI", ui_art.boss_cards([(n, d) for n, d, _ in customers if n.startswith("Boss")]))
    # Drawn last, in the order they were added, so the pictures above keep their gradient ids.
    put("Conveyor", scene_art.restaurant_belts())
    put("UI", ui_art.main_screen())
    # The dialogs' own pictures: one module per dialog in form_art/, each with ATLAS and make().
    for module in sorted(m.name for m in pkgutil.iter_modules(form_art.__path__)):
        art = importlib.import_module("form_art." + module)
        Doc.number_by(module + "_")
        put(art.ATLAS, art.make())

    # Every name already in an atlas or in a table stays, in that order; drawn extras follow.
    order = {}
    for atlas, content in existing_atlases().items():
        order.setdefault(atlas, []).extend(content.keys())
    for atlas, ns in names.items():
        order.setdefault(atlas, [])
        order[atlas].extend(n for n in ns if n not in order[atlas])
    for atlas, content in drawn.items():
        order.setdefault(atlas, [])
        order[atlas].extend(n for n in content if n not in order[atlas])

    missing = []
    files = {}
    atlases = {}
    for atlas, ns in order.items():
        entries = {}
        for n in ns:
            item = drawn.get(atlas, {}).get(n)
            if item is None and "," in n:
                # a whole "front,back" cell named as one sprite: it shows the front picture
                item = drawn.get(atlas, {}).get(n.split(",")[0].strip())
                if item is not None:
                    fname = n.split(",")[0].strip()
                    d, pivot = item
                    entries[n] = entry(atlas, fname, d, pivot)
                    continue
            if item is None:
                missing.append("%s/%s" % (atlas, n))
                item = (placeholder(n), (0.5, 0.5))
                drawn.setdefault(atlas, {})[n] = item
            d, pivot = item
            files[(atlas, n)] = d.text()
            entries[n] = entry(atlas, n, d, pivot)
        atlases[atlas] = entries

    if check:
        for m in missing:
            print("placeholder:", m)
        print("%d atlases, %d pictures" % (len(atlases), len(files)))
        return

    # The generator owns assets/Game/Textures/<Atlas>/: stale pictures are removed.
    for atlas in atlases:
        folder = os.path.join(TEXTURES, atlas)
        os.makedirs(folder, exist_ok=True)
        keep = {n + ".svg" for (a, n) in files if a == atlas}
        for f in os.listdir(folder):
            if f.endswith(".svg") and f not in keep:
                os.remove(os.path.join(folder, f))
    total = 0
    for (atlas, n), text in files.items():
        with open(os.path.join(TEXTURES, atlas, n + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)
        total += len(text.encode())
    os.makedirs(ATLASES, exist_ok=True)
    for atlas, entries in atlases.items():
        with open(os.path.join(ATLASES, atlas + ".spriteatlas"), "w", encoding="utf-8") as f:
            f.write(format_atlas(entries))
    for m in missing:
        print("placeholder drawn for", m)
    print("wrote %d atlases, %d pictures, %.0f KB" % (len(atlases), len(files), total / 1024.0))


def entry(atlas, file_name, d, pivot):
    return {"image": "Assets/Game/Textures/%s/%s.svg" % (atlas, file_name), "rect": [0, 0, d.w, d.h],
            "pivot": [pivot[0], pivot[1]], "pixelsPerUnit": 100}


def format_atlas(entries):
    lines = ["{"]
    items = list(entries.items())
    for i, (n, e) in enumerate(items):
        lines.append("  %s: %s%s" % (json.dumps(n), json.dumps(e), "," if i + 1 < len(items) else ""))
    lines.append("}")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    main()
