"""Pictures of the ad-earnings dialog (atlas UI), drawn at the sizes the dialog shows them: its panel, the
double-income picture (a coin pile in a sunburst with a red "x2" tag and a stopwatch), the bar of the time
left and the wide video button."""
import math

from form_art.reward_dialogs import coin_pile, panel
from svg import Doc, circle, digits_centered, group, line, poly, rect, star
from ui_art import button, sym_clock, thin_bar

ATLAS = "UI"

PICTURE = (420, 300)
BAR = (640, 44)
BUTTON = (480, 130)


def picture(w=PICTURE[0], h=PICTURE[1]):
    """Coins doubled for a while: the coin pile in a soft sunburst, a red "x2" tag above it on the right and a
    stopwatch at its left."""
    d = Doc(w, h)
    cx, cy = w / 2, h / 2
    for k in range(12):
        a0 = math.radians(k * 30 - 6)
        a1 = math.radians(k * 30 + 6)
        r = h / 2 - 4
        d.add(poly([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)),
                    (cx + r * math.cos(a1), cy + r * math.sin(a1))], "#ffd23f", None, opacity=0.3))
    for r, o in ((h * 0.42, 0.22), (h * 0.3, 0.3)):
        d.add(circle(cx, cy, r, "#fff2a8", None, opacity=o))
    pile = coin_pile()
    d.defs.extend(pile.defs)
    d.add(group("".join(pile.body), cx - pile.w * 0.45, h - pile.h * 0.9 - 8, 0.9))
    # The "x2" tag, tilted.
    tag = rect(-62, -40, 124, 80, 22, "#b8322a") + rect(-62, -46, 124, 80, 22, "#e8483e")
    tag += rect(-48, -38, 96, 12, 6, "#ff9a8a", None, opacity=0.7) + digits_centered("x2", 0, -6, 44)
    d.add(group(tag, w - 88, 70, 1.0, rot=12))
    d.add(group(sym_clock(d), 70, 92, 1.05))
    d.add(line(36, 70, 24, 62, "#ffffff", 5), line(104, 70, 116, 62, "#ffffff", 5))
    d.add(star(w - 40, h - 70, 12, "#fff7c2", None), star(40, h - 50, 9, "#fff7c2", None))
    return d


def make():
    pictures = [
        ("U_AdEarning_Panel", panel(940, 720)),
        ("U_AdEarning_Picture", picture()),
        ("U_AdEarning_Bar_BG", thin_bar("BG", *BAR)),
        ("U_AdEarning_Bar_Fill", thin_bar("Gold", *BAR)),
        ("U_AdEarning_Button", button("#4fc23a", *BUTTON)),
    ]
    return [(name, doc, (0.5, 0.5)) for name, doc in pictures]
