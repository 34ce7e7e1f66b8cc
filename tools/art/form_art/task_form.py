"""Pictures of the tasks dialog (atlas UI), each drawn at the size the dialog shows it: the task row's card, the
round slot behind the task's picture, the chain's label plate (white, tinted by the code), the reward's pill,
the claim button, the progress bar's track and fill, and the clipboard with a tick shown when every task is
done. The dialog's frame and page are the scene-switching dialog's."""
from svg import Doc, OUTLINE, circle, darken, group, lighten, path, rect
from ui_art import button, sym_check, sym_clipboard

ATLAS = "UI"

CARD = (968, 280)
SLOT = 200
LABEL = (236, 52)
REWARD = (236, 64)
BUTTON = (236, 96)
BAR = (420, 44)
DONE = 240


def card(w, h):
    """The row's card: a warm white face with a drop shadow and a pale band along its left side for the icon."""
    d = Doc(w, h)
    d.add(rect(4, 12, w - 8, h - 14, 30, "#000000", None, opacity=0.2))
    d.add(rect(4, 4, w - 8, h - 14, 30, d.grad("#fffdf6", "#fbefd8"), OUTLINE, 4))
    d.add(rect(16, 16, 232, h - 38, 22, "#f6e3c0", None))
    d.add(rect(30, 12, w - 60, 10, 5, "#ffffff", None, opacity=0.6))
    return d


def icon_slot(size=SLOT):
    d = Doc(size, size)
    c = size / 2
    d.add(circle(c, c + 5, c - 8, "#d9b88a", None))
    d.add(circle(c, c, c - 8, d.grad("#ffffff", "#f2e2c4"), "#c9a77a", 4))
    return d


def label(w, h):
    """A white plate with a glossy top, to be tinted in the chain's colour."""
    d = Doc(w, h)
    r = (h - 8) / 2
    d.add(rect(3, 7, w - 6, h - 8, r, "#000000", None, opacity=0.22))
    d.add(rect(3, 3, w - 6, h - 8, r, d.grad("#ffffff", "#dadada"), OUTLINE, 3))
    d.add(rect(14, 8, w - 28, (h - 8) * 0.26, r * 0.5, "#ffffff", None, opacity=0.4))
    return d


def reward_pill(w, h):
    d = Doc(w, h)
    d.add(rect(4, 4, w - 8, h - 8, (h - 8) / 2, "#5a3a22", "#3a2416", 3, opacity=0.88))
    return d


def bar(fill, w, h):
    d = Doc(w, h)
    r = (h - 4) / 2
    if fill:
        d.add(rect(2, 2, w - 4, h - 4, r, d.grad("#ffe27a", "#f2a81f"), None))
        d.add(rect(14, 7, w - 28, h / 5, h / 10, "#ffffff", None, opacity=0.5))
    else:
        d.add(rect(2, 2, w - 4, h - 4, r, "#6a5444", "#3a2a20", 3))
        d.add(rect(8, h - 12, w - 16, 6, 3, "#846a56", None, opacity=0.6))
    return d


def done(size=DONE):
    """Every task claimed: the clipboard with a green tick on a round badge."""
    d = Doc(size, size)
    c = size / 2
    d.add(circle(c, c + 6, c - 10, darken("#8fd06a", 0.35), None))
    d.add(circle(c, c, c - 10, d.grad(lighten("#8fd06a", 0.25), "#5fb63f"), OUTLINE, 5))
    d.add(group(sym_clipboard(d), c - 6, c + 2, 1.75))
    d.add(circle(c + 52, c + 48, 36, "#ffffff", OUTLINE, 4))
    d.add(group(sym_check(d), c + 52, c + 48, 0.75))
    d.add(path("M%d %d Q%d %d %d %d" % (c - 70, c - 40, c - 60, c - 76, c - 20, c - 86), None, "#ffffff", 8,
               opacity=0.5))
    return d


def make():
    pictures = [
        ("U_Task_Card", card(*CARD)),
        ("U_Task_Icon_Slot", icon_slot()),
        ("U_Task_Label", label(*LABEL)),
        ("U_Task_Reward", reward_pill(*REWARD)),
        ("U_Task_Button", button("#4fc23a", *BUTTON)),
        ("U_Task_Bar_BG", bar(False, *BAR)),
        ("U_Task_Bar_Fill", bar(True, *BAR)),
        ("U_Task_Done", done()),
    ]
    return [(name, doc, (0.5, 0.5)) for name, doc in pictures]
