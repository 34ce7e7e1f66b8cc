"""Interface pictures (atlas UI; BossUI for the boss cards): coins, diamonds, icons, buttons, panels, bars,
task and achievement icons, ladders, scene cards and map markers. Icons are 112 x 112 pixels."""
from svg import (Doc, OUTLINE, circle, darken, digits_centered, ellipse, group, lighten, line, mix, path, poly,
                 rect, star)
from burger_art import burger_icon
import customer_art

S = 112  # icon size
C = S / 2


# ---- symbols drawn around (0, 0), about 80 pixels across ------------------------------------------------

def sym_coin(d):
    return (circle(0, 4, 36, "#d9952a") + circle(0, 0, 36, d.grad("#ffe27a", "#ffb81f")) +
            circle(0, 0, 25, "#ffd04a", "#d9952a", 3) + rect(-6, -15, 12, 30, 5, "#fff2b0", "#d9952a", 2.5))


def sym_diamond(d):
    return (poly([(-34, -10), (-18, -30), (18, -30), (34, -10), (0, 34)], d.grad("#9be8ff", "#2fa8e8")) +
            poly([(-34, -10), (34, -10), (0, 34)], "#41b8f0", OUTLINE, 3) +
            poly([(-18, -30), (-6, -10), (6, -10), (18, -30)], "#c9f3ff", OUTLINE, 2) +
            line(-20, -16, -8, -24, "#ffffff", 3))


def sym_burger(d, top="#f2aa4c"):
    return burger_icon(d, 0, 4, 0.95, top)


def sym_star(d, col="#ffd23f"):
    return star(0, 2, 36, col) + path("M-10 -8 L-4 -14", None, "#fff7c2", 4)


def sym_lightning(d):
    return poly([(8, -38), (-24, 6), (-2, 6), (-10, 38), (24, -8), (2, -8)], "#ffd23f")


def sym_person(d, col="#5a8fd8"):
    return (circle(0, -16, 16, "#f9d5b4") + path("M-28 34 Q-28 4 0 4 Q28 4 28 34 Z", col) +
            path("M-16 -24 Q0 -40 16 -24 Q10 -30 0 -30 Q-10 -30 -16 -24 Z", "#5a3a22", OUTLINE, 3))


def sym_crown(d):
    return customer_art.crown(0, 0, 1.25)


def sym_tag(d):
    return (path("M-30 -30 L6 -30 L34 -2 L-2 34 L-30 6 Z", "#7adf5a") + circle(-14, -14, 6, "#ffffff") +
            digits_centered("+", 6, 6, 20, "#ffffff"))


def sym_clock(d):
    return (circle(0, 2, 34, "#ffffff") + line(0, 2, 0, -18, OUTLINE, 5) + line(0, 2, 14, 10, OUTLINE, 5) +
            rect(-8, -44, 16, 10, 3, "#e8483e"))


def sym_up(d):
    return poly([(0, -36), (30, 0), (12, 0), (12, 34), (-12, 34), (-12, 0), (-30, 0)], "#5fd35a")


def sym_trophy(d, col="#ffd23f"):
    return (path("M-24 -30 L24 -30 Q24 8 0 12 Q-24 8 -24 -30 Z", col) +
            path("M-24 -22 Q-40 -22 -36 -6 Q-32 4 -18 2", None, OUTLINE, 5) +
            path("M24 -22 Q40 -22 36 -6 Q32 4 18 2", None, OUTLINE, 5) +
            rect(-6, 10, 12, 14, 2, darken(col, 0.15)) + rect(-20, 24, 40, 12, 4, darken(col, 0.25)) +
            path("M-12 -22 L-12 -4", None, lighten(col, 0.6), 4))


def sym_moon(d):
    return path("M10 -34 Q-30 -28 -28 4 Q-24 34 12 32 Q-12 20 -10 0 Q-8 -22 10 -34 Z", "#ffe27a") + \
        star(18, -12, 8, "#ffffff", OUTLINE, 2)


def sym_calendar(d):
    return (rect(-32, -26, 64, 60, 8, "#ffffff") + rect(-32, -26, 64, 18, 8, "#e8483e") +
            line(-16, -34, -16, -20, OUTLINE, 5) + line(16, -34, 16, -20, OUTLINE, 5) +
            path("M-14 12 L-4 22 L16 0", None, "#3fbf4a", 6))


def sym_card(d):
    return rect(-36, -24, 72, 48, 8, "#7a5ad8") + rect(-36, -14, 72, 10, 0, "#2a2a3a", None) + \
        rect(-26, 6, 24, 8, 3, "#ffd23f", None)


def sym_gift(d):
    return (rect(-30, -10, 60, 44, 5, "#e8483e") + rect(-34, -22, 68, 16, 5, "#ff6b5a") +
            rect(-6, -22, 12, 56, 0, "#ffd23f") + path("M0 -22 Q-26 -44 -20 -24 M0 -22 Q26 -44 20 -24", None,
                                                        "#ffd23f", 6))


def sym_hand(d):
    return (path("M-8 38 L-20 8 Q-24 -2 -14 0 L-8 10 L-8 -30 Q0 -38 6 -30 L6 -6 Q14 -12 20 -4 Q28 -8 32 2 "
                 "Q38 -2 40 8 L38 24 Q34 38 22 38 Z", "#ffffff"))


def sym_station(d):
    return (rect(-38, -8, 76, 40, 6, "#c2c8d2") + rect(-40, -18, 80, 14, 5, "#eef1f5") +
            customer_art.chef_hat(0, -38, "#ffffff").replace('stroke-width="4"', 'stroke-width="3"'))


def sym_flag(d):
    return (rect(-30, -36, 6, 72, 3, "#9aa0ab") + rect(-24, -30, 54, 14, 0, "#2a2a2a", OUTLINE, 3) +
            rect(-24, -16, 54, 14, 0, "#dd3333", OUTLINE, 3) + rect(-24, -2, 54, 14, 0, "#ffcc00", OUTLINE, 3))


def sym_map(d):
    return (poly([(-36, -26), (-12, -34), (12, -26), (36, -34), (36, 28), (12, 36), (-12, 28), (-36, 36)], "#f3e2b8") +
            path("M-12 -34 L-12 28 M12 -26 L12 36", None, "#c9b080", 3) +
            path("M-24 10 Q-6 -20 20 -6", None, "#e8483e", 4) + circle(20, -6, 6, "#e8483e"))


def sym_speed_x(d, n):
    return (circle(0, 0, 38, "#5a8fd8") + poly([(-22, -20), (0, 0), (-22, 20)], "#ffffff", None) +
            digits_centered("x" + str(n), 10, 0, 28, "#ffd23f"))


def sym_lock(d):
    return (path("M-16 -2 L-16 -18 Q-16 -34 0 -34 Q16 -34 16 -18 L16 -2", None, OUTLINE, 8) +
            path("M-16 -2 L-16 -18 Q-16 -34 0 -34 Q16 -34 16 -18 L16 -2", None, "#9aa0ab", 4) +
            rect(-26, -4, 52, 40, 8, "#ffd23f") + circle(0, 14, 6, OUTLINE, None))


def sym_check(d):
    return path("M-26 0 L-6 20 L28 -20", None, OUTLINE, 18) + path("M-26 0 L-6 20 L28 -20", None, "#5fd35a", 10)


def sym_cross(d):
    return (path("M-20 -20 L20 20 M20 -20 L-20 20", None, OUTLINE, 18) +
            path("M-20 -20 L20 20 M20 -20 L-20 20", None, "#ffffff", 10))


def sym_gear(d):
    import math
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 36 if i % 2 == 0 else 26
        for da in (-5, 5):
            b = a + math.radians(da)
            pts.append((r * math.cos(b), r * math.sin(b)))
    return poly(pts, "#c2c8d2") + circle(0, 0, 11, "#6b707c")


def sym_play(d):
    return rect(-36, -26, 72, 52, 12, "#e8483e") + poly([(-10, -14), (16, 0), (-10, 14)], "#ffffff", None)


def sym_sound(d, on=True):
    s = poly([(-30, -10), (-14, -10), (4, -28), (4, 28), (-14, 10), (-30, 10)], "#ffffff")
    if on:
        s += path("M14 -12 Q22 0 14 12 M22 -22 Q36 0 22 22", None, "#ffffff", 5)
    else:
        s += path("M14 -12 L34 12 M34 -12 L14 12", None, "#e8483e", 6)
    return s


def sym_music(d, on=True):
    s = (path("M-12 20 L-12 -26 L24 -34 L24 12", None, OUTLINE, 6) + circle(-20, 22, 10, "#ffffff") +
         circle(16, 14, 10, "#ffffff"))
    if not on:
        s += line(-32, -32, 32, 32, "#e8483e", 7)
    return s


def sym_globe(d):
    return (circle(0, 0, 34, "#5ad0ff") + path("M-20 -20 Q-6 -10 -16 4 Q-4 16 -10 30 M10 -32 Q24 -16 14 0 Q30 10 26 22",
                                                None, "#5fd35a", 8) + circle(0, 0, 34, None))


def sym_cart(d):
    return (path("M-38 -26 L-24 -26 L-14 16 L26 16 L34 -14 L-20 -14", "#ffd23f") + circle(-10, 28, 7, "#6b707c") +
            circle(22, 28, 7, "#6b707c"))


def sym_clipboard(d):
    return (rect(-28, -32, 56, 68, 8, "#e3b07a") + rect(-20, -22, 40, 52, 4, "#ffffff", OUTLINE, 3) +
            rect(-12, -38, 24, 12, 4, "#9aa0ab") + line(-12, -8, 12, -8, "#9aa0ab", 4) +
            line(-12, 4, 12, 4, "#9aa0ab", 4) + line(-12, 16, 4, 16, "#9aa0ab", 4))


def sym_chest(d, col, open_=False):
    band = darken(col, 0.3)
    if open_:
        return (rect(-38, -4, 76, 40, 6, col) + path("M-38 -4 L-30 -40 L30 -40 L38 -4 Z", lighten(col, 0.2)) +
                ellipse(0, -4, 30, 8, "#ffe27a", OUTLINE, 3) + star(0, -14, 10, "#fff7c2", OUTLINE, 2) +
                rect(-6, -4, 12, 40, 0, band, OUTLINE, 2))
    return (rect(-38, -4, 76, 40, 6, col) + path("M-38 -4 Q-38 -36 0 -36 Q38 -36 38 -4 Z", lighten(col, 0.2)) +
            rect(-6, -36, 12, 72, 0, band, OUTLINE, 2) + rect(-10, -10, 20, 16, 4, "#ffd23f", OUTLINE, 2.5))


# ---- icon frames ---------------------------------------------------------------------------------------

def icon(symbol, bg=None, ring=None, size=S):
    d = Doc(size, size)
    if bg:
        d.add(circle(size / 2, size / 2 + 3, size / 2 - 6, darken(bg, 0.25)))
        d.add(circle(size / 2, size / 2, size / 2 - 6, d.grad(lighten(bg, 0.2), bg), ring or OUTLINE, 4 if not ring else 6))
    s = symbol(d) if callable(symbol) else symbol
    d.add(group(s, size / 2, size / 2, size / S * (0.82 if bg else 1.0)))
    return d


def badge_with_number(symbol, n, bg, size=S):
    d = icon(symbol, bg, size=size)
    d.add(circle(size - 24, size - 24, 20, "#e8483e"))
    d.add(digits_centered(str(n), size - 24, size - 24, 18, "#ffffff"))
    return d


TIERS = ["#c98a4a", "#c9ced6", "#ffd23f", "#5ad0ff", "#c27aff", "#ff6b8a"]


def ladder_icon(kind, level):
    tier = TIERS[min((level - 1) // 2, len(TIERS) - 1)]
    d = Doc(S, S)
    d.add(path("M56 6 L100 22 L100 60 Q100 94 56 108 Q12 94 12 60 L12 22 Z", d.grad(lighten(tier, 0.3), tier)))
    if kind == "SuperBurger":
        d.add(group(burger_icon(d, 0, 0, 0.7, "#ffd25a"), 56, 52))
    else:
        d.add(group(customer_art.crown(0, 0, 1.0), 56, 46))
    d.add(rect(30, 78, 52, 24, 12, "#ffffff"))
    d.add(digits_centered(str(level), 56, 90, 14, "#e8483e"))
    return d


def trophy(i):
    col = ["#c98a4a", "#c9ced6", "#ffd23f", "#7ee0d0", "#5ad0ff", "#ff6b8a"][(i - 1) % 6]
    d = Doc(S, S)
    d.add(group(sym_trophy(d, col), C, C + 4, 1.2))
    for k in range(min(i, 6)):
        d.add(star(C - (min(i, 6) - 1) * 7 + k * 14, 12, 6, "#ffd23f", OUTLINE, 2))
    return d


ACH_SYMBOLS = {
    101: lambda d: sym_burger(d), 102: lambda d: sym_burger(d, "#ffd25a"), 103: lambda d: sym_burger(d, "#c8642a"),
    201: sym_coin, 202: sym_diamond, 203: lambda d: sym_speed_x(d, 5), 204: lambda d: sym_speed_x(d, 2),
    205: sym_moon, 206: sym_calendar, 207: sym_card, 208: sym_gift, 301: sym_lightning, 302: sym_hand,
    303: sym_up, 304: sym_station, 322: sym_flag, 323: lambda d: sym_trophy(d),
}


def achievement(aid, done):
    bg = "#ffc93a" if done else "#8fb0d8"
    if aid in ACH_SYMBOLS:
        sym, num = ACH_SYMBOLS[aid], None
    elif 104 <= aid <= 111:
        sym, num = (lambda d: sym_burger(d, "#ffd25a")), aid - 103
    elif 305 <= aid <= 312:
        sym, num = sym_map, aid - 304
    elif 313 <= aid <= 321:
        sym, num = sym_crown, aid - 312
    else:
        sym, num = sym_star, None
    d = icon(sym, bg, "#ffffff" if done else None)
    if num is not None:
        d.add(circle(S - 22, S - 22, 18, "#e8483e"), digits_centered(str(num), S - 22, S - 22, 16, "#ffffff"))
    if done:
        d.add(circle(24, S - 22, 18, "#5fd35a"), group(sym_check(d), 24, S - 22, 0.45))
    return d


def scene_badge(n, colour):
    d = Doc(80, 80)
    d.add(rect(4, 4, 72, 72, 18, d.grad(lighten(colour, 0.2), colour)))
    d.add(digits_centered(str(n), 40, 40, 34, "#ffffff"))
    return d


def scene_card(n, colour, label, w=480, h=260):
    d = Doc(w, h)
    d.add(rect(4, 4, w - 8, h - 8, 24, d.grad(lighten(colour, 0.45), colour)))
    # a little restaurant front with an awning in the scene colour
    d.add(rect(120, 90, 240, 140, 6, "#fff5e6"))
    for i, x in enumerate(range(110, 370, 52)):
        d.add(path("M%d 70 L%d 70 L%d 104 Q%d 118 %d 104 Z" % (x, x + 52, x + 52, x + 26, x),
                   "#ffffff" if i % 2 else label, OUTLINE, 3))
    d.add(rect(150, 130, 70, 60, 6, "#bfe7ff"), rect(260, 130, 70, 100, 6, darken(label, 0.1)))
    d.add(group(burger_icon(d, 0, 0, 0.9), 240, 40))
    d.add(circle(w - 50, h - 50, 32, "#ffffff"), digits_centered(str(n), w - 50, h - 50, 30, label))
    return d


def map_marker(kind, n, colour):
    d = Doc(S, S + 16)
    d.add(path("M56 124 L30 84 Q6 58 20 30 Q34 6 56 6 Q78 6 92 30 Q106 58 82 84 Z", colour))
    d.add(circle(56, 48, 34, "#ffffff"))
    if kind == "SuperBurger":
        d.add(group(burger_icon(d, 0, 0, 0.62, "#ffd25a"), 56, 50))
    elif kind == "Vip":
        d.add(group(customer_art.crown(0, 0, 0.9), 56, 48))
    else:
        d.add(group(customer_art.chef_hat(0, -10, "#ffffff") + line(-18, 22, -4, 28, OUTLINE, 5) +
                    line(18, 22, 4, 28, OUTLINE, 5), 56, 46, 0.8))
    d.add(circle(92, 96, 16, "#e8483e"), digits_centered(str(n), 92, 96, 14, "#ffffff"))
    return d


def diamond_pack(n):
    d = Doc(160, 128)
    d.add(ellipse(80, 100, 70, 18, "#c9eaff", None))
    for k in range(n + 1):
        x = 80 + (k - n / 2) * 26
        y = 72 - (k % 2) * 14
        d.add(group(sym_diamond(d), x, y, 0.6))
    return d


def button(colour, w=280, h=100):
    d = Doc(w, h)
    d.add(rect(4, 10, w - 8, h - 14, 30, darken(colour, 0.3)))
    d.add(rect(4, 4, w - 8, h - 14, 30, d.grad(lighten(colour, 0.25), colour)))
    d.add(rect(20, 12, w - 40, 14, 7, lighten(colour, 0.5), None, opacity=0.7))
    return d


def panel(w=640, h=480, colour="#fff5e0", frame="#f3a43a"):
    d = Doc(w, h)
    d.add(rect(4, 4, w - 8, h - 8, 36, frame))
    d.add(rect(20, 20, w - 40, h - 40, 26, colour, darken(frame, 0.2), 3))
    return d


def title_ribbon(w=520, h=110, colour="#e8483e"):
    d = Doc(w, h)
    d.add(poly([(4, 40), (60, 40), (60, 96), (36, 80), (4, 96)], darken(colour, 0.25)))
    d.add(poly([(w - 4, 40), (w - 60, 40), (w - 60, 96), (w - 36, 80), (w - 4, 96)], darken(colour, 0.25)))
    d.add(rect(40, 10, w - 80, 74, 14, d.grad(lighten(colour, 0.2), colour)))
    return d


def bar(fill=False, w=420, h=40):
    d = Doc(w, h)
    if fill:
        d.add(rect(2, 2, w - 4, h - 4, (h - 4) / 2, d.grad("#a8f07a", "#4fbf3a"), None))
        d.add(rect(12, 7, w - 24, 8, 4, "#e6ffd0", None, opacity=0.7))
    else:
        d.add(rect(2, 2, w - 4, h - 4, (h - 4) / 2, "#5a4a3e"))
    return d


def dot(colour, size=32):
    d = Doc(size, size)
    d.add(circle(size / 2, size / 2, size / 2 - 3, colour))
    return d


def square(colour, size=16):
    return Doc(size, size).add(rect(0, 0, size, size, 0, colour, None))


def top_bar(w=1080, h=150):
    d = Doc(w, h)
    d.add(rect(0, 0, w, h, 0, d.grad("#ffb74a", "#f08a3a"), None))
    d.add(line(0, h - 3, w, h - 3, OUTLINE, 6))
    return d


def pill(w=300, h=72):
    d = Doc(w, h)
    d.add(rect(4, 4, w - 8, h - 8, (h - 8) / 2, "#5a3a22", "#3a2416", 3, opacity=0.85))
    return d


def boss_card(picture, mode):
    """mode: '' the boss, 'Shade' a dark silhouette, 'Block' a silhouette behind a lock."""
    d = Doc(picture.w, picture.h)
    d.defs.extend(picture.defs)
    body = "".join(picture.body)
    if mode:
        body = _silhouette(body)
    d.add(body)
    if mode == "Block":
        d.add(group(sym_lock(d), picture.w / 2, picture.h / 2, 1.3))
    return d


def _silhouette(svg_text):
    import re
    svg_text = re.sub(r'fill="(?!none)[^"]*"', 'fill="#3a3350"', svg_text)
    return re.sub(r'stroke="[^"]*"', 'stroke="#2a2438"', svg_text)


def make_all(scene_colours, table_names):
    """table_names: sprite names the tables use (placed here when drawn by a rule below)."""
    out = []
    sc = lambda i: scene_colours.get(i, ("#f6b042", "#a0521d"))
    out.append(("U_Icon_Coin_1", icon(sym_coin)))
    out.append(("U_Icon_Diamond_1", icon(sym_diamond)))
    tools = {"U_Tool_QuickMaking": (sym_clock, "#5a8fd8"), "U_Tool_GoldenBurger": (lambda d: sym_burger(d, "#ffd25a"), "#ff9b2e"),
             "U_Tool_VipBurger": (sym_crown, "#c27aff"), "U_Tool_FastConveyor": (sym_lightning, "#3fbf4a")}
    for n, (s, bg) in tools.items():
        out.append((n, icon(s, bg)))
    for lv in range(1, 11):
        out.append(("U_SuperBurger_Level_%d" % lv, ladder_icon("SuperBurger", lv)))
        out.append(("U_Vip_Level_%d" % lv, ladder_icon("Vip", lv)))
    task_icons = {"T_Icon_Level": (sym_up, "#5fd35a"), "T_Icon_Price": (sym_coin, "#ff9b2e"),
                  "T_Icon_Customer": (lambda d: sym_person(d), "#5a8fd8"), "T_Icon_Speed": (sym_lightning, "#3fbf4a"),
                  "T_Icon_Burger": (lambda d: sym_burger(d), "#f6b042"), "T_Icon_Vip": (sym_crown, "#c27aff"),
                  "T_Icon_SuperBurger": (lambda d: sym_burger(d, "#ffd25a"), "#e8483e")}
    for n, (s, bg) in task_icons.items():
        out.append((n, icon(s, bg)))
    for i in range(1, 9):
        out.append(("T_Scene_%d" % i, scene_badge(i, sc(i)[1])))
        out.append(("S_Card_%d" % i, scene_card(i, *sc(i))))
    for i in range(1, 7):
        out.append(("A_Trophy_%d" % i, trophy(i)))
    for name in table_names:
        if name.startswith("A_Icon_"):
            p = name.split("_")
            out.append((name, achievement(int(p[2]), name.endswith("_Done"))))
        elif name.startswith("Map_"):
            p = name.split("_")
            out.append((name, map_marker(p[1], int(p[2]), sc(min(8, (int(p[2]) + 1) // (1 if p[1] != "Vip" else 1)))[0]
                                         if p[1] != "Vip" else "#c27aff")))
    for i in range(1, 5):
        out.append(("U_Diamond_Pack_%d" % i, diamond_pack(i)))
    # general widgets
    for n, col in (("Green", "#5fd35a"), ("Yellow", "#ffc93a"), ("Blue", "#4f9be8"), ("Red", "#e8483e"),
                   ("Grey", "#b8b0a6"), ("Purple", "#a77dd8")):
        out.append(("U_Button_" + n, button(col)))
        out.append(("U_Button_Small_" + n, button(col, 160, 80)))
    out += [("U_Panel", panel()), ("U_Panel_Inner", panel(560, 160, "#fffaf0", "#e8d2b0")),
            ("U_Panel_Title", title_ribbon()), ("U_Bar_BG", bar(False)), ("U_Bar_Fill", bar(True)),
            ("U_Top_Bar", top_bar()), ("U_Pill", pill()), ("U_Mask", square("#000000")),
            ("U_White", square("#ffffff")), ("U_Dot_Red", dot("#e8483e")), ("U_Dot_Green", dot("#5fd35a"))]
    icons = {"U_Icon_Star": sym_star, "U_Icon_Lock": sym_lock, "U_Icon_Check": sym_check,
             "U_Icon_Close": (sym_cross, "#e8483e"), "U_Icon_Setting": (sym_gear, "#5a8fd8"),
             "U_Icon_Ad": sym_play, "U_Icon_Speed": (lambda d: sym_speed_x(d, 2), None),
             "U_Icon_Speed_5": (lambda d: sym_speed_x(d, 5), None), "U_Icon_Task": sym_clipboard,
             "U_Icon_Achieve": sym_trophy, "U_Icon_Map": sym_map, "U_Icon_Shop": (sym_cart, "#e8483e"),
             "U_Icon_Gift": sym_gift, "U_Icon_Hand": sym_hand, "U_Icon_Up": sym_up,
             "U_Icon_Sound_On": (lambda d: sym_sound(d, True), "#4f9be8"),
             "U_Icon_Sound_Off": (lambda d: sym_sound(d, False), "#b8b0a6"),
             "U_Icon_Music_On": (lambda d: sym_music(d, True), "#4f9be8"),
             "U_Icon_Music_Off": (lambda d: sym_music(d, False), "#b8b0a6"),
             "U_Icon_Language": sym_globe, "U_Icon_Offline": sym_moon, "U_Icon_Burger": sym_burger,
             "U_Icon_Vip": sym_crown, "U_Icon_Customer": sym_person, "U_Icon_Level": (sym_up, "#5fd35a"),
             "U_Icon_Arrow_Left": (lambda d: poly([(18, -30), (-22, 0), (18, 30)], "#ffffff"), "#4f9be8"),
             "U_Icon_Arrow_Right": (lambda d: poly([(-18, -30), (22, 0), (-18, 30)], "#ffffff"), "#4f9be8")}
    for n, v in icons.items():
        s, bg = v if isinstance(v, tuple) else (v, None)
        out.append((n, icon(s, bg)))
    for n, col in (("Copper", "#c98a4a"), ("Silver", "#c9ced6"), ("Golden", "#ffd23f")):
        out.append(("U_Box_" + n, icon(lambda d, c=col: sym_chest(d, c))))
        out.append(("U_Box_%s_Open" % n, icon(lambda d, c=col: sym_chest(d, c, True))))
    return [(n, d, (0.5, 0.5)) for n, d in out]


def boss_cards(boss_pictures):
    """boss_pictures: (name, Doc) of the bosses; the final boss (…_Big) also gets a blocked card."""
    out = []
    for name, pic in boss_pictures:
        out.append(("UI" + name, boss_card(pic, ""), (0.5, 0.5)))
        out.append(("UI%s_Shade" % name, boss_card(pic, "Shade"), (0.5, 0.5)))
        if name.endswith("_Big"):
            out.append(("UI%s_Block" % name, boss_card(pic, "Block"), (0.5, 0.5)))
    return out


# ---- main screen: drawn at the sizes the screen shows them (images stretch, they do not slice) ------------

def sym_boss(d):
    return (circle(0, 8, 30, "#f9d5b4") + path("M-16 2 L-6 8 M16 2 L6 8", None, OUTLINE, 5) +
            path("M-10 24 Q0 16 10 24", None, OUTLINE, 4) + group(customer_art.crown(0, 0, 1.0), 0, -30))


def sym_income(d):
    return group(sym_coin(d), -8, 2, 0.8) + rect(2, 4, 40, 30, 10, "#e8483e") + digits_centered("x2", 22, 19, 18)


def sym_book(d):
    return (rect(-32, -30, 64, 64, 8, "#7a5ad8") + rect(-24, -22, 48, 48, 4, "#fff5e0", OUTLINE, 3) +
            star(0, 2, 14, "#ffd23f", OUTLINE, 2))


def sym_pause(d):
    return rect(-20, -26, 14, 52, 4, "#ffffff") + rect(6, -26, 14, 52, 4, "#ffffff")


def card(w, h, band, body="#fff8ea"):
    """A rounded card with a coloured title band across its top."""
    d = Doc(w, h)
    d.add(rect(4, 8, w - 8, h - 10, 26, darken(band, 0.35)))
    d.add(rect(4, 4, w - 8, h - 10, 26, body, darken(band, 0.35), 4))
    d.add(path("M8 56 L8 30 Q8 8 30 8 L%d 8 Q%d 8 %d 30 L%d 56 Z" % (w - 30, w - 8, w - 8, w - 8),
               d.grad(lighten(band, 0.2), band), None))
    d.add(rect(20, 14, w - 40, 8, 4, lighten(band, 0.55), None, opacity=0.6))
    return d


def top_panel(w=1080, h=150, colour="#f39a3a"):
    d = Doc(w, h)
    d.add(path("M0 0 L%d 0 L%d %d Q%d %d %d %d L40 %d Q0 %d 0 %d Z" % (
        w, w, h - 44, w, h - 4, w - 40, h - 4, h - 4, h - 4, h - 44), darken(colour, 0.35), None))
    d.add(path("M0 0 L%d 0 L%d %d Q%d %d %d %d L40 %d Q0 %d 0 %d Z" % (
        w, w, h - 50, w, h - 12, w - 40, h - 12, h - 12, h - 12, h - 50), d.grad(lighten(colour, 0.15), colour), None))
    d.add(rect(24, h - 30, w - 48, 6, 3, lighten(colour, 0.45), None, opacity=0.5))
    return d


def thin_bar(kind, w=300, h=26):
    d = Doc(w, h)
    r = (h - 4) / 2
    if kind == "BG":
        d.add(rect(2, 2, w - 4, h - 4, r, "#5a4a3e", "#3a2a20", 3))
    elif kind == "Glow":
        d.add(rect(2, 2, w - 4, h - 4, r, "#fff7c2", None))
    else:
        top, bottom = {"Fill": ("#a8f07a", "#4fbf3a"), "Red": ("#ff8a7a", "#d8372c"),
                       "Gold": ("#ffe27a", "#f2a81f")}[kind]
        d.add(rect(2, 2, w - 4, h - 4, r, d.grad(top, bottom), None))
        d.add(rect(10, 5, w - 20, h / 4, h / 8, "#ffffff", None, opacity=0.45))
    return d


def plate(colour, w, h, opacity=None):
    d = Doc(w, h)
    d.add(rect(3, 3, w - 6, h - 6, (h - 6) / 2, colour, darken(colour, 0.45), 3, opacity=opacity))
    return d


def ring(size=96, colour="#ffd23f"):
    d = Doc(size, size)
    d.add(circle(size / 2, size / 2, size / 2 - 7, None, colour, 10))
    return d


def door(left, w=540, h=1920):
    d = Doc(w, h)
    d.add(rect(0, 0, w, h, 0, d.grad("#8a96a6", "#5e6876", True), None))
    for y in range(60, h, 120):
        d.add(rect(24, y, w - 48, 84, 10, "#9aa6b6", "#4a5260", 3))
    edge = w - 14 if left else 0
    d.add(rect(edge, 0, 14, h, 0, "#3a4250", None))
    d.add(circle(w - 60 if left else 60, h / 2, 22, "#ffd23f"))
    return d


def main_screen():
    """Pictures of the main screen and its toast, in the order the generator of the forms names them."""
    out = [("U_Top_Panel", top_panel())]
    for n, col in (("Orange", "#f39a3a"), ("Blue", "#4f9be8"), ("Green", "#4fbf5a")):
        out.append(("U_Card_" + n, card(340, 250, col)))
    out.append(("U_Card_Locked", card(340, 250, "#9a928a", "#d8d2ca")))
    for kind in ("BG", "Fill", "Red", "Gold", "Glow"):
        out.append(("U_Bar_Thin_" + kind, thin_bar(kind)))
    out += [("U_Button_Buy", button("#5fd35a", 300, 68)), ("U_Button_LevelUp", button("#4fc23a", 280, 52)),
            ("U_Max_Plate", plate("#ffc93a", 300, 68)), ("U_Label_Plate", plate("#5a3a22", 146, 40, 0.9)),
            ("U_Pill_Small", plate("#5a3a22", 80, 36, 0.9)), ("U_Boost_Panel", plate("#5a3a22", 260, 86, 0.9)),
            ("U_Tip_Panel", plate("#3a2416", 760, 120, 0.88)), ("U_Ad_Ring", ring()),
            ("U_Ad_Bg", icon(lambda d: "", "#ffffff", size=80))]
    nav = {"U_Nav_Boss": (sym_boss, "#e8483e"), "U_Nav_Task": (sym_clipboard, "#8cc152"),
           "U_Nav_Income": (sym_income, "#4f9be8"), "U_Nav_Scene": (sym_map, "#4fb3e8"),
           "U_Nav_Shop": (sym_cart, "#f39a3a"), "U_Nav_Achievement": (sym_trophy, "#a77dd8"),
           "U_Nav_Collection": (sym_book, "#ffc93a"), "U_Manager_Lobby": (sym_person, "#5fd35a"),
           "U_Manager_Duty": (sym_moon, "#5a4ad8"), "U_Boost_Badge": (lambda d: "", "#ffc93a"),
           "U_Icon_Pause": (sym_pause, "#4f9be8")}
    for n, (s, bg) in nav.items():
        out.append((n, icon(s, bg)))
    out += [("U_Door_Left", door(True)), ("U_Door_Right", door(False)),
            ("U_Boss_Top", panel(1040, 220, "#fff5e0", "#e8483e")),
            ("U_Boss_Tools", panel(1040, 220, "#fff5e0", "#4f9be8"))]
    return [(n, d, (0.5, 0.5)) for n, d in out]
