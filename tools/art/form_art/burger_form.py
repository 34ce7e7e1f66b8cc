"""Pictures of the burger dialog (atlas UI), each drawn at the size the dialog shows it: its panel and name
ribbon, the stage behind the burger with its halo and flash, the unlit star, the time icon, the arrow of the
next values, the rows of price and time, the material rows with their shade and value pill, the level-up,
no-coin and top-level buttons, and the star bar."""
import math

from svg import Doc, circle, darken, poly, rect
from ui_art import button, icon, panel, plate, sym_clock, sym_star, thin_bar, title_ribbon

ATLAS = "UI"

FRAME = (960, 1480)
STAGE = (880, 380)
MAT_ROW = (840, 70)
BUTTON = (440, 120)
BAR = (560, 36)


def clip(points, x0, y0, x1, y1):
    """The polygon cut to the rectangle (Sutherland-Hodgman), since the rasteriser has no clip paths."""
    edges = [(lambda p: p[0] >= x0, lambda a, b: (x0, a[1] + (b[1] - a[1]) * (x0 - a[0]) / (b[0] - a[0]))),
             (lambda p: p[0] <= x1, lambda a, b: (x1, a[1] + (b[1] - a[1]) * (x1 - a[0]) / (b[0] - a[0]))),
             (lambda p: p[1] >= y0, lambda a, b: (a[0] + (b[0] - a[0]) * (y0 - a[1]) / (b[1] - a[1]), y0)),
             (lambda p: p[1] <= y1, lambda a, b: (a[0] + (b[0] - a[0]) * (y1 - a[1]) / (b[1] - a[1]), y1))]
    for inside, cut in edges:
        out = []
        for i, b in enumerate(points):
            a = points[i - 1]
            if inside(b):
                if not inside(a):
                    out.append(cut(a, b))
                out.append(b)
            elif inside(a):
                out.append(cut(a, b))
        points = out
    return points


def stage(w, h):
    """A warm backdrop with soft rays from its middle, where the burger stands."""
    d = Doc(w, h)
    d.add(rect(4, 4, w - 8, h - 8, 30, d.grad("#ffeec4", "#ffcf7a"), darken("#ffcf7a", 0.3), 4))
    cx, cy = w / 2, h / 2
    for k in range(12):
        a0, a1 = math.radians(k * 30.0), math.radians(k * 30.0 + 12)
        ray = [(cx, cy), (cx + 900 * math.cos(a0), cy + 900 * math.sin(a0)),
               (cx + 900 * math.cos(a1), cy + 900 * math.sin(a1))]
        d.add(poly(clip(ray, 14, 14, w - 14, h - 14), "#ffffff", None, opacity=0.22))
    return d


def glow(size=320):
    d = Doc(size, size)
    for k in range(8, 0, -1):
        d.add(circle(size / 2, size / 2, size / 2 * k / 8, "#ffffff", None, opacity=0.16))
    return d


def arrow(size=64):
    d = Doc(size, size)
    d.add(poly([(10, 22), (34, 22), (34, 8), (58, 32), (34, 56), (34, 42), (10, 42)], d.grad("#9be86a", "#4fbf3a")))
    return d


def row(w=840, h=88):
    d = Doc(w, h)
    d.add(rect(3, 3, w - 6, h - 6, 22, "#fffaf0", "#e8d2b0", 3))
    return d


def material_row(w, h):
    d = Doc(w, h)
    d.add(rect(2, 4, w - 4, h - 5, 18, "#e2c59a", None))
    d.add(rect(2, 2, w - 4, h - 6, 18, d.grad("#ffffff", "#fff3dc"), "#d8b07a", 3))
    d.add(rect(62, 9, 136, h - 20, 12, "#ffe7b8", None))
    return d


def shade(w, h):
    d = Doc(w, h)
    d.add(rect(2, 2, w - 4, h - 6, 18, "#2a1a10", None, opacity=0.62))
    return d


def make():
    # Every picture takes the next number of one counter for its gradient ids; the counter is put back, so
    # the modules drawn after this one keep theirs (the ids only need to be unique inside one picture).
    first = Doc._docs
    w, h = FRAME
    out = [("U_Burger_Panel", panel(w, h)), ("U_Burger_Title", title_ribbon(720, 120)),
           ("U_Burger_Stage", stage(*STAGE)), ("U_Burger_Glow", glow()),
           ("U_Icon_Star_Off", icon(lambda d: sym_star(d, "#c4bdb4"))), ("U_Icon_Time", icon(sym_clock)),
           ("U_Burger_Arrow", arrow()), ("U_Burger_Row", row()), ("U_Mat_Row", material_row(*MAT_ROW)),
           ("U_Mat_Shade", shade(*MAT_ROW)), ("U_Mat_Value", plate("#5a3a22", 132, 40)),
           ("U_Burger_Button", button("#5fd35a", *BUTTON)), ("U_Burger_Button_Grey", button("#b8b0a6", *BUTTON)),
           ("U_Burger_Max", button("#ffc93a", *BUTTON)),
           ("U_Burger_Bar_BG", thin_bar("BG", *BAR)), ("U_Burger_Bar_Fill", thin_bar("Gold", *BAR))]
    Doc._docs = first
    return [(n, d, (0.5, 0.5)) for n, d in out]
