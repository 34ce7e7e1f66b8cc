"""Pictures of the boss dialogs, the pause dialog, the boss introduction and the boss album (atlas BossUI, beside
the boss cards), each drawn at the size its dialog shows it: the boss dialog's normal and victory panels with
their ribbons, the stage behind the boss with its pedestal, the defeat stamp, the progress markers (a regular
boss, the final boss; open and beaten), the rewards' plate and tiles, the start, claim and cooldown plates and
the "all beaten" plate; the pause panel; the introduction's name plate and glow; the album's frame, scene cards,
picture slots and name plates; and the discs over the boss panel's tools (cooldown, none left)."""
import math

import svg
from svg import circle, darken, ellipse, group, lighten, path, poly, rect, star
from ui_art import sym_check, sym_crown, sym_lock

ATLAS = "BossUI"

PANEL = (900, 1220)
RIBBON = (660, 120)
STAGE = (820, 500)
TABLE = (320, 96)
STAMP = (560, 180)
MARKER = 64
FINAL_MARKER = 84
REWARDS = (820, 250)
TILE = (176, 170)
ACTION = (440, 130)
WAIT = (560, 130)
CLEAR = (820, 170)
PAUSE = (760, 640)
SHOW_PLATE = (780, 150)
SHOW_GLOW = 900
ALBUM = (980, 1640)
ALBUM_CARD = (900, 480)
ALBUM_SLOT_BIG = (224, 356)
ALBUM_SLOT = (180, 300)
NAME_PLATE = (264, 58)
TOOL = 112


_made = 0


def Doc(w, h):
    """A picture whose gradient ids are this module's own, so that drawing it does not renumber the pictures
    of the modules drawn after it (make() puts the shared counter back)."""
    global _made
    d = svg.Doc(w, h)
    _made += 1
    d._tag = "bd%d" % _made
    return d


def frame_panel(w, h, edge, body="#fff5e0", inner="#fffaf0"):
    """A dialog panel: a thick frame with a drop shadow around a cream body."""
    d = Doc(w, h)
    d.add(rect(6, 16, w - 12, h - 22, 48, darken(edge, 0.4), None))
    d.add(rect(6, 6, w - 12, h - 22, 48, d.grad(lighten(edge, 0.25), edge)))
    d.add(rect(30, 30, w - 60, h - 68, 34, body, darken(edge, 0.25), 3))
    d.add(rect(46, 46, w - 92, 16, 8, inner, None, opacity=0.8))
    return d


def victory_panel(w, h):
    """The victory frame: gold, with small stars along its rim."""
    d = frame_panel(w, h, "#f5b71f", body="#fff6d6")
    for k, (x, y) in enumerate([(60, 200), (w - 60, 260), (60, h - 300), (w - 60, h - 220), (w / 2, h - 34)]):
        d.add(star(x, y, 16 if k % 2 else 12, "#fff7c2", None))
    return d


def ribbon(w, h, colour):
    """The title ribbon across a panel's top edge, its tails folded behind."""
    d = Doc(w, h)
    d.add(poly([(4, 44), (70, 44), (70, h - 10), (42, h - 26), (4, h - 10)], darken(colour, 0.3)))
    d.add(poly([(w - 4, 44), (w - 70, 44), (w - 70, h - 10), (w - 42, h - 26), (w - 4, h - 10)], darken(colour, 0.3)))
    d.add(rect(44, 12, w - 88, h - 36, 16, darken(colour, 0.35), None))
    d.add(rect(44, 8, w - 88, h - 38, 16, d.grad(lighten(colour, 0.2), colour)))
    d.add(rect(64, 16, w - 128, 10, 5, lighten(colour, 0.5), None, opacity=0.6))
    return d


def stage(w, h):
    """The boss's stage: a dark curtain with a spotlight on the floor."""
    d = Doc(w, h)
    d.add(rect(3, 3, w - 6, h - 6, 30, d.grad("#4b2f6e", "#2a1b40"), "#24163a", 4))
    for k in range(7):
        x = 40 + k * (w - 80) / 6
        d.add(path("M%.0f 10 Q%.0f %.0f %.0f %d" % (x, x + 18, h * 0.45, x, h - 120), None, "#5c3d85", 10,
                   opacity=0.55))
    d.add(poly([(w / 2 - 90, 6), (w / 2 + 90, 6), (w / 2 + 270, h - 60), (w / 2 - 270, h - 60)], "#fff3c4", None,
               opacity=0.16))
    d.add(ellipse(w / 2, h - 64, 300, 46, "#fff3c4", None, opacity=0.28))
    d.add(rect(3, h - 40, w - 6, 37, 20, "#1d1230", None, opacity=0.6))
    return d


def table(w, h):
    """The pedestal a regular boss stands on."""
    d = Doc(w, h)
    d.add(ellipse(w / 2, h - 30, w / 2 - 8, 24, "#8a4a22"))
    d.add(rect(12, 26, w - 24, h - 56, 10, d.grad("#d98a44", "#a85a26")))
    d.add(ellipse(w / 2, 28, w / 2 - 12, 22, d.grad("#ffd08a", "#e8a050")))
    return d


def stamp(w, h):
    """The defeat stamp: a red plate tilted across the boss, with a double rim."""
    d = Doc(w, h)
    body = (rect(30, 34, w - 60, h - 68, 22, "#b8241c", None) +
            rect(24, 26, w - 48, h - 64, 22, d.grad("#ff6a52", "#d8372c"), "#ffffff", 6) +
            rect(40, 40, w - 80, h - 92, 14, None, "#ffd9d2", 3))
    d.add(group(body, 0, 0, 1.0, -6, w / 2, h / 2))
    return d


def marker(size, final, done):
    """A progress marker: a regular boss's disc (its number is a label on it) or the final boss's crowned disc;
    green with a check once beaten."""
    d = Doc(size, size)
    c = size / 2
    if done:
        d.add(circle(c, c + 3, c - 4, "#2f8a2a"))
        d.add(circle(c, c, c - 4, d.grad("#8de06a", "#3fae32"), "#ffffff", 4))
        d.add(group(sym_check(d), c, c + 2, size / 150))
    else:
        d.add(circle(c, c + 3, c - 4, "#5a3a22"))
        top, bottom = ("#ffcf5a", "#e8902a") if final else ("#fff5e0", "#e6cfa8")
        d.add(circle(c, c, c - 4, d.grad(top, bottom), "#5b3219", 4))
    if final and not done:
        d.add(group(sym_crown(d), c, c + 4, size / 150))
    return d


def rewards_plate(w, h):
    d = Doc(w, h)
    d.add(rect(3, 3, w - 6, h - 6, 28, "#f6e4c4", "#e0c496", 3))
    return d


def tile(w, h):
    """A reward's tile: a raised cream square."""
    d = Doc(w, h)
    d.add(rect(6, 12, w - 12, h - 16, 24, "#d3ad77", None))
    d.add(rect(6, 6, w - 12, h - 16, 24, d.grad("#fffdf6", "#fbe9c8"), "#d8b88a", 3))
    return d


def wide_button(w, h, colour):
    d = Doc(w, h)
    d.add(rect(4, 12, w - 8, h - 16, 40, darken(colour, 0.35)))
    d.add(rect(4, 4, w - 8, h - 16, 40, d.grad(lighten(colour, 0.25), colour)))
    d.add(rect(26, 14, w - 52, 16, 8, lighten(colour, 0.55), None, opacity=0.7))
    return d


def dark_plate(w, h, colour="#4a3426"):
    d = Doc(w, h)
    d.add(rect(4, 10, w - 8, h - 14, 36, darken(colour, 0.4), None))
    d.add(rect(4, 4, w - 8, h - 14, 36, colour, darken(colour, 0.45), 3))
    return d


def soft_plate(w, h, colour="#fff0cc", edge="#e8c27a"):
    d = Doc(w, h)
    d.add(rect(3, 3, w - 6, h - 6, 26, colour, edge, 4))
    return d


def glow(size):
    """A red-orange glow that fades towards its edge, behind the introduced boss."""
    d = Doc(size, size)
    c = size / 2
    for k in range(10, 0, -1):
        d.add(circle(c, c, c * k / 10, "#ff7a2a", None, opacity=0.07))
    for k in range(12):
        a0 = math.radians(k * 30 - 6)
        a1 = math.radians(k * 30 + 6)
        d.add(poly([(c, c), (c + c * math.cos(a0), c + c * math.sin(a0)), (c + c * math.cos(a1), c + c * math.sin(a1))],
                   "#ffd23f", None, opacity=0.12))
    return d


def album_card(w, h, colour="#f3a43a"):
    """One scene's card in the album: a coloured header band over a cream body."""
    d = Doc(w, h)
    d.add(rect(4, 10, w - 8, h - 12, 30, darken(colour, 0.4), None))
    d.add(rect(4, 4, w - 8, h - 12, 30, "#fff8ea", darken(colour, 0.35), 4))
    d.add(path("M8 74 L8 34 Q8 8 34 8 L%d 8 Q%d 8 %d 34 L%d 74 Z" % (w - 34, w - 8, w - 8, w - 8),
               d.grad(lighten(colour, 0.2), colour), None))
    d.add(rect(26, 16, w - 52, 10, 5, lighten(colour, 0.55), None, opacity=0.6))
    return d


def slot(w, h):
    """An empty picture slot: a sunken rounded frame."""
    d = Doc(w, h)
    d.add(rect(3, 3, w - 6, h - 6, 22, "#efdcc0", "#d6b98e", 3))
    d.add(ellipse(w / 2, h - 34, w / 2 - 20, 14, "#dcc29c", None))
    return d


def name_plate(w, h, blocked):
    d = Doc(w, h)
    colour = "#7a6a5e" if blocked else "#e8483e"
    d.add(rect(3, 8, w - 6, h - 10, (h - 10) / 2, darken(colour, 0.35), None))
    d.add(rect(3, 3, w - 6, h - 10, (h - 10) / 2, d.grad(lighten(colour, 0.2), colour), darken(colour, 0.4), 3))
    if blocked:
        d.add(group(sym_lock(d), 30, h / 2 - 2, 0.32))
    return d


def disc(size, colour, opacity):
    """A plain disc over a tool's round button: its cooldown (filled round by the code) or its none-left mask."""
    d = Doc(size, size)
    d.add(circle(size / 2, size / 2, size / 2 - 2, colour, None, opacity=opacity))
    return d


def make():
    shared = svg.Doc._docs
    out = [
        ("B_Panel", frame_panel(*PANEL, "#f39a3a")),
        ("B_Panel_Win", victory_panel(*PANEL)),
        ("B_Ribbon", ribbon(*RIBBON, "#c0392b")),
        ("B_Ribbon_Win", ribbon(*RIBBON, "#3fae32")),
        ("B_Stage", stage(*STAGE)),
        ("B_Table", table(*TABLE)),
        ("B_Lose_Stamp", stamp(*STAMP)),
        ("B_Marker_Open", marker(MARKER, False, False)),
        ("B_Marker_Done", marker(MARKER, False, True)),
        ("B_Marker_Final_Open", marker(FINAL_MARKER, True, False)),
        ("B_Marker_Final_Done", marker(FINAL_MARKER, True, True)),
        ("B_Rewards", rewards_plate(*REWARDS)),
        ("B_Reward_Tile", tile(*TILE)),
        ("B_Button_Start", wide_button(*ACTION, "#4fbf3a")),
        ("B_Button_Claim", wide_button(*ACTION, "#f5a623")),
        ("B_Wait_Plate", dark_plate(*WAIT)),
        ("B_Clear_Plate", soft_plate(*CLEAR)),
        ("B_Pause_Panel", frame_panel(*PAUSE, "#5a8fd8", body="#f4f8ff", inner="#ffffff")),
        ("B_Button_Resume", wide_button(300, 120, "#4fbf3a")),
        ("B_Button_Quit", wide_button(300, 120, "#e8483e")),
        ("B_Show_Plate", dark_plate(*SHOW_PLATE, "#6a1f1a")),
        ("B_Show_Glow", glow(SHOW_GLOW)),
        ("B_Album_Frame", frame_panel(*ALBUM, "#8a5ad8", body="#f6efff", inner="#ffffff")),
        ("B_Album_Slot_Big", slot(*ALBUM_SLOT_BIG)),
        ("B_Album_Slot", slot(*ALBUM_SLOT)),
        ("B_Name_Plate", name_plate(*NAME_PLATE, False)),
        ("B_Name_Block", name_plate(*NAME_PLATE, True)),
        ("B_Tool_Cooldown", disc(TOOL, "#1a1020", 0.7)),
        ("B_Tool_None", disc(TOOL, "#6a6a6a", 0.65)),
    ]
    for n, colour in enumerate(["#f39a3a", "#e8483e", "#4f9be8", "#3fae32", "#a77dd8", "#e0a020", "#38b2ac",
                                "#d8568f"], start=1):
        out.append(("B_Album_Card_%d" % n, album_card(*ALBUM_CARD, colour)))
    svg.Doc._docs = shared
    return [(name, doc, (0.5, 0.5)) for name, doc in out]
