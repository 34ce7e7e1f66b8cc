"""Pictures of the scene-switching dialog (atlas UI), each drawn at the size the dialog shows it: the frame and
its page, the card with its white shading and label plates (the code tints them in the scene's colours), the
picture's frame, the progress panel with its count pills, box slots and marker slots and the unknown marker,
the lock shade over the picture and the lock panel, the current-scene ribbon and the three unlock buttons."""
from svg import Doc, OUTLINE, circle, darken, group, lighten, path, rect
from ui_art import button, sym_station

ATLAS = "UI"

FRAME = (1048, 1740)
PAGE = (1008, 1580)
CARD = (968, 430)
PICTURE = (488, 268)
NAME = (488, 110)
PANEL = (424, 390)
HEADER = (424, 64)
BUTTON = (376, 96)


def frame(w, h, colour="#f3a43a", body="#fff5e0"):
    """The dialog's frame: a thick orange border with a drop shadow round a cream body."""
    d = Doc(w, h)
    d.add(rect(6, 14, w - 12, h - 18, 48, darken(colour, 0.35), None))
    d.add(rect(6, 6, w - 12, h - 18, 48, d.grad(lighten(colour, 0.2), colour)))
    d.add(rect(26, 26, w - 52, h - 58, 34, body, darken(colour, 0.2), 3))
    return d


def page(w, h):
    """The inset the list scrolls in."""
    d = Doc(w, h)
    d.add(rect(3, 3, w - 6, h - 6, 28, "#f2ddb8", "#d9b88a", 3))
    d.add(rect(10, 10, w - 20, 16, 8, "#e6cc9f", None, opacity=0.7))
    return d


def card(w, h):
    """The card's outline and drop shadow; its face is the shading drawn over it."""
    d = Doc(w, h)
    d.add(rect(4, 12, w - 8, h - 14, 34, "#000000", None, opacity=0.22))
    d.add(rect(4, 4, w - 8, h - 14, 34, "#ffffff", OUTLINE, 5))
    return d


def shading(w, h):
    """The card's face in white, lighter at the top, to be tinted in the scene's colour."""
    d = Doc(w, h)
    d.add(rect(8, 8, w - 16, h - 22, 30, d.grad("#ffffff", "#dcdcdc"), None))
    d.add(rect(26, 14, w - 52, 10, 5, "#ffffff", None, opacity=0.5))
    return d


def picture_frame(w, h):
    d = Doc(w, h)
    d.add(rect(2, 2, w - 4, h - 4, 26, "#ffffff", OUTLINE, 4))
    return d


def label_plate(w, h, radius):
    """A white plate with a glossy top, to be tinted in the scene's label colour."""
    d = Doc(w, h)
    d.add(rect(3, 7, w - 6, h - 8, radius, "#000000", None, opacity=0.25))
    d.add(rect(3, 3, w - 6, h - 8, radius, d.grad("#ffffff", "#d8d8d8"), OUTLINE, 3))
    d.add(rect(16, 8, w - 32, (h - 8) * 0.28, radius * 0.5, "#ffffff", None, opacity=0.35))
    return d


def progress_panel(w, h):
    d = Doc(w, h)
    d.add(rect(3, 3, w - 6, h - 6, 24, "#fff8ea", darken("#f0dcbc", 0.2), 3))
    d.add(rect(14, 272, w - 28, h - 284, 18, "#f6e6c8", None))
    return d


def count_pill(w=196, h=60):
    d = Doc(w, h)
    d.add(rect(3, 3, w - 6, h - 6, (h - 6) / 2, "#5a3a22", "#3a2416", 3, opacity=0.88))
    return d


def box_slot(size=120):
    d = Doc(size, size)
    d.add(circle(size / 2, size / 2 + 4, size / 2 - 8, "#e9cfa2", None))
    d.add(circle(size / 2, size / 2, size / 2 - 8, "#f9ead0", "#d9b88a", 3))
    return d


def marker_slot(size=96):
    d = Doc(size, size)
    d.add(circle(size / 2, size / 2, size / 2 - 4, "#ffffff", "#c9a77a", 4))
    return d


def unknown(size=80):
    """A marker not met yet: a grey disc with a question mark."""
    d = Doc(size, size)
    c = size / 2
    d.add(circle(c, c, c - 4, "#d6d1ca", "#a59c90", 3))
    q = "M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f" % (
        c - 12, c - 8, c - 12, c - 22, c, c - 22, c + 13, c - 22, c + 12, c - 9, c + 11, c - 1, c, c + 3, c, c + 8)
    d.add(path(q, None, "#ffffff", 8))
    d.add(circle(c, c + 19, 4.5, "#ffffff", None))
    return d


def lock_shade(w, h):
    d = Doc(w, h)
    d.add(rect(4, 4, w - 8, h - 8, 24, "#2a1a10", None, opacity=0.62))
    return d


def lock_panel(w, h):
    """The panel over the progress of a locked scene: a pale grey face under a grey header."""
    d = Doc(w, h)
    d.add(rect(3, 3, w - 6, h - 6, 24, d.grad("#f1ebe2", "#ddd3c6"), "#9c8f80", 3))
    d.add(path("M3 64 L3 27 Q3 3 27 3 L%d 3 Q%d 3 %d 27 L%d 64 Z" % (w - 27, w - 3, w - 3, w - 3), "#8e8478",
               "#6e655b", 3))
    return d


def current_ribbon(w=220, h=64):
    d = Doc(w, h)
    d.add(path("M4 8 L%d 8 L%d %d L%d %d L4 %d Z" % (w - 4, w - 22, h / 2 + 4, w - 4, h - 4, h - 4),
               darken("#4fbf3a", 0.3), None))
    d.add(path("M4 4 L%d 4 L%d %d L%d %d L4 %d Z" % (w - 4, w - 22, h / 2, w - 4, h - 8, h - 8),
               d.grad("#8fe06a", "#3fa832"), OUTLINE, 3))
    return d


def station_icon(size=72):
    d = Doc(size, size)
    d.add(group(sym_station(d), size / 2, size / 2 + 6, size / 112 * 1.1))
    return d


def make():
    pictures = [
        ("U_Scene_Frame", frame(*FRAME)),
        ("U_Scene_Page", page(*PAGE)),
        ("U_Scene_Card", card(*CARD)),
        ("U_Scene_Shading", shading(*CARD)),
        ("U_Scene_Picture_Frame", picture_frame(*PICTURE)),
        ("U_Scene_Label", label_plate(*NAME, 24)),
        ("U_Scene_Header", label_plate(*HEADER, 20)),
        ("U_Scene_Panel", progress_panel(*PANEL)),
        ("U_Scene_Count", count_pill()),
        ("U_Scene_Box_Slot", box_slot()),
        ("U_Scene_Slot", marker_slot()),
        ("U_Scene_Unknown", unknown()),
        ("U_Scene_Lock_Shade", lock_shade(*PICTURE)),
        ("U_Scene_Lock_Panel", lock_panel(*PANEL)),
        ("U_Scene_Current", current_ribbon()),
        ("U_Scene_Station", station_icon()),
        ("U_Scene_Button_Coin", button("#4fc23a", *BUTTON)),
        ("U_Scene_Button_Diamond", button("#4aa8e8", *BUTTON)),
        ("U_Scene_Button_Video", button("#f39a3a", *BUTTON)),
    ]
    return [(name, doc, (0.5, 0.5)) for name, doc in pictures]
