"""Pictures of the settings dialog (atlas UI), each drawn at the size the dialog shows it: its panel, the rows
of sound, music and language, the on and off switches, the language button's caption plate, the language list's
panel and one language row."""
from svg import Doc, OUTLINE, circle, darken, lighten, rect
from ui_art import button

ATLAS = "UI"

PANEL = (860, 660)
ROW = (740, 140)
SWITCH = (200, 84)
CHANGE = (210, 72)
LIST = (700, 548)
ITEM = (620, 96)


def dialog_panel(w, h, colour="#f3a43a", body="#fff5e0"):
    """A dialog's panel: a thick orange frame with a drop shadow round a cream body."""
    d = Doc(w, h)
    d.add(rect(6, 14, w - 12, h - 18, 44, darken(colour, 0.35), None))
    d.add(rect(6, 6, w - 12, h - 18, 44, d.grad(lighten(colour, 0.2), colour)))
    d.add(rect(28, 28, w - 56, h - 62, 32, body, darken(colour, 0.2), 3))
    return d


def row(w, h):
    d = Doc(w, h)
    d.add(rect(3, 7, w - 6, h - 8, 28, "#e9cfa2", None))
    d.add(rect(3, 3, w - 6, h - 8, 28, "#fffaf0", "#d9b88a", 3))
    return d


def switch(on, w, h):
    """A toggle: a green track with the knob at the right, or a grey one with the knob at the left."""
    colour = "#4fc23a" if on else "#a39a90"
    d = Doc(w, h)
    r = (h - 12) / 2
    d.add(rect(4, 10, w - 8, h - 14, r, darken(colour, 0.3)))
    d.add(rect(4, 4, w - 8, h - 14, r, d.grad(lighten(colour, 0.25), colour)))
    cx = w - 4 - r if on else 4 + r
    d.add(circle(cx, 4 + r, r - 6, "#ffffff", OUTLINE, 3))
    return d


def list_panel(w, h):
    d = Doc(w, h)
    d.add(rect(4, 12, w - 8, h - 14, 30, "#000000", None, opacity=0.25))
    d.add(rect(4, 4, w - 8, h - 14, 30, "#fffaf0", OUTLINE, 4))
    return d


def item(w, h):
    d = Doc(w, h)
    d.add(rect(3, 6, w - 6, h - 8, 24, "#e9cfa2", None))
    d.add(rect(3, 3, w - 6, h - 8, 24, d.grad("#ffffff", "#f6ead4"), "#d9b88a", 3))
    return d


def make():
    pictures = [
        ("U_Setting_Panel", dialog_panel(*PANEL)),
        ("U_Setting_Row", row(*ROW)),
        ("U_Setting_On", switch(True, *SWITCH)),
        ("U_Setting_Off", switch(False, *SWITCH)),
        ("U_Setting_Change", button("#4aa8e8", *CHANGE)),
        ("U_Setting_List", list_panel(*LIST)),
        ("U_Setting_Item", item(*ITEM)),
    ]
    return [(name, doc, (0.5, 0.5)) for name, doc in pictures]
