"""Pictures of the achievements dialog (atlas UI), each drawn at the size the dialog shows it: its three tabs
(white, tinted by the code), the row card, the icon's slot, the reward pill, and the three panels at a row's
right: the next level while it is locked (with a grey claim plate), the claimable level (golden, with a
green claim button) and the completed achievement. The frame and the tab page are the shop's."""
from svg import Doc, OUTLINE, circle, darken, lighten, rect, star
from ui_art import button
from form_art.shop_form import tab, tab_inner

ATLAS = "UI"

TAB = (316, 112)
TAB_INNER = (276, 34)
CARD = (968, 250)
SLOT = (150, 150)
PANEL = (300, 214)
CLAIM = (264, 76)
REWARD = (172, 58)


def card(w, h):
    """A row: a cream body with a soft rim and shadow, a pale band behind the icon."""
    d = Doc(w, h)
    d.add(rect(4, 10, w - 8, h - 12, 28, "#c99a62", None))
    d.add(rect(4, 4, w - 8, h - 12, 28, "#fffaf0", "#d8b27e", 4))
    d.add(rect(14, 14, 176, h - 32, 22, d.grad("#ffe9c2", "#ffd9a0"), None))
    d.add(rect(24, 12, w - 48, 8, 4, "#ffffff", None, opacity=0.8))
    return d


def slot(w, h):
    """The round frame the achievement's icon sits in."""
    d = Doc(w, h)
    d.add(circle(w / 2, h / 2 + 3, w / 2 - 4, "#c98a4a"))
    d.add(circle(w / 2, h / 2, w / 2 - 4, d.grad("#fff4d8", "#f3d29a"), OUTLINE, 4))
    return d


def reward_pill(w, h):
    d = Doc(w, h)
    d.add(rect(3, 3, w - 6, h - 6, (h - 6) / 2, "#5a3a22", "#3a2416", 3, opacity=0.85))
    return d


def locked_panel(w, h):
    """The next level while it is not reached: a pale grey-beige inset."""
    d = Doc(w, h)
    d.add(rect(3, 3, w - 6, h - 6, 24, "#efe6d8", "#cbbba4", 3))
    d.add(rect(14, 12, w - 28, 10, 5, "#ffffff", None, opacity=0.6))
    return d


def claim_panel(w, h):
    """The claimable level: a golden inset with a glow and sparkles."""
    d = Doc(w, h)
    d.add(rect(3, 3, w - 6, h - 6, 24, d.grad("#fff2b0", "#ffc93a"), "#e09a1a", 4))
    d.add(circle(62, 64, 54, "#fffbe0", None, opacity=0.75))
    d.add(star(24, 24, 9, "#ffffff", None), star(w - 22, 22, 7, "#ffffff", None),
          star(118, 112, 6, "#fffbe0", None))
    return d


def done_panel(w, h):
    """The completed achievement: a green inset with a ring of stars round the completed icon."""
    d = Doc(w, h)
    d.add(rect(3, 3, w - 6, h - 6, 24, d.grad("#e4f8cf", "#a8e07a"), "#5fa83a", 4))
    d.add(circle(w / 2, h / 2, 78, "#ffffff", None, opacity=0.55))
    for x, y, r in ((38, 40, 12), (w - 38, 40, 12), (34, h - 40, 9), (w - 34, h - 40, 9)):
        d.add(star(x, y, r, "#ffd23f", darken("#ffd23f", 0.3), 2))
    return d


def make():
    return [(n, d, (0.5, 0.5)) for n, d in (
        ("U_Achieve_Tab", tab(*TAB)), ("U_Achieve_Tab_Inner", tab_inner(*TAB_INNER)), ("U_Achieve_Card", card(*CARD)),
        ("U_Achieve_Slot", slot(*SLOT)), ("U_Achieve_Reward", reward_pill(*REWARD)),
        ("U_Achieve_Locked", locked_panel(*PANEL)), ("U_Achieve_Claimable", claim_panel(*PANEL)),
        ("U_Achieve_Done", done_panel(*PANEL)), ("U_Achieve_Claim", button("#5fd35a", *CLAIM)),
        ("U_Achieve_Claim_Grey", button(lighten("#a8a098", 0.1), *CLAIM)))]
