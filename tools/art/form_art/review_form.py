"""Pictures of the review dialog (atlas UI), drawn at the size the dialog shows them: its panel, the plate
behind the stars and the submit button (the stars are the UI atlas's lit and unlit stars)."""
from svg import Doc, rect
from ui_art import button

from form_art.setting_form import dialog_panel

ATLAS = "UI"

PANEL = (860, 680)
STARS = (760, 180)
SUBMIT = (400, 120)


def star_plate(w, h):
    d = Doc(w, h)
    d.add(rect(3, 7, w - 6, h - 8, 40, "#e9cfa2", None))
    d.add(rect(3, 3, w - 6, h - 8, 40, "#fffaf0", "#d9b88a", 3))
    return d


def make():
    pictures = [
        ("U_Review_Panel", dialog_panel(*PANEL)),
        ("U_Review_Stars", star_plate(*STARS)),
        ("U_Review_Submit", button("#4fc23a", *SUBMIT)),
    ]
    return [(name, doc, (0.5, 0.5)) for name, doc in pictures]
