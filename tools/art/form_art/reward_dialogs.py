"""Pictures of the level-up and offline-earnings dialogs (atlas UI), drawn at the sizes the dialogs show them:
the two panels, the rays and the coin pile behind the reward, the reward's plate, the level pills and the arrow
between them, the night badge of the offline dialog, the title ribbon and the two wide buttons."""
import math

from svg import Doc, circle, darken, ellipse, group, lighten, path, poly, rect, star
from ui_art import button, plate, sym_burger, sym_coin, title_ribbon

ATLAS = "UI"


def panel(h, band_bottom, w=860, body="#fff5e0", frame="#f3a43a"):
    """The dialog's panel: a thick orange frame with a drop shadow around a cream body, and a paler band
    behind the content from below the title down to band_bottom (the buttons sit below it)."""
    d = Doc(w, h)
    d.add(rect(6, 14, w - 12, h - 18, 44, darken(frame, 0.35), None))
    d.add(rect(6, 6, w - 12, h - 18, 44, d.grad(lighten(frame, 0.2), frame)))
    d.add(rect(28, 28, w - 56, h - 62, 32, body, darken(frame, 0.2), 3))
    d.add(rect(44, 96, w - 88, band_bottom - 96, 24, "#fffaf0", "#f0dcbc", 3))
    return d


def rays(size=600, colour="#ffd23f"):
    """A sunburst: sixteen soft rays round a glow, clear towards the edges."""
    d = Doc(size, size)
    c = size / 2
    for k in range(16):
        a0 = math.radians(k * 22.5 - 5)
        a1 = math.radians(k * 22.5 + 5)
        d.add(poly([(c, c), (c + c * math.cos(a0), c + c * math.sin(a0)),
                    (c + c * math.cos(a1), c + c * math.sin(a1))], colour, None, opacity=0.35))
    for r, o in ((c * 0.62, 0.18), (c * 0.45, 0.25), (c * 0.3, 0.35)):
        d.add(circle(c, c, r, "#fff2a8", None, opacity=o))
    return d


def coin_pile(w=320, h=220):
    """Stacks of coins with a few loose ones in front."""
    d = Doc(w, h)
    d.add(ellipse(w / 2, h - 22, w / 2 - 16, 18, "#e0c28a", None, opacity=0.6))

    def stack(x, base, n):
        out = ""
        for i in range(n):
            y = base - i * 16
            out += ellipse(x, y + 6, 46, 16, "#d9952a")
            out += ellipse(x, y, 46, 16, d.grad("#ffe27a", "#ffb81f"))
        return out + ellipse(x, base - (n - 1) * 16, 30, 9, "#ffd04a", "#d9952a", 2.5)

    d.add(stack(88, h - 52, 6), stack(w - 88, h - 52, 5), stack(w / 2, h - 40, 8))
    d.add(group(sym_coin(d), 70, h - 44, 0.75), group(sym_coin(d), w - 66, h - 40, 0.7))
    d.add(star(w / 2 + 56, 40, 14, "#fff7c2", None), star(60, 70, 10, "#fff7c2", None))
    return d


def level_pill(colour, w, h):
    """A rounded plate for a level."""
    d = Doc(w, h)
    r = (h - 12) / 2
    d.add(rect(4, 10, w - 8, h - 14, r, darken(colour, 0.35)))
    d.add(rect(4, 4, w - 8, h - 14, r, d.grad(lighten(colour, 0.25), colour)))
    d.add(rect(24, 12, w - 48, 10, 5, lighten(colour, 0.55), None, opacity=0.6))
    return d


def arrow(w=110, h=90):
    d = Doc(w, h)
    d.add(poly([(6, 30), (56, 30), (56, 8), (104, 45), (56, 82), (56, 60), (6, 60)], "#3f9a33"))
    d.add(poly([(6, 26), (56, 26), (56, 4), (104, 41), (56, 78), (56, 56), (6, 56)], d.grad("#8de06a", "#4fbf3a")))
    return d


def night_badge(size=280):
    """The offline dialog's picture: a night sky in a round frame, a crescent moon, stars and a burger."""
    d = Doc(size, size)
    c = size / 2
    d.add(circle(c, c + 6, c - 8, "#2a2f6a"))
    d.add(circle(c, c, c - 8, d.grad("#4a58c8", "#1f2660"), "#ffffff", 8))
    # The crescent: the moon's left half-circle, closed by a flatter arc of a larger circle.
    mx, my, r = c - 20, c - 36, 60
    d.add(path("M%s %s A %s %s 0 0 0 %s %s A %s %s 0 0 1 %s %s Z" % (
        mx, my - r, r, r, mx, my + r, r * 1.3, r * 1.3, mx, my - r), "#ffe27a"))
    for x, y, r in ((c + 60, c - 70, 12), (c + 86, c - 20, 8), (c - 72, c + 52, 9), (c + 40, c + 6, 6)):
        d.add(star(x, y, r, "#fff7c2", None))
    d.add(ellipse(c, c + 88, 96, 26, "#1a1f50", None, opacity=0.6))
    d.add(group(sym_burger(d), c + 26, c + 64, 1.1))
    return d


def make():
    pictures = [
        ("U_Reward_Panel", panel(1000, 770)),
        ("U_Offline_Panel", panel(900, 670)),
        ("U_Reward_Rays", rays()),
        ("U_Coin_Pile", coin_pile()),
        ("U_Reward_Plate", plate("#5a3a22", 600, 116, 0.92)),
        ("U_Level_Pill_Old", level_pill("#7f8fa8", 250, 100)),
        ("U_Level_Pill_New", level_pill("#f3a43a", 270, 110)),
        ("U_Level_Arrow", arrow()),
        ("U_Offline_Night", night_badge()),
        ("U_Reward_Title", title_ribbon(640, 110)),
        ("U_Button_Video", button("#4fc23a", 380, 130)),
        ("U_Button_Take", button("#f39a3a", 340, 130)),
    ]
    return [(name, doc, (0.5, 0.5)) for name, doc in pictures]
