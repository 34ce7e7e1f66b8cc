"""Restaurant pieces (atlases Scene and Conveyor), particles (Particle), demand bubbles (CustomerUi) and the
splash pictures (Action). World sizes at 100 pixels per unit."""
import random

from svg import (Doc, OUTLINE, circle, darken, ellipse, group, lighten, line, mix, path, poly, rect, star)
from burger_art import burger_icon


def star_row(n, w=220, h=48):
    d = Doc(w, h)
    for i in range(5):
        filled = i < n
        d.add(star(22 + i * 44, 25, 19, "#ffd23f" if filled else "#c9c2b8", OUTLINE, 3))
        if filled:
            d.add(path("M%d 18 L%d 14" % (16 + i * 44, 20 + i * 44), None, "#fff7c2", 3))
    return d


def belt_horizontal(w=128, h=48):
    """Tiles horizontally: ribs every 32 pixels."""
    d = Doc(w, h)
    d.add(rect(0, 0, w, h, 0, "#4a4e58", None))
    for x in range(0, w, 32):
        d.add(rect(x + 4, 8, 24, h - 16, 4, "#6b707c", None))
        d.add(line(x + 8, 12, x + 8, h - 12, "#878d9a", 2))
    d.add(rect(0, 0, w, 6, 0, "#9aa0ab", None), rect(0, h - 6, w, 6, 0, "#9aa0ab", None))
    d.add(line(0, 6, w, 6, "#2f323a", 2), line(0, h - 6, w, h - 6, "#2f323a", 2))
    return d


def belt_vertical(w=64, h=128):
    """Tiles vertically: ribs every 32 pixels."""
    d = Doc(w, h)
    d.add(rect(0, 0, w, h, 0, "#4a4e58", None))
    for y in range(0, h, 32):
        d.add(rect(8, y + 4, w - 16, 24, 4, "#6b707c", None))
        d.add(line(12, y + 8, w - 12, y + 8, "#878d9a", 2))
    d.add(rect(0, 0, 6, h, 0, "#9aa0ab", None), rect(w - 6, 0, 6, h, 0, "#9aa0ab", None))
    d.add(line(6, 0, 6, h, "#2f323a", 2), line(w - 6, 0, w - 6, h, "#2f323a", 2))
    return d


def belt_frame(w=240, h=64):
    d = Doc(w, h)
    d.add(rect(2, 2, w - 4, h - 4, 12, "#b8bec8"))
    d.add(rect(12, 12, w - 24, h - 24, 6, "#4a4e58", OUTLINE, 2))
    for x in (8, w - 8):
        d.add(circle(x, h / 2, 5, "#7a808c", OUTLINE, 2))
    return d


def work_table(closed=False, w=240, h=160):
    d = Doc(w, h)
    if closed:
        d.add(rect(4, 20, w - 8, h - 24, 14, "#a89a8a"))
        for x in range(20, w - 10, 28):
            d.add(line(x, 24, x - 14, h - 8, "#8c7e70", 6))
        d.add(rect(4, 20, w - 8, h - 24, 14, None))
        d.add(rect(w / 2 - 26, h / 2 - 8, 52, 42, 8, "#ffd23f"))
        d.add(path("M%d %d L%d %d Q%d %d %d %d L%d %d" % (w / 2 - 15, h / 2 - 8, w / 2 - 15, h / 2 - 22,
                                                       w / 2, h / 2 - 40, w / 2 + 15, h / 2 - 22, w / 2 + 15, h / 2 - 8),
                   None, OUTLINE, 7))
        d.add(circle(w / 2, h / 2 + 10, 6, OUTLINE, None))
        return d
    d.add(rect(4, 40, w - 8, h - 44, 12, d.grad("#d7dbe2", "#9aa2ae")))
    d.add(rect(4, 20, w - 8, 40, 12, "#eef1f5"))
    d.add(rect(20, 70, 60, 70, 6, "#c2c8d2", OUTLINE, 3), rect(160, 70, 60, 70, 6, "#c2c8d2", OUTLINE, 3))
    d.add(circle(74, 104, 4, OUTLINE, None), circle(166, 104, 4, OUTLINE, None))
    # grill plate and cutting board on the top
    d.add(rect(20, 26, 90, 28, 6, "#3a3c44"))
    for x in range(30, 104, 14):
        d.add(line(x, 30, x, 50, "#6b6e78", 3))
    d.add(rect(124, 26, 96, 28, 8, "#e3b07a"))
    d.add(ellipse(160, 40, 14, 6, "#6ccf45", OUTLINE, 2), ellipse(192, 40, 12, 6, "#ff6b57", OUTLINE, 2))
    return d


def chef_body(w=140, h=120):
    d = Doc(w, h)
    d.add(rect(20, 14, 100, 104, 28, "#ffffff"))
    d.add(rect(2, 30, 30, 60, 15, "#ffffff"), rect(108, 30, 30, 60, 15, "#ffffff"))
    d.add(circle(17, 90, 12, "#f9d5b4"), circle(123, 90, 12, "#f9d5b4"))
    d.add(path("M56 14 L70 36 L84 14", None, "#e8483e", 6))
    for y in (48, 68, 88):
        d.add(circle(58, y, 4, "#c9c2b8", OUTLINE, 2), circle(82, y, 4, "#c9c2b8", OUTLINE, 2))
    return d


def chef_face(w=110, h=130):
    d = Doc(w, h)
    d.add(ellipse(55, 84, 40, 40, "#f9d5b4"))
    for x in (40, 70):
        d.add(ellipse(x, 80, 4.5, 6, "#3a2416", None), circle(x + 1.5, 78, 1.5, "#ffffff", None))
    d.add(path("M36 98 Q46 92 55 97 Q64 92 74 98 Q64 104 55 100 Q46 104 36 98 Z", "#5a3a22", OUTLINE, 2))
    d.add(path("M45 108 Q55 114 65 108", None, OUTLINE, 3.5))
    d.add(ellipse(30, 94, 6, 4, "#f59a8a", None, opacity=0.6), ellipse(80, 94, 6, 4, "#f59a8a", None, opacity=0.6))
    d.add(rect(20, 40, 70, 18, 5, "#ffffff"))
    d.add(path("M20 42 Q2 12 30 12 Q36 -6 55 4 Q74 -6 80 12 Q108 12 90 42 Z", "#ffffff"))
    return d


def board(w=200, h=80, label=False):
    d = Doc(w, h)
    if label:
        d.add(path("M10 8 L%d 8 L%d %d L%d %d L10 %d L22 %d Z" % (w - 10, w - 22, h / 2, w - 10, h - 8, h - 8, h / 2),
                   "#ffd23f"))
        return d
    d.add(rect(4, 4, w - 8, h - 8, 18, "#ffffff"))
    d.add(rect(12, 12, w - 24, h - 24, 12, None, "#d9d2c8", 3))
    return d


def tips_levelup(w=56, h=64):
    d = Doc(w, h)
    d.add(poly([(28, 4), (52, 30), (38, 30), (38, 60), (18, 60), (18, 30), (4, 30)], "#5fd35a"))
    d.add(line(28, 14, 14, 28, "#c9f59a", 3))
    return d


def counter(w=1080, h=150, colour="#c0803f"):
    d = Doc(w, h)
    d.add(rect(0, 40, w, h - 40, 0, d.grad(colour, darken(colour, 0.3)), OUTLINE, 4))
    d.add(rect(0, 14, w, 34, 10, lighten(colour, 0.35), OUTLINE, 4))
    for x in range(60, w, 180):
        d.add(line(x, 60, x, h - 10, darken(colour, 0.35), 3))
    return d


def seat(w=90, h=90, colour="#e8483e"):
    d = Doc(w, h)
    d.add(rect(40, 40, 10, 46, 3, "#9aa0ab"), rect(24, 80, 42, 8, 4, "#9aa0ab"))
    d.add(ellipse(45, 32, 38, 16, darken(colour, 0.15)), ellipse(45, 26, 38, 16, colour))
    d.add(path("M20 22 Q40 14 62 18", None, lighten(colour, 0.5), 3))
    return d


def background(colour, label, w=1080, h=1920):
    """The restaurant floor: checker tiles in the scene colour under a back wall with a window band."""
    d = Doc(w, h)
    a, b = lighten(colour, 0.72), lighten(colour, 0.55)
    d.add(rect(0, 0, w, h, 0, a, None))
    t = 120
    for yy in range(0, h, t):
        for xx in range(0, w, t):
            if ((xx // t) + (yy // t)) % 2 == 0:
                d.add(rect(xx, yy, t, t, 0, b, None))
    # back wall at the top with a striped awning
    d.add(rect(0, 0, w, 330, 0, d.grad(lighten(label, 0.35), label), None))
    for i, xx in enumerate(range(0, w, 90)):
        d.add(path("M%d 250 L%d 250 L%d 300 Q%d 320 %d 300 Z" % (xx, xx + 90, xx + 90, xx + 45, xx),
                   "#ffffff" if i % 2 == 0 else colour, OUTLINE, 3))
    for xx in (90, 420, 750):
        d.add(rect(xx, 60, 240, 160, 16, "#bfe7ff"), line(xx + 120, 60, xx + 120, 220, OUTLINE, 4))
        d.add(path("M%d 90 L%d 130" % (xx + 30, xx + 70), None, "#ffffff", 6))
    return d


def deco_flag(w=90, h=140):
    d = Doc(w, h)
    d.add(rect(8, 6, 8, 130, 4, "#9aa0ab"))
    d.add(rect(16, 12, 66, 16, 0, "#2a2a2a", OUTLINE, 3), rect(16, 28, 66, 16, 0, "#dd3333", OUTLINE, 3),
          rect(16, 44, 66, 16, 0, "#ffcc00", OUTLINE, 3))
    d.add(circle(12, 6, 6, "#ffd23f"))
    return d


def deco_plant(w=100, h=150):
    d = Doc(w, h)
    for a in (-40, -15, 10, 35):
        d.add(group(ellipse(0, -36, 16, 38, "#5fb84a"), 50, 92, rot=a))
    d.add(path("M20 92 L80 92 L72 146 L28 146 Z", "#d9773a"), rect(14, 86, 72, 14, 5, "#e8914f"))
    return d


def particle(kind, w=64, h=64):
    d = Doc(w, h)
    if kind == "Star":
        d.add(star(32, 34, 28, "#ffe45a", None))
        d.add(star(32, 34, 14, "#fffbe0", None))
    elif kind == "Circle":
        d.add(circle(32, 32, 28, "#ffffff", None, opacity=0.35), circle(32, 32, 18, "#ffffff", None, opacity=0.6),
              circle(32, 32, 10, "#ffffff", None))
    elif kind == "Spark":
        d.add(poly([(32, 2), (38, 26), (62, 32), (38, 38), (32, 62), (26, 38), (2, 32), (26, 26)], "#fff6b0", None))
    elif kind == "Coin":
        d.add(circle(32, 32, 26, "#ffc93a"), circle(32, 32, 17, "#ffe27a", "#d9952a", 3))
    elif kind == "Diamond":
        d.add(poly([(16, 22), (24, 10), (40, 10), (48, 22), (32, 54)], "#5ad0ff"),
              poly([(16, 22), (48, 22), (32, 54)], "#2fa8e8", OUTLINE, 2))
    elif kind == "Smoke":
        d.add(circle(24, 36, 16, "#ffffff", None, opacity=0.7), circle(40, 28, 18, "#ffffff", None, opacity=0.7))
    elif kind == "Confetti":
        for i, c in enumerate(["#ff5a5a", "#ffd23f", "#5ad0ff", "#7adf5a"]):
            d.add(group(rect(-6, -3, 12, 6, 1, c, None), 12 + i * 13, 16 + (i % 2) * 26, rot=i * 37))
    return d


def bubble(kind, w=150, h=130):
    d = Doc(w, h)
    d.add(path("M20 10 L130 10 Q144 10 144 24 L144 90 Q144 104 130 104 L88 104 L72 124 L64 104 L20 104 "
               "Q6 104 6 90 L6 24 Q6 10 20 10 Z", "#ffffff"))
    # The demand bubble stays empty: the customer puts one burger icon in it per wanted burger.
    if kind == "Finish":
        d.add(path("M46 58 L66 78 L106 36", None, "#3fbf4a", 14))
    elif kind == "Heart":
        d.add(path("M75 90 Q36 62 44 40 Q54 22 75 40 Q96 22 106 40 Q114 62 75 90 Z", "#ff5a7a"))
    elif kind == "Angry":
        d.add(rect(66, 22, 18, 50, 9, "#e8483e"), circle(75, 88, 9, "#e8483e"))
    return d


def splash_logo(w=640, h=420):
    d = Doc(w, h)
    d.add(ellipse(320, 220, 300, 190, "#fff1c8", None))
    d.add(burger_icon(d, 320, 200, 3.8))
    for x, y, r in ((90, 80, 22), (560, 90, 26), (110, 340, 18), (540, 330, 20)):
        d.add(star(x, y, r, "#ffd23f"))
    return d


def splash_background(w=1080, h=1920):
    d = Doc(w, h)
    d.add(rect(0, 0, w, h, 0, d.grad("#ffcf6a", "#f08a3a"), None))
    rnd = random.Random(7)
    for _ in range(14):
        d.add(circle(rnd.randint(0, w), rnd.randint(0, h), rnd.randint(30, 90), "#ffffff", None, opacity=0.15))
    return d


def restaurant_belts():
    """The restaurant's belts at the sizes the scene draws them (the renderer stretches a sprite, it does not
    tile it): the line belts, the top belts and the vertical belt."""
    return [
        ("Conveyor_Line", belt_horizontal(310, 80), (0.5, 0.5)),
        ("Conveyor_Top", belt_horizontal(540, 56), (0.5, 0.5)),
        ("Conveyor_Main", belt_vertical(90, 890), (0.5, 0.5)),
    ]


def make_all(scene_colours):
    names = ["one", "two", "three", "four", "five"]
    scene = [("S_image_%s_star" % n, star_row(i + 1), (0.5, 0.5)) for i, n in enumerate(names)]
    scene += [
        ("S_WorkTable", work_table(False), (0.5, 0.5)),
        ("S_WorkTableClosed_BG", work_table(True), (0.5, 0.5)),
        ("S_Chief_Body", chef_body(), (0.5, 0.5)),
        ("S_Chief_Face", chef_face(), (0.5, 0.5)),
        ("S_Board_BG", board(), (0.5, 0.5)),
        ("S_Board_Lable", board(120, 44, True), (0.5, 0.5)),
        ("S_Tips_LevelUp", tips_levelup(), (0.5, 0.5)),
        ("S_Seat", seat(), (0.5, 0.5)),
        ("S_Deco_Flag", deco_flag(), (0.5, 0.5)),
        ("S_Deco_Plant", deco_plant(), (0.5, 0.5)),
    ]
    for i in range(1, 9):
        colour, label = scene_colours.get(i, ("#f6b042", "#a0521d"))
        scene.append(("S_Background_%d" % i, background(colour, label), (0.5, 0.5)))
        scene.append(("S_Counter_%d" % i, counter(colour=mix(label, "#c0803f", 0.6)), (0.5, 0.5)))
    conveyor = [
        ("Conveyor_Horizontal", belt_horizontal(), (0.5, 0.5)),
        ("Conveyor_Vertical", belt_vertical(), (0.5, 0.5)),
        ("Conveyor_Table", belt_frame(), (0.5, 0.5)),
    ]
    particles = [("P_" + k, particle(k), (0.5, 0.5))
                 for k in ("Star", "Circle", "Spark", "Coin", "Diamond", "Smoke", "Confetti")]
    customer_ui = [("CU_Bubble_" + k, bubble(k), (0.5, 0.5)) for k in ("Demand", "Finish", "Heart", "Angry")]
    action = [("A_Splash_Logo", splash_logo(), (0.5, 0.5)), ("A_Splash_Background", splash_background(), (0.5, 0.5))]
    return {"Scene": scene, "Conveyor": conveyor, "Particle": particles, "CustomerUi": customer_ui,
            "Action": action}
