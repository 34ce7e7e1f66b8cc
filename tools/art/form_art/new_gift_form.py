"""Pictures of the new-player gift dialog (atlas UI), drawn at the sizes the dialog shows them: the big gift box
over the rays, the two offer cards (diamonds, no advertisements), the plus between them, the crossed-out
advertisement and the buy button (the panel, rays, title ribbon and diamond pile are the reward dialogs' and the
shop's)."""
from svg import Doc, OUTLINE, circle, darken, ellipse, group, lighten, line, rect, star
from ui_art import button, sym_play

ATLAS = "UI"

BOX = (340, 300)
CARD = (270, 250)
PLUS = (84, 84)
NO_AD = (180, 180)
BUY = (420, 130)


def gift_box(w, h):
    """A red present with a golden ribbon and bow, on a soft shadow, with sparkles."""
    d = Doc(w, h)
    cx = w / 2
    d.add(ellipse(cx, h - 26, w / 2 - 40, 18, "#000000", None, opacity=0.18))
    # The box and its lid.
    d.add(rect(cx - 120, 120, 240, 150, 14, darken("#e8483e", 0.3)))
    d.add(rect(cx - 120, 112, 240, 150, 14, d.grad("#ff6b5a", "#d8352c")))
    d.add(rect(cx - 136, 84, 272, 56, 14, d.grad("#ff8a78", "#e8483e")))
    d.add(rect(cx - 120, 140, 240, 10, 0, "#000000", None, opacity=0.12))
    # The ribbon across the box and the lid.
    d.add(rect(cx - 22, 84, 44, 186, 0, d.grad("#ffe27a", "#f0b21f")))
    d.add(rect(cx - 14, 92, 8, 170, 4, "#fff4c2", None, opacity=0.6))
    # The bow: two loops and a knot.
    for side in (-1, 1):
        loop = ellipse(0, 0, 52, 28, d.grad("#ffe27a", "#f0b21f")) + ellipse(0, 0, 26, 11, "#d99a14", None)
        d.add(group(loop, cx + side * 46, 58, rot=side * -28))
    d.add(circle(cx, 80, 22, d.grad("#fff09a", "#f0b21f")))
    d.add(rect(cx - 108, 92, 50, 10, 5, "#ffffff", None, opacity=0.35))
    for x, y, r in ((cx - 150, 40, 14), (cx + 146, 56, 11), (cx + 120, 8 + 20, 8), (cx - 118, 200, 9)):
        d.add(star(x, y, r, "#fff7c2", None))
    return d


def card(w, h, colour):
    """An offer card: a pale body with a coloured rim and a shade at its foot."""
    d = Doc(w, h)
    d.add(rect(4, 12, w - 8, h - 16, 30, darken(colour, 0.35), None))
    d.add(rect(4, 4, w - 8, h - 16, 30, d.grad(lighten(colour, 0.35), colour)))
    d.add(rect(16, 16, w - 32, h - 40, 22, d.grad("#ffffff", "#eaf6ff"), darken(colour, 0.15), 3))
    return d


def plus(w, h):
    d = Doc(w, h)
    c = w / 2
    d.add(circle(c, c + 3, c - 4, darken("#4fc23a", 0.35), None))
    d.add(circle(c, c, c - 4, d.grad("#8de06a", "#4fbf3a")))
    d.add(rect(c - 24, c - 7, 48, 14, 5, "#ffffff", None))
    d.add(rect(c - 7, c - 24, 14, 48, 5, "#ffffff", None))
    return d


def no_ad(w, h):
    """The advertisement sign (a red play button) behind a red prohibition ring."""
    d = Doc(w, h)
    c = w / 2
    d.add(circle(c, c, c - 10, "#ffffff", None))
    d.add(group(sym_play(d), c, c, 1.35))
    r = c - 12
    d.add(circle(c, c, r, None, "#d8352c", 16))
    d.add(line(c - r * 0.7, c + r * 0.7, c + r * 0.7, c - r * 0.7, "#d8352c", 16))
    d.add(circle(c, c, r + 8, None, OUTLINE, 3))
    return d


def make():
    pictures = [
        ("U_Gift_Box", gift_box(*BOX)),
        ("U_Gift_Card_Diamond", card(*CARD, "#4f9be8")),
        ("U_Gift_Card_NoAd", card(*CARD, "#e8483e")),
        ("U_Gift_Plus", plus(*PLUS)),
        ("U_Gift_NoAd", no_ad(*NO_AD)),
        ("U_Gift_Buy", button("#4fc23a", *BUY)),
    ]
    return [(name, doc, (0.5, 0.5)) for name, doc in pictures]
