"""Burger parts, plates and flags (atlas Burger). A part is about 120 x 40 pixels (1.2 x 0.4 units)."""
import math
import random

from svg import (Doc, OUTLINE, circle, darken, ellipse, lighten, line, mix, path, poly, rect, star, group)

BUN = "#eea449"
BUN_DARK = "#c9762c"
BUN_CUT = "#f8dca0"

# Top buns: colour, seeds, decoration.
TOPS = {
    "M_Top_Sesame": dict(top="#f2aa4c", bottom="#cf7d2e", deco="sesame"),
    "M_Top_Crack": dict(top="#e39a48", bottom="#b86a28", deco="crack"),
    "M_Top_Butter": dict(top="#f7c35e", bottom="#d99233", deco="butter"),
    "M_Top_Wheat": dict(top="#c98b4e", bottom="#8f5a2c", deco="wheat"),
    "M_Top_Crispy": dict(top="#d9893c", bottom="#a05a20", deco="crispy"),
    "M_Top_Brioche": dict(top="#c8642a", bottom="#8a3b12", deco="gloss"),
    "M_Top_Farmer": dict(top="#e8b978", bottom="#b7834a", deco="flour"),
    "M_Top_Golden": dict(top="#ffd25a", bottom="#e09a1c", deco="golden"),
}


def top_bun(name, w=120, h=56, colours=None, super_colour=None):
    c = colours or TOPS.get(name, TOPS["M_Top_Sesame"])
    extra = 22 if super_colour else 0
    d = Doc(w, h + extra)
    oy = extra
    fill = d.grad(c["top"], c["bottom"])
    base = oy + h - 6
    dome = "M6 %d C4 %d 20 %d 60 %d C100 %d 116 %d 114 %d Q114 %d 104 %d L16 %d Q6 %d 6 %d Z" % (
        base - 8, oy + 18, oy + 5, oy + 5, oy + 5, oy + 18, base - 8, base, base, base, base, base - 8)
    d.add(path(dome, fill))
    # soft highlight on the dome
    d.add(path("M24 %d Q34 %d 56 %d" % (oy + 22, oy + 11, oy + 11), None, lighten(c["top"], 0.55), 5, 0.8))
    rnd = random.Random(name)
    deco = c["deco"]
    if deco in ("sesame", "golden"):
        seed = "#fff6dc" if deco == "sesame" else "#fff2a8"
        for sx, sy, a in [(30, 22, -20), (46, 15, 10), (62, 12, -5), (78, 16, 20), (92, 24, 30), (40, 30, 5),
                          (58, 26, -25), (74, 29, 15), (88, 35, -10), (26, 36, 25)]:
            d.add(group(ellipse(0, 0, 4, 2.2, seed, darken(c["bottom"], 0.2), 1.2), sx, oy + sy, rot=a))
    elif deco == "crack":
        for x0 in (34, 58, 82):
            d.add(path("M%d %d q6 8 0 16" % (x0, oy + 12), None, darken(c["bottom"], 0.25), 3))
    elif deco == "butter":
        d.add(path("M44 %d q16 -8 32 0 q-4 10 -16 8 q-12 2 -16 -8z" % (oy + 10), "#fff3a0", "#d9a72e", 2))
    elif deco == "wheat":
        for gx in range(22, 100, 10):
            gy = oy + 16 + rnd.randint(0, 18)
            d.add(ellipse(gx, gy, 2.5, 1.5, "#7a4a22", None))
    elif deco == "crispy":
        for _ in range(14):
            d.add(circle(rnd.randint(20, 100), oy + rnd.randint(14, 38), rnd.choice([1.5, 2, 2.5]), "#7d3f12", None))
    elif deco == "gloss":
        d.add(path("M30 %d Q60 %d 90 %d" % (oy + 16, oy + 6, oy + 16), None, "#f3a36b", 4, 0.9))
    elif deco == "flour":
        for _ in range(12):
            d.add(circle(rnd.randint(22, 98), oy + rnd.randint(12, 36), rnd.choice([2, 3, 4]), "#fff8ee", None, opacity=0.85))
    if deco == "golden":
        d.add(star(60, oy + 24, 8, "#fff7c2", "#c98a12", 2))
    # cut face at the bottom of the bun
    d.add(rect(10, base - 6, 100, 6, 3, BUN_CUT, None))
    if super_colour:
        # a ribbon and a crown on the dome: the super burger top
        d.add(path("M8 %d Q60 %d 112 %d L112 %d Q60 %d 8 %d Z" % (oy + 34, oy + 26, oy + 34, oy + 44, oy + 36, oy + 44),
                   super_colour, OUTLINE, 3))
        d.add(poly([(42, 24), (46, 6), (54, 16), (60, 2), (66, 16), (74, 6), (78, 24)], "#ffd23f", OUTLINE, 3))
        for x in (46, 60, 74):
            d.add(circle(x, 7 if x != 60 else 3, 3, "#ff5a5a", OUTLINE, 1.5))
    return d


def bottom_bun(w=120, h=40):
    d = Doc(w, h)
    fill = d.grad(BUN, BUN_DARK)
    d.add(path("M6 10 L114 10 Q116 10 116 14 C116 30 104 36 60 36 C16 36 4 30 4 14 Q4 10 6 10 Z", fill))
    d.add(rect(6, 5, 108, 9, 4.5, BUN_CUT))
    return d


def patty(w=120, h=36, colour="#7b3f1e", marks=True):
    d = Doc(w, h)
    fill = d.grad(lighten(colour, 0.15), darken(colour, 0.2))
    bumps = "M6 12 Q10 4 22 6 Q32 2 44 5 Q56 2 68 5 Q80 2 92 5 Q106 3 113 10 Q118 18 112 26 Q104 33 90 31 " \
            "Q78 34 64 31 Q50 34 36 31 Q20 34 10 28 Q2 20 6 12 Z"
    d.add(path(bumps, fill))
    if marks:
        for x in (28, 50, 72, 94):
            d.add(line(x - 6, 12, x + 4, 24, darken(colour, 0.45), 3.5))
    d.add(path("M20 9 Q40 6 60 8", None, lighten(colour, 0.35), 3, 0.8))
    return d


def cheese(w=120, h=40, colour="#ffcf3a", holes=False):
    d = Doc(w, h)
    fill = d.grad(lighten(colour, 0.2), colour)
    d.add(path("M4 4 L116 4 L116 18 L106 18 L101 32 L96 18 L66 18 L59 38 L52 18 L28 18 L23 30 L18 18 L4 18 Z",
               fill))
    if holes:
        for cx, cy, r in [(36, 11, 3), (80, 10, 3.5), (59, 26, 2.5), (100, 11, 2.5), (16, 10, 2)]:
            d.add(circle(cx, cy, r, darken(colour, 0.15), None))
    return d


def lettuce(w=120, h=36):
    d = Doc(w, h)
    fill = d.grad("#8ee05a", "#4aa52c")
    wave = "M4 14 Q10 4 18 12 Q26 2 34 12 Q42 2 50 12 Q58 2 66 12 Q74 2 82 12 Q90 2 98 12 Q106 2 116 14 " \
           "Q120 22 112 26 Q104 32 96 24 Q88 32 80 24 Q72 32 64 24 Q56 32 48 24 Q40 32 32 24 Q24 32 16 24 Q6 30 4 14 Z"
    d.add(path(wave, fill))
    for x in (22, 46, 70, 94):
        d.add(path("M%d 12 Q%d 18 %d 24" % (x, x + 4, x + 2), None, "#c9f59a", 2.5))
    return d


def tomato(w=120, h=34):
    d = Doc(w, h)
    for cx in (33, 87):
        fill = d.grad("#ff6b57", "#d63a2a")
        d.add(ellipse(cx, 17, 29, 13, fill))
        d.add(ellipse(cx, 17, 21, 8, "#ff8f7a", "#c5301f", 2))
        for dx in (-10, 0, 10):
            d.add(ellipse(cx + dx, 17, 2.5, 4, "#ffe5a8", None))
    return d


def onion(w=120, h=30):
    d = Doc(w, h)
    for cx in (24, 60, 96):
        d.add(ellipse(cx, 15, 20, 11, "#f4ecff", "#8e5fa8", 3.5))
        d.add(ellipse(cx, 15, 13, 7, "none", "#b58ccc", 2.5))
        d.add(ellipse(cx, 15, 6, 3, "none", "#b58ccc", 2))
    return d


def egg(w=120, h=38):
    d = Doc(w, h)
    d.add(path("M8 20 Q4 8 22 8 Q34 2 52 6 Q70 1 88 6 Q110 4 114 16 Q118 30 98 31 Q80 36 60 32 "
               "Q38 37 22 32 Q6 32 8 20 Z", "#fffdf5"))
    fill = d.grad("#ffd84a", "#f59b1a")
    d.add(ellipse(60, 19, 16, 11, fill, "#d98512", 3))
    d.add(ellipse(55, 15, 5, 3, "#fff3b0", None))
    return d


def bacon(w=120, h=34):
    d = Doc(w, h)
    for oy, col in ((4, "#d9544a"), (16, "#c8443b")):
        wave = "M4 %d Q19 %d 34 %d T64 %d T94 %d T118 %d L118 %d Q103 %d 88 %d T58 %d T28 %d T4 %d Z" % (
            oy + 6, oy - 2, oy + 6, oy + 6, oy + 6, oy + 4, oy + 14, oy + 6, oy + 14, oy + 14, oy + 14, oy + 14)
        d.add(path(wave, col, OUTLINE, 3))
        d.add(path("M8 %d Q23 %d 38 %d T68 %d T98 %d" % (oy + 9, oy + 4, oy + 9, oy + 9, oy + 9),
                   None, "#ffd1c4", 2.5))
    return d


def sausage(w=120, h=34):
    d = Doc(w, h)
    fill = d.grad("#d0674a", "#8f3520")
    d.add(rect(6, 6, 108, 22, 11, fill))
    d.add(path("M18 12 Q60 8 102 12", None, "#f0a184", 3))
    for x in (36, 60, 84):
        d.add(line(x, 22, x + 6, 16, "#7a2a16", 2))
    return d


def ham(w=120, h=34):
    d = Doc(w, h)
    fill = d.grad("#ffadb5", "#f07c8a")
    d.add(path("M6 14 Q6 6 18 6 L104 6 Q116 6 116 16 Q116 28 102 28 L18 28 Q4 28 6 14 Z", fill))
    d.add(path("M20 16 Q40 10 58 18 T98 16", None, "#ffe0e4", 3))
    d.add(path("M10 24 L110 24", None, "#d45f72", 2.5, 0.7))
    return d


def cucumber(w=120, h=32):
    d = Doc(w, h)
    for cx in (22, 48, 74, 100):
        d.add(ellipse(cx, 16, 16, 11, "#d7f0a8", "#3f8a2a", 4))
        d.add(ellipse(cx, 16, 8, 5, "#eafbc9", None))
        for dx in (-4, 0, 4):
            d.add(circle(cx + dx, 16, 1.5, "#a6c96a", None))
    return d


def mushroom(w=120, h=34):
    d = Doc(w, h)
    for cx in (30, 60, 90):
        d.add(path("M%d 20 Q%d 2 %d 4 Q%d 2 %d 20 Z" % (cx - 18, cx - 16, cx, cx + 16, cx + 18), "#b98257"))
        d.add(path("M%d 20 L%d 30 Q%d 33 %d 30 L%d 20 Z" % (cx - 6, cx - 6, cx, cx + 6, cx + 6), "#f2dfc3"))
        d.add(path("M%d 20 L%d 20" % (cx - 17, cx + 17), None, "#e9cfa8", 3))
    return d


FILLINGS = {
    "M_Egg": egg, "M_Bacon": bacon, "M_Sausage": sausage, "M_Beef": patty, "M_Ham": ham,
    "M_Cheese": cheese, "M_CheeseA": lambda: cheese(colour="#ff9b2e", holes=True), "M_Lettuce": lettuce,
    "M_Cucumber": cucumber, "M_Mushroom": mushroom, "M_Tomato": tomato, "M_Onion": onion,
}


def plate(colour, w=160, h=50):
    d = Doc(w, h)
    d.add(ellipse(80, 30, 76, 17, darken(colour, 0.15)))
    d.add(ellipse(80, 26, 76, 17, d.grad(lighten(colour, 0.25), colour)))
    d.add(ellipse(80, 25, 56, 10, "#fffaf0", darken(colour, 0.25), 3))
    d.add(path("M36 20 Q60 14 90 15", None, "#ffffff", 3, 0.9))
    return d


def flag(colour, w=44, h=84):
    d = Doc(w, h)
    d.add(rect(8, 6, 5, 76, 2.5, "#e9c79a", OUTLINE, 2.5))
    d.add(path("M13 8 L40 16 L13 30 Z", d.grad(lighten(colour, 0.2), colour)))
    d.add(star(22, 19, 5, "#fff5cc", OUTLINE, 1.5))
    d.add(circle(10.5, 6, 4, "#ffd23f", OUTLINE, 2))
    return d


def burger_icon(d, cx, cy, s=1.0, top="#f2aa4c"):
    """A small whole burger (for icons), centred at (cx, cy), about 80 x 64 at s=1."""
    g = []
    g.append(path("M-38 12 L38 12 Q40 12 40 16 Q40 30 0 30 Q-40 30 -40 16 Q-40 12 -38 12 Z", BUN_DARK))
    g.append(path("M-40 4 Q-30 -4 -20 4 Q-10 -4 0 4 Q10 -4 20 4 Q30 -4 40 4 L40 10 L-40 10 Z", "#6ccf45", OUTLINE, 3))
    g.append(rect(-40, 4, 80, 10, 5, "#7b3f1e"))
    g.append(path("M-40 -2 L40 -2 L40 4 L14 4 L10 12 L6 4 L-40 4 Z", "#ffcf3a", OUTLINE, 3))
    g.append(path("M-40 -4 C-40 -28 -20 -32 0 -32 C20 -32 40 -28 40 -4 Z", top))
    for sx, sy in [(-18, -20), (0, -25), (16, -18), (-6, -14), (26, -10), (-28, -10)]:
        g.append(ellipse(sx, sy, 3, 1.7, "#fff6dc", None))
    return group("".join(g), cx, cy, s)


def make_all(scene_colours):
    """Yields (name, Doc, pivot)."""
    yield "M_Bottom", bottom_bun(), (0.5, 0.5)
    for name in TOPS:
        yield name, top_bun(name), (0.5, 0.5)
    for name, fn in FILLINGS.items():
        yield name, fn(), (0.5, 0.5)
    for i in range(1, 9):
        shade = scene_colours.get(i, ("#f6b042", "#a0521d"))
        yield "M_SuperTop_%d" % i, top_bun("M_Top_Golden", super_colour=shade[0]), (0.5, 0.5)
        yield "Plate_%d" % i, plate(shade[0]), (0.5, 0.5)
        yield "Flag_%d" % i, flag(shade[0]), (0.5, 0.5)
