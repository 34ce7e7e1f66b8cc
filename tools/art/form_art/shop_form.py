"""Pictures of the shop (atlas UI), each drawn at the size the shop shows it: the frame and the tab page, the
tabs (white, tinted by the code), the item cards, their price and video buttons and the dark mask of a boost
that can not be bought, the section ribbon, and the big pictures of the items: the two managers, the income
boost, the free diamonds, the ladders' arrow, the small coin bag and the large coin chest, and the plates of a
manager's factor, of an owned manager, of a ladder at its top and of the boost that runs."""
from svg import Doc, circle, darken, ellipse, group, lighten, path, poly, rect, star
from ui_art import button, diamond_pack, icon, plate, sym_check, sym_clock, sym_coin, sym_lightning, sym_moon, sym_person

ATLAS = "UI"

FRAME = (1048, 1740)
PAGE = (1008, 1480)
TAB = (470, 112)
TAB_INNER = (430, 34)
LEVEL = (968, 300)
DIAMOND = (968, 440)
MANAGER = (968, 410)
HALF = (474, 330)
COIN = (474, 410)
PRICE = (270, 88)
VIDEO = (300, 96)
HEADER = (968, 72)
BADGE = (120, 60)
RUNNING = (320, 88)
PICTURE = 180


def frame(w, h, body="#fff3dc", edge="#f39a3a"):
    """The shop's panel: a thick orange frame with a drop shadow around a cream body."""
    d = Doc(w, h)
    d.add(rect(6, 16, w - 12, h - 20, 48, darken(edge, 0.4), None))
    d.add(rect(6, 6, w - 12, h - 20, 48, d.grad(lighten(edge, 0.2), edge)))
    d.add(rect(30, 30, w - 60, h - 66, 34, body, darken(edge, 0.25), 3))
    return d


def page(w, h):
    """The tab page below the tabs: a paler area with a sunken rim."""
    d = Doc(w, h)
    d.add(rect(2, 2, w - 4, h - 4, 26, "#f2dfc0", None))
    d.add(rect(6, 8, w - 12, h - 14, 22, "#fff9ee", "#e6cda6", 3))
    return d


def tab(w, h):
    """A tab, white so the code's colour shows: rounded at the top, a darker lip along its bottom."""
    d = Doc(w, h)
    r = 30
    outline = "M4 %d L4 %d Q4 4 %d 4 L%d 4 Q%d 4 %d %d L%d %d Z" % (h, r + 4, r + 4, w - r - 4, w - 4, w - 4, r + 4,
                                                                       w - 4, h)
    d.add(path(outline, "#ffffff", "#6a4a30", 4))
    d.add(rect(8, h - 18, w - 16, 14, 0, "#d8d8d8", None))
    return d


def tab_inner(w, h):
    """The tab's glossy band, white so the code's colour shows."""
    d = Doc(w, h)
    d.add(rect(2, 2, w - 4, h - 4, (h - 4) / 2, "#ffffff", None))
    return d


def card(w, h, body="#fffaf0", edge="#e8c48e", band=None):
    """An item card: a cream body with a soft rim and shadow, optionally a coloured glow along its left."""
    d = Doc(w, h)
    d.add(rect(4, 10, w - 8, h - 12, 28, darken(edge, 0.3), None))
    d.add(rect(4, 4, w - 8, h - 12, 28, body, darken(edge, 0.15), 4))
    if band is not None:
        d.add(rect(14, 14, 220, h - 32, 22, d.grad(lighten(band, 0.45), lighten(band, 0.15)), None))
    d.add(rect(24, 12, w - 48, 8, 4, "#ffffff", None, opacity=0.8))
    return d


def mask(w, h):
    """The shade over a boost that can not be bought while another runs."""
    d = Doc(w, h)
    d.add(rect(4, 4, w - 8, h - 12, 28, "#2a1c12", None, opacity=0.55))
    return d


def header(w, h, colour="#f39a3a"):
    """The ribbon above a section of the shop tab."""
    d = Doc(w, h)
    d.add(poly([(20, 8), (w - 20, 8), (w - 4, h / 2 + 2), (w - 20, h - 4), (20, h - 4), (4, h / 2 + 2)],
               darken(colour, 0.3), None))
    d.add(poly([(20, 4), (w - 20, 4), (w - 4, h / 2 - 2), (w - 20, h - 10), (20, h - 10), (4, h / 2 - 2)],
               d.grad(lighten(colour, 0.2), colour)))
    return d


def boost(size=PICTURE):
    """The income boost: a coin with a lightning bolt and an up arrow, on a golden disc."""
    d = icon(lambda doc: "", "#ffc93a", size=size)
    d.add(group(sym_coin(d), size * 0.42, size * 0.56, size / 112 * 0.95))
    d.add(group(sym_lightning(d), size * 0.7, size * 0.36, size / 112 * 0.7))
    return d


def arrow(w=120, h=96):
    d = Doc(w, h)
    d.add(poly([(8, 32), (60, 32), (60, 10), (112, 50), (60, 90), (60, 68), (8, 68)], "#3f9a33", None))
    d.add(poly([(8, 28), (60, 28), (60, 6), (112, 46), (60, 86), (60, 64), (8, 64)], d.grad("#8de06a", "#4fbf3a")))
    return d


def coin_bag(w=220, h=180):
    """The small pack: a sack of coins, a few spilled in front."""
    d = Doc(w, h)
    c = w / 2
    d.add(ellipse(c, h - 14, 86, 12, "#e0c28a", None, opacity=0.6))
    d.add(path("M%f %f Q%f %f %f %f Q%f %f %f %f Q%f %f %f %f Q%f %f %f %f Z" % (
        c - 30, 52, c - 86, 96, c - 62, h - 20, c, h - 6, c + 62, h - 20, c + 86, 96, c + 30, 52, c, 42, c - 30, 52),
        d.grad("#d9a35a", "#a8682e")))
    d.add(path("M%f 52 Q%f 22 %f 14 L%f 14 Q%f 22 %f 52 Z" % (c - 30, c - 40, c - 16, c + 16, c + 40, c + 30),
               "#c98a46"))
    d.add(rect(c - 36, 44, 72, 16, 8, "#7a4a22"))
    d.add(group(sym_coin(d), c, 112, 0.6))
    d.add(group(sym_coin(d), c - 80, h - 34, 0.42), group(sym_coin(d), c + 78, h - 30, 0.38))
    d.add(star(c + 56, 40, 10, "#fff7c2", None))
    return d


def coin_chest(w=220, h=180):
    """The large pack: an open chest heaped with coins."""
    d = Doc(w, h)
    d.add(ellipse(w / 2, h - 14, 96, 12, "#e0c28a", None, opacity=0.6))
    d.add(rect(26, 22, w - 52, 60, 18, d.grad("#b0602a", "#7a3a18")))
    for i in range(5):
        d.add(circle(48 + i * 31, 82 - (i % 2) * 10, 24, d.grad("#ffe27a", "#ffb81f"), "#d9952a", 3))
    d.add(rect(18, 80, w - 36, h - 100, 14, d.grad("#c0703a", "#8a4a1e")))
    d.add(rect(18, 80, w - 36, 18, 8, "#f2c14a", "#a8682e", 3))
    d.add(rect(w / 2 - 18, 96, 36, 40, 8, "#f2c14a", "#a8682e", 3))
    d.add(star(40, 30, 11, "#fff7c2", None), star(w - 36, 44, 9, "#fff7c2", None))
    return d


def scaled(picture, factor):
    """A picture of the UI atlas drawn larger, so the shop does not stretch a small raster."""
    d = Doc(round(picture.w * factor), round(picture.h * factor))
    d.defs.extend(picture.defs)
    d.add(group("".join(picture.body), 0, 0, factor))
    return d


def owned(w, h):
    """The plate over a manager's button once the manager is owned: gold, with a green check."""
    d = plate("#ffd04a", w, h)
    d.add(group(sym_check(d), w / 2, h / 2, 0.8))
    return d


def make():
    out = [("U_Shop_Frame", frame(*FRAME)), ("U_Shop_Page", page(*PAGE)), ("U_Shop_Tab", tab(*TAB)),
           ("U_Shop_Tab_Inner", tab_inner(*TAB_INNER)),
           ("U_Shop_Card", card(*LEVEL)),
           ("U_Shop_Card_Diamond", card(*DIAMOND, body="#f4fbff", edge="#9ccbe8", band="#4fb3e8")),
           ("U_Shop_Card_Lobby", card(*MANAGER, band="#5fd35a")), ("U_Shop_Card_Duty", card(*MANAGER, band="#7a6ae8")),
           ("U_Shop_Card_Half", card(*HALF)), ("U_Shop_Card_Coin", card(*COIN)), ("U_Shop_Mask", mask(*HALF)),
           ("U_Shop_Price", button("#5fd35a", *PRICE)), ("U_Shop_Price_Grey", button("#a8a098", *PRICE)),
           ("U_Shop_Video", button("#4f9be8", *VIDEO)), ("U_Shop_Header", header(*HEADER)),
           ("U_Shop_Lobby", icon(sym_person, "#5fd35a", size=PICTURE)),
           ("U_Shop_Duty", icon(sym_moon, "#7a6ae8", size=PICTURE)), ("U_Shop_Boost", boost()),
           ("U_Shop_Clock", icon(sym_clock, "#4f9be8", size=64)), ("U_Shop_Arrow", arrow()),
           ("U_Shop_Diamonds", scaled(diamond_pack(3), 1.5)), ("U_Shop_Badge", plate("#e8483e", *BADGE)),
           ("U_Shop_Owned", owned(*VIDEO)), ("U_Shop_Max", plate("#ffc93a", *PRICE)),
           ("U_Shop_Running", plate("#3a2416", *RUNNING, opacity=0.92)),
           ("U_Shop_Coins_Small", coin_bag()), ("U_Shop_Coins_Large", coin_chest())]
    return [(n, d, (0.5, 0.5)) for n, d in out]
