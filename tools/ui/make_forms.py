"""Generates the form templates of the interface and the reward effects.

Writes:

  assets/Game/UI/UIForms/GameForm.prefab             the main screen: top bar, upgrade lines, navigation, side
                                                     widgets (ad offer, boosts, managers, collection), the boss
                                                     panel with its tools and the door transition (both hidden)
  assets/Game/UI/UIForms/TipMessageForm.prefab       the toast
  assets/Game/Entities/Effect/P_GetReward_Coin.prefab, P_GetReward_Diamond.prefab
                                                     reward particles pulled to an icon (ParMove on the root)

The design canvas is 1080 x 1920 (y from the top in this file). The restaurant fills the screen, so the interface
keeps to the top 150 pixels (over the back wall, above the customers' demand bubbles), the bottom 450 (the floor
below the last station row) and the floor gaps between the station rows at the screen's edges. Every object
name, path, field reference and tween id the game's code looks up is listed in README.md. Each label's text
(a dictionary key, or sample values of a label the code fills in) is measured in all seven languages in the
fonts the window draws with; a text that does not fit its rectangle stops the generator.
"""
import json
import os
import sys
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import text_fit  # noqa: E402

GAME = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Game"))
FORMS = os.path.join(GAME, "UI", "UIForms")
EFFECTS = os.path.join(GAME, "Entities", "Effect")
LOCALIZATION = os.path.join(GAME, "Localization")
ATLASES = os.path.join(GAME, "SpriteAtlas")

W, H = 1080, 1920
TOP_H = 150
BOTTOM_H = 450

WHITE = "#FFFFFF"
DARK = "#5A3418"
GOLD = "#FFE27A"
# Tints of a button's image by state: a disabled button is dimmed and greyer.
BUTTON_COLORS = {"normalColor": [1, 1, 1, 1], "pressedColor": [0.82, 0.82, 0.82, 1],
                 "disabledColor": [0.55, 0.55, 0.55, 0.9]}


# ---- nodes, rectangles and references -------------------------------------------------------------------

class Ref:
    """A reference to a node of the template being built; written as its path once the tree is complete."""

    def __init__(self, target):
        self.target = target


def node(name, rect=None, components=None, children=None, active=True, scale=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    if scale is not None:
        n["transform"] = {"scale": scale}
    if rect is not None:
        n["rectTransform"] = rect
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def _num(v):
    v = round(v, 3)
    return int(v) if v == int(v) else v


def box(x, y, w, h, parent, anchor=(0.5, 1.0), pivot=(0.5, 0.5)):
    """The rectangle whose top-left corner is (x, y) pixels from the parent's top-left corner (y down), anchored
    at a point of the parent (fractions, y up): the layout keeps its distance to that point on other screens."""
    pw, ph = parent
    px = x + pivot[0] * w
    py = (ph - y - h) + pivot[1] * h
    r = {"anchorMin": list(anchor), "anchorMax": list(anchor), "sizeDelta": [_num(w), _num(h)],
         "anchoredPosition": [_num(px - anchor[0] * pw), _num(py - anchor[1] * ph)]}
    if pivot != (0.5, 0.5):
        r["pivot"] = list(pivot)
    return r


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def band(edge, height):
    """Full width at the top or the bottom of the parent, `height` tall."""
    y = 1 if edge == "top" else 0
    return {"anchorMin": [0, y], "anchorMax": [1, y], "pivot": [0.5, y], "sizeDelta": [0, height]}


def centre(w, h, dx=0, dy=0):
    return {"sizeDelta": [w, h], "anchoredPosition": [dx, dy]}


def resolve(root):
    """Replaces every Ref in the tree by {"ref": path from the root}. Sibling names are unique, so every path
    names one object."""
    paths = {}

    def walk(n, path):
        paths[id(n)] = path
        names = [c["name"] for c in n.get("children", [])]
        if len(names) != len(set(names)):
            raise SystemExit("'%s' has two children of one name: %s" % (path or n["name"], names))
        for c in n.get("children", []):
            walk(c, c["name"] if not path else path + "/" + c["name"])

    walk(root, "")

    def fix(v):
        if isinstance(v, Ref):
            if id(v.target) not in paths:
                raise SystemExit("reference to '%s', which is not in the template" % v.target["name"])
            return {"ref": paths[id(v.target)]}
        if isinstance(v, dict):
            return {k: fix(x) for k, x in v.items()}
        if isinstance(v, list):
            return [fix(x) for x in v]
        return v

    return fix(root)


# ---- components -----------------------------------------------------------------------------------------

def image(sprite=None, color=None, raycast=None, filled=None):
    f = {}
    if sprite:
        f["sprite"] = "UI/" + sprite
    if color is not None:
        f["color"] = color
    if raycast is not None:
        f["raycastTarget"] = raycast
    if filled:
        f["type"] = "Filled"
        f["fillMethod"] = filled
        f["fillAmount"] = 1
    return {"type": "engine.Image", "fields": f}


def tween(tid, prop, to, duration, frm=None, delay=0.0, ease="OutQuad", loops=None, yoyo=False, auto=False):
    f = {"id": tid, "property": prop, "to": to, "duration": duration, "ease": ease}
    if frm is not None:
        f["from"] = frm
    if delay:
        f["delay"] = delay
    if loops is not None:
        f["loops"] = loops
    if yoyo:
        f["loopType"] = "Yoyo"
    if auto:
        f["autoPlay"] = True
    return {"type": "engine.Tween", "fields": f}


def button(target):
    return {"type": "engine.Button", "fields": {"colors": dict(BUTTON_COLORS), "targetGraphic": Ref(target)}}


def slider(fill):
    return {"type": "engine.Slider", "fields": {"interactable": False, "value": 0, "fillRect": Ref(fill)}}


def form_components(logic, fields):
    return [{"type": "engine.Canvas"}, {"type": "engine.CanvasGroup"}, {"type": "engine.GraphicRaycaster"},
            {"type": logic, "fields": fields}]


# ---- labels and their fit -------------------------------------------------------------------------------

FITS = []   # (label name, key, fixed text, samples, font size, width, height, wrap)


class Samples:
    """What the code writes into a label: literal texts, or a dictionary key whose placeholders are filled."""

    def __init__(self, *texts, key=None, values=None):
        self.texts = texts
        self.key = key
        self.values = values or []


def text(name, rect_, size, key=None, literal="", colour=WHITE, align="MiddleCenter", wrap=False, samples=None,
         extent=None, children=None, active=True):
    """A label showing a dictionary key's text (the form localizes it when it opens) or a fixed text; `samples`
    are what the code writes into it later. `extent` is the label's size when its rectangle stretches."""
    f = {"text": key or literal, "fontSize": size, "color": colour, "alignment": align,
         "horizontalOverflow": "Wrap" if wrap else "Overflow", "raycastTarget": False}
    width, height = extent or rect_["sizeDelta"]
    FITS.append((name, key, literal, samples, size, width, height, wrap))
    return node(name, rect_, [{"type": "engine.Text", "fields": f}], children, active=active)


def load_dictionaries():
    out = {}
    for language in sorted(os.listdir(LOCALIZATION)):
        path = os.path.join(LOCALIZATION, language, "Dictionaries", "Default.xml")
        if not os.path.exists(path):
            continue
        strings = {}
        for d in ElementTree.parse(path).getroot():
            for s in d:
                strings[s.get("Key")] = s.get("Value").replace("\\n", "\n")
        out[language] = strings
    return out


def fill_placeholders(template, values):
    for placeholder, value in values:
        template = template.replace(placeholder, value)
    return template


def check_fits(dictionaries):
    """Every label's texts in every language, measured; returns the list of those that do not fit."""
    measurer = text_fit.Measurer()
    if not measurer.available:
        print("fonts not installed: the label widths are not checked")
        return []
    problems = []
    tightest = []
    for name, key, literal, samples, size, width, height, wrap in FITS:
        for language, strings in dictionaries.items():
            texts = [strings.get(key, key)] if key else [literal] if literal else []
            if samples is not None:
                texts += list(samples.texts)
                if samples.key is not None:
                    texts += [fill_placeholders(strings.get(samples.key, samples.key), v) for v in samples.values]
            for t in texts:
                lines, line_height = measurer.lines(language, t, size, width if wrap else 0)
                widest = max(w for _, w in lines)
                tall = line_height * len(lines)
                tightest.append((widest / width, name, language, t))
                if widest > width + 0.5 or tall > height + size * 0.5:
                    problems.append("%s (%s): '%s' is %.0f x %.0f, the label %.0f x %.0f" %
                                    (name, language, t.replace("\n", " / "), widest, tall, width, height))
    tightest.sort(reverse=True)
    print("tightest labels: " + "; ".join("%s %s %.0f%%" % (n, lang, 100 * r) for r, n, lang, _ in tightest[:5]))
    return problems


# ---- shared widgets (the dialogs follow the same pattern: one function per form, these pieces) ----------

def icon_button(name, sprite, rect_, label_key=None, label_size=22, label_width=None, label_samples=None,
                children=None):
    """A button drawn by one image, with an optional label on a plate across its bottom edge."""
    w, h = rect_["sizeDelta"]
    kids = list(children or [])
    if label_key is not None or label_samples is not None:
        lw = label_width or w
        kids.append(node("Image_Label", centre(lw, 52, 0, -h / 2 + 6), [image("U_Label_Plate", raycast=False)], [
            text("Text", stretch(), label_size, key=label_key, wrap=True, samples=label_samples,
                 extent=(lw - 8, 52)),
        ]))
    n = node(name, rect_, [image(sprite)], kids)
    n["components"].append(button(n))
    return n


def labelled_button(name, sprite, rect_, label_node, icon=None):
    """A wide button: an optional icon at its left end and a label."""
    kids = []
    if icon is not None:
        kids.append(icon)
    kids.append(label_node)
    n = node(name, rect_, [image(sprite)], kids)
    n["components"].append(button(n))
    return n


def progress_bar(name, rect_, fill_sprite="U_Bar_Thin_Fill", children=None):
    """A slider shown as a bar: background, fill (moved by the slider) and optional overlays."""
    fill = node("Fill", stretch(), [image(fill_sprite, raycast=False)])
    n = node(name, rect_, None, [
        node("Background", stretch(), [image("U_Bar_Thin_BG", raycast=False)]),
        node("Fill Area", stretch(), None, [fill]),
    ] + list(children or []))
    n["components"] = [slider(fill)]
    return n


def badge():
    """The red dot on a button that has something new, at its top-right corner; hidden."""
    return node("Image_Tips", {"anchorMin": [1, 1], "anchorMax": [1, 1], "sizeDelta": [40, 40],
                               "anchoredPosition": [-14, -14]}, [image("U_Dot_Red", raycast=False)], active=False)


def dialog_shadow():
    """The dimmed backdrop of a dialog; "Shadow_In" fades it in, "Shadow_Out" out (the dialog closes then)."""
    return node("Shadow", stretch(), [
        image("U_Mask", color=[0, 0, 0, 0.6]),
        tween("Shadow_In", "Alpha", 0.6, 0.2, frm=0),
        tween("Shadow_Out", "Alpha", 0, 0.2, frm=0.6),
    ])


def dialog_frame(w, h, title_key, children):
    """The dialog's panel with its title ribbon and close button; "Frame_Out" shrinks it away."""
    return node("Frame", centre(w, h), [
        image("U_Panel"),
        tween("Frame_In", "Scale", [1, 1, 1], 0.25, frm=[0.7, 0.7, 1], ease="OutBack"),
        tween("Frame_Out", "Scale", [0.7, 0.7, 1], 0.2, frm=[1, 1, 1], ease="InBack"),
    ], [dialog_title(title_key, w), close_button()] + list(children))


def dialog_title(key, frame_w):
    w = min(520, frame_w - 40)
    return node("Image_Title", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [w, 110],
                                "anchoredPosition": [0, 0]}, [image("U_Panel_Title", raycast=False)], [
        text("Text_Title", centre(w - 120, 64, 0, 8), 40, key=key),
    ])


def close_button():
    n = node("CloseButton", {"anchorMin": [1, 1], "anchorMax": [1, 1], "sizeDelta": [96, 96],
                             "anchoredPosition": [-20, -20]}, [image("U_Icon_Close")])
    n["components"].append(button(n))
    return n


# ---- the main screen ------------------------------------------------------------------------------------

SCREEN = (W, H)
MID = (0.5, 0.5)
CARD = (340, 250)
LINES = [
    # key, container, title, level, icon, text 1 (size), text 2, slider, button, cost, card, zoom tween, hand
    ("price", "PriceButtonCont", "UpgradePriceText", "Upgrade_Price", "PriceLevelText", "U_Icon_Coin_1",
     ("BurgerPriceFactorText", 40, Samples("x1.0", "x12.5")),
     ("GoldenBurgerFactorText", 24, Samples(key="Upgrade_Golden", values=[[("{[Int]}", "10")], [("{[Int]}", "52")]])),
     "GoldenFactorSlider", "PriceUpgradeButton", "PriceUpgradePriceText", "U_Card_Orange", "Burger_Guide_Zoom",
     "Hand1"),
    ("speed", "SpeedButtonCont", "UpgradeSpeedText", "Upgrade_Speed", "SpeedLevelText", "U_Icon_Speed",
     ("SpeedFactorText", 40, Samples("x1.0", "x3.0")),
     ("SpacingFactorText", 24, Samples(key="Upgrade_Spacing", values=[[("{[Int]}", "10")], [("{[Int]}", "100")]])),
     "SpacingSlider", "SpeedUpgradeButton", "SpeedUpgradePriceText", "U_Card_Blue", "Speed_Guide_Zoom", "Hand2"),
    ("customer", "CustomerButtonCont", "UpgradeCustomerText", "Upgrade_Customer", "CustomerLevelText",
     "U_Icon_Customer",
     ("CustomerFrequencyText", 24, Samples(key="Upgrade_Customer_Min",
                                           values=[[("{[Decimal]}", "4")], [("{[Decimal]}", "21.4")]])),
     ("MaxCustomerText", 24, Samples(key="Upgrade_Seat", values=[[("{[Int]}", "6")]])),
     "CustomerUpgradeSlider", "CustomerButton", "CustomerUpgradePrice", "U_Card_Green", "Customer_Guide_Zoom",
     "Hand3"),
]
COST_SAMPLES = Samples("800", "999.99ab")


def upgrade_line(spec, x, refs):
    (_, cont_name, title_name, title_key, level_name, icon_sprite, (t1_name, t1_size, t1_samples),
     (t2_name, t2_size, t2_samples), slider_name, button_name, cost_name, card_sprite, zoom, hand_name) = spec
    cw, ch = CARD
    glow = node("Image_Upgrade", stretch(), [
        image("U_Bar_Thin_Glow", color=[1, 1, 1, 0], raycast=False),
        tween("Color_In", "Alpha", 0, 0.8, frm=1, ease="InQuad"),
    ])
    bar = progress_bar(slider_name, box(20, 140, 300, 26, CARD), children=[glow])
    cost = text(cost_name, box(62, 0, 226, 68, (300, 68)), 32, samples=COST_SAMPLES)
    buy = labelled_button(button_name, "U_Button_Buy", box(20, 172, 300, 68, CARD), cost,
                          icon=node("Image_Coin", box(10, 8, 52, 52, (300, 68)), [image("U_Icon_Coin_1", raycast=False)]))
    level = text(level_name, stretch(), 24, samples=Samples("0", "120"), extent=(80, 36))
    t1 = text(t1_name, box(84, 58, 240, 44, CARD), t1_size, colour=DARK, align="MiddleLeft", samples=t1_samples)
    t2 = text(t2_name, box(16, 104, 308, 32, CARD), t2_size, colour=DARK, samples=t2_samples)
    container = node(cont_name, centre(cw, ch), [
        image(card_sprite),
        tween(zoom + "0", "Scale", [1.05, 1.05, 1], 0.45, frm=[1, 1, 1], ease="InOutSine", loops=-1, yoyo=True),
        tween(zoom + "1", "Color", "#FFF1B8", 0.45, frm="#FFFFFF", ease="InOutSine", loops=-1, yoyo=True),
    ], [
        text(title_name, box(18, 10, 222, 40, CARD), 30, key=title_key, align="MiddleLeft"),
        node("Image_Level", box(244, 12, 80, 36, CARD), [image("U_Pill_Small", raycast=False)], [level]),
        node("Image_Icon", box(16, 56, 60, 60, CARD), [image(icon_sprite, raycast=False)]),
        t1, t2, bar, buy,
    ])
    maximum = node("Panel_Max", box(20, 172, 300, 68, CARD), [image("U_Max_Plate")], [
        text("Text", stretch(), 36, key="Tip_Max", colour=DARK, extent=(300, 68)),
    ], active=False)
    lock = node("Close_Image", centre(cw, ch), [image("U_Card_Locked")], [
        text("Text_Title", box(18, 10, 304, 40, CARD), 30, key=title_key, align="MiddleLeft"),
        node("Image_lock", centre(96, 96, 0, 6), [image("U_Icon_Lock", raycast=False)], [
            text("Text", centre(220, 48, 0, -74), 34, colour=DARK,
                 samples=Samples(key="Level_LV", values=[[("{[Int]}", "1")]])),
        ]),
    ], active=False)
    hand = node(hand_name, centre(96, 96, 120, -92), [
        image("U_Icon_Hand", raycast=False),
        tween("Guide_In", "LocalPosition", [104, -76, 0], 0.5, frm=[120, -92, 0], ease="InOutSine", loops=-1,
              yoyo=True, auto=True),
    ], active=False)
    refs.update({cont_name: Ref(container), title_name: Ref(container["children"][0]), level_name: Ref(level),
                 t1_name: Ref(t1), t2_name: Ref(t2), slider_name: Ref(bar), button_name: Ref(buy), cost_name: Ref(cost),
                 hand_name: Ref(hand)})
    return node(spec[0].capitalize() + "Upgrade", box(x, 0, cw, ch, (W, 250)), None, [container, maximum, lock, hand])


NAV_SLOT = (172, 168)


def nav_slot(slot_name, button_name, sprite, label_key, refs, tips=None, entry=None, label_samples=None,
             button_children=None):
    """A navigation entry: the slot the player level shows, the round button and its label plate."""
    sw, sh = NAV_SLOT
    kids = list(button_children or [])
    if tips is not None:
        tip = badge()
        kids.append(tip)
        refs[tips] = Ref(tip)
    b = icon_button(button_name, sprite, centre(124, 124, 0, 20), label_key, 19, 160, label_samples, kids)
    refs[button_name] = Ref(b)
    content = [b]
    if entry is not None:
        content = [node(entry, stretch(), None, content)]
    return node(slot_name, {"sizeDelta": [sw, sh]}, None, content)


def boss_slot(refs):
    cd_text = text("TxtBossCD", stretch(), 22, literal="05:00", samples=Samples("05:00", "00:01"), extent=(110, 38))
    cd = node("BtnBossCD", centre(118, 40, 0, -58), [image("U_Label_Plate", raycast=False)], [cd_text])
    start = node("BtnBossStart", centre(150, 46, 0, -58), [image("U_Button_Small_Green", raycast=False)], [
        text("Text", stretch(), 22, key="Button_Start", extent=(150, 46)),
    ], active=False)
    b = icon_button("BossButton", "U_Nav_Boss", centre(124, 124, 0, 20), children=[cd, start])
    refs.update({"BossButton": Ref(b), "BtnBossCD": Ref(cd), "BtnBossStart": Ref(start), "TxtBossCD": Ref(cd_text)})
    return node("TopButtonBoss", {"sizeDelta": list(NAV_SLOT)}, None, [b])


def panel_bottom(refs):
    lines = [upgrade_line(spec, 12 + i * 358, refs) for i, spec in enumerate(LINES)]
    slots = [
        boss_slot(refs),
        nav_slot("TopButtonTask", "TaskButton", "U_Nav_Task", "Title_Task", refs, tips="TaskTip"),
        nav_slot("TopButtonIncome", "AdEarningButton", "U_Nav_Income", "Title_AdEarning", refs, entry="AdEarning"),
        nav_slot("TopButtonScene", "SwitchSceneButton", "U_Nav_Scene", "Title_SwitchScene", refs, tips="SwitchTips"),
        nav_slot("TopButtonShop", "ShopButton", "U_Nav_Shop", "Title_Shop", refs),
        nav_slot("TopButtonAchievement", "AchievementButton", "U_Nav_Achievement", "Title_Achievement", refs,
                 tips="AchievementTipsImage"),
    ]
    for s in slots[1:]:
        refs[s["name"]] = Ref(s)
    refs.pop("SwitchTips")
    nav = node("Panel_Nav", box(0, 276, W, 168, (W, BOTTOM_H)),
               [{"type": "engine.HorizontalLayoutGroup", "fields": {"spacing": 6}}], slots)
    return node("PanelBottom", band("bottom", BOTTOM_H), None, [
        node("Panel_Upgrade", box(0, 6, W, 250, (W, BOTTOM_H)), None, lines),
        nav,
    ])


def counter(name, x, w, text_name, icon_name, icon_sprite, samples, refs):
    zoom = tween("Resource_Zoom", "Scale", [1, 1, 1], 0.3, frm=[1.35, 1.35, 1], ease="OutBack")
    ic = node(icon_name, {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [88, 88],
                          "anchoredPosition": [-40, 0]}, [image(icon_sprite, raycast=False), zoom])
    label = text(text_name, box(50, 0, w - 62, 72, (w, 72)), 36, literal="0", samples=samples, children=[ic])
    refs[text_name] = Ref(label)
    return node(name, box(x, 39, w, 72, (W, TOP_H)), [image("U_Pill", raycast=False)], [label])


def panel_top(refs):
    level_w = 280
    level_slider = progress_bar("Slider_Level", box(108, 74, level_w, 30, (400, 130)), "U_Bar_Thin_Gold")
    level_up = labelled_button("Image_Button", "U_Button_LevelUp", box(108, 64, level_w, 52, (400, 130)),
                               text("Text", stretch(), 24, key="Title_LevelUp", extent=(level_w - 16, 52)))
    level_up["active"] = False
    level_up["components"].append(tween("LevelUp_Pulse", "Scale", [1.06, 1.06, 1], 0.45, frm=[1, 1, 1],
                                        ease="InOutSine", loops=-1, yoyo=True, auto=True))
    level_text = text("Text_Level", box(108, 8, level_w, 56, (400, 130)), 34, align="MiddleLeft",
                      samples=Samples(key="Level_Level", values=[[("{[Int]}", "0")], [("{[Int]}", "200")]]))
    level = node("Panel_Level", box(14, 10, 400, 130, (W, TOP_H)), None, [
        node("Image_LevelIcon", box(0, 14, 100, 100, (400, 130)), [image("U_Icon_Star", raycast=False)]),
        level_text, level_slider, level_up,
    ])
    setting = icon_button("SettingButton", "U_Icon_Setting", box(956, 21, 108, 108, (W, TOP_H)))
    top = node("ImgTopPanel", band("top", TOP_H), [
        image("U_Top_Panel"),
        tween("TopFrame_In", "Scale", [1, 1, 1], 0.35, frm=[1, 0.2, 1], ease="OutBack"),
    ], [
        level,
        counter("Panel_Coin", 432, 280, "coinCntText", "Image_Coin", "U_Icon_Coin_1",
                Samples("0", "999.99ab", "123.45m"), refs),
        counter("Panel_Diamond", 740, 198, "diamondText", "Image_Diamond", "U_Icon_Diamond_1",
                Samples("20", "99999"), refs),
        setting,
    ])
    refs.update({"ImgTopPanel": Ref(top), "levelSlider": Ref(level_slider), "levelText": Ref(level_text),
                 "SettingButton": Ref(setting)})
    return node("PanelTop", band("top", TOP_H), None, [top])


# The floor between the station rows at the screen's edges (design pixels from the top; anchored at the screen's
# centre, as the restaurant is): below a row's line belt and above the next row's board, clear of the boards'
# level-up tips (at the outer ends of the boards' top edges).
GAP_1 = 840   # rows 1 and 2: from 838 to 935
GAP_2 = 1130  # rows 2 and 3: from 1128 to 1225
RIGHT_X = 900
EARNING_W = 226


def top_bonus(refs):
    """Side widgets of normal play: the ad offer, the earning boost, the managers and the collection entrance."""
    progress = node("Image_Progress", stretch(), [image("U_Ad_Ring", raycast=False, filled="Radial360")])
    burger = node("ImgBurgerBonus", centre(60, 60), [
        image("U_Icon_Burger", raycast=False),
        tween("Color_Change", "Color", "#FF8A8A", 0.3, frm="#FFFFFF", loops=-1, yoyo=True)])
    vip = node("ImgVipBonus", centre(60, 60), [
        image("U_Icon_Vip", raycast=False),
        tween("Color_Change", "Color", "#FF8A8A", 0.3, frm="#FFFFFF", loops=-1, yoyo=True)], active=False)
    ad_button = node("RightAdButton", centre(76, 76), [image("U_Ad_Bg")], [
        burger, vip,
        node("Image_Play", {"anchorMin": [1, 0], "anchorMax": [1, 0], "sizeDelta": [34, 34],
                            "anchoredPosition": [-12, 12]}, [image("U_Icon_Ad", raycast=False)]),
    ])
    ad_button["components"].append(button(ad_button))
    ad = node("RightAdCont", box(RIGHT_X, GAP_1, 94, 94, SCREEN, anchor=MID), [
        image(None, color=[1, 1, 1, 0], raycast=False),
        tween("BonusAD_In", "Scale", [1, 1, 1], 0.35, frm=[0, 0, 1], ease="OutBack"),
        tween("BonusAD_Out", "Scale", [0, 0, 1], 0.3, frm=[1, 1, 1], ease="InBack"),
    ], [progress, ad_button], active=False)

    fac = text("Text_Factor", stretch(), 30, literal="x2", colour=DARK, samples=Samples("x2", "x10"), extent=(76, 76))
    earning_slider = progress_bar("Slider_Time", box(88, 56, 124, 18, (EARNING_W, 86)))
    earning_text = text("Text_Time", box(84, 10, 134, 40, (EARNING_W, 86)), 24, literal="00:00:00",
                        samples=Samples("00:29:59", "0:0:0"))
    earning = node("ImgEarningCont", box(8, GAP_1 + 4, EARNING_W, 86, SCREEN, anchor=MID), [
        image("U_Boost_Panel", raycast=False),
        tween("earning2x_Out", "Scale", [0, 0, 1], 0.3, frm=[1, 1, 1], ease="InBack"),
    ], [
        node("Image_Badge", box(4, 5, 76, 76, (EARNING_W, 86)), [image("U_Boost_Badge", raycast=False)], [fac]),
        earning_text, earning_slider,
    ], active=False)
    lobby = node("ImgLobbyManager", box(12, GAP_2 + 2, 88, 88, SCREEN, anchor=MID),
                 [image("U_Manager_Lobby", raycast=False)], active=False)
    duty = node("ImgDutyManager", box(108, GAP_2 + 2, 88, 88, SCREEN, anchor=MID),
                [image("U_Manager_Duty", raycast=False)], active=False)
    collection_button = icon_button("Button_Collection", "U_Nav_Collection", stretch())
    collection = node("BtnCollection", box(RIGHT_X, GAP_2, 94, 94, SCREEN, anchor=MID), None, [collection_button],
                      active=False)
    refs.update({"RightAdCont": Ref(ad), "RightAdButton": Ref(ad_button), "RightAdProgress": Ref(progress),
                 "ImgBurgerBonus": Ref(burger), "ImgVipBonus": Ref(vip), "ImgEarningCont": Ref(earning),
                 "EarningSlider": Ref(earning_slider), "EarningFacText": Ref(fac), "EarningText": Ref(earning_text),
                 "ImgLobbyManager": Ref(lobby), "ImgDutyManager": Ref(duty), "BtnCollection": Ref(collection)})
    return node("TopBonus", stretch(), None, [ad, earning, lobby, duty, collection])


TOOLS = [("QM", "QuickMakingButton", "U_Tool_QuickMaking", "Tool_Name_1"),
         ("GB", "GoldBurgerButton", "U_Tool_GoldenBurger", "Tool_Name_2"),
         ("VB", "VIPBurgerButton", "U_Tool_VipBurger", "Tool_Name_3"),
         ("SU", "SpeedUpButton", "U_Tool_FastConveyor", "Tool_Name_4")]


def tool(prefix, button_name, sprite, name_key, x, refs):
    count = node(prefix + "ToolPanel", {"anchorMin": [1, 1], "anchorMax": [1, 1], "sizeDelta": [56, 40],
                                        "anchoredPosition": [-18, -10]}, [image("U_Pill_Small", raycast=False)], [
        text("Text", stretch(), 26, literal="0", extent=(56, 40), samples=Samples("0", "99")),
    ])
    cd_fill = node(prefix + "CDProgress", stretch(), [
        image("U_Mask", color=[0, 0, 0, 0.55], raycast=False, filled="Radial360")])
    cd_text = text(prefix + "CDProgressText", stretch(), 28, extent=(120, 120), samples=Samples("59.9s", "0s"))
    cd = node(prefix + "CDPanel", stretch(), None, [cd_fill, cd_text], active=False)
    none_left = node(prefix + "NonePanel", stretch(), [image("U_Mask", color=[0.2, 0.2, 0.2, 0.5], raycast=False)],
                     active=False)
    b = icon_button(button_name, sprite, box(x, 14, 120, 120, (1040, 220)), name_key, 20, 230,
                    children=[count, cd, none_left])
    refs.update({button_name: Ref(b), prefix + "ToolPanel": Ref(count), prefix + "CDPanel": Ref(cd),
                 prefix + "NonePanel": Ref(none_left), prefix + "CDProgress": Ref(cd_fill),
                 prefix + "CDProgressText": Ref(cd_text)})
    return b


def panel_boss(refs):
    """The challenge's screen: boss name, remaining target and clock on top, the four tools below."""
    value_text = text("Text_Value", stretch(), 26, samples=Samples("999.99ab"), extent=(640, 34))
    value = progress_bar("Slider_Value", box(40, 70, 640, 34, (1040, 130)), "U_Bar_Thin_Red", [value_text])
    name = text("Text_BossName", box(40, 14, 640, 50, (1040, 130)), 34, colour=DARK, align="MiddleLeft",
                samples=Samples(key="Scene_Name_Stage1", values=[[]]))
    data = node("Panel", box(0, 0, 1040, 130, (1040, 220)), [
        image(None, color=[1, 1, 1, 0], raycast=False),
        tween("Blood_Out", "Color", "#FF6B6B", 0.15, frm=[1, 1, 1, 0], loops=4, yoyo=True)], [name, value])
    flash = node("Image_Flash", stretch(), [image("U_Bar_Thin_Glow", color=[1, 0.4, 0.4, 0], raycast=False),
                                            tween("Time_Out", "Alpha", 0.8, 0.3, frm=0, loops=-1, yoyo=True)])
    time_slider = progress_bar("Slider_Time", box(40, 150, 640, 34, (1040, 220)), "U_Bar_Thin_Gold", [flash])
    time_text = text("Text_Time", box(690, 130, 210, 70, (1040, 220)), 36, colour=DARK,
                     samples=Samples("01:29.75", "00.50"))
    pause = icon_button("PauseButton", "U_Icon_Pause", box(914, 50, 110, 110, (1040, 220)))
    top = node("Panel_Top_Data", box(20, 16, 1040, 220, SCREEN), [
        image("U_Boss_Top"),
        tween("TopFrame_In", "Scale", [1, 1, 1], 0.35, frm=[1, 0, 1], ease="OutBack"),
    ], [data, time_slider, time_text, pause])
    top["rectTransform"]["pivot"] = [0.5, 1]
    top["rectTransform"]["anchoredPosition"][1] += 110
    finish_text = text("TxtFinish", stretch(), 76, key="Boss_Lose", colour="#E8483E", extent=(760, 160))
    finish = node("Panel_Finish", centre(760, 160, 0, 200), [
        image("U_Tip_Panel", raycast=False),
        tween("TimeUp_Zoom", "Scale", [1, 1, 1], 0.4, frm=[0, 0, 1], ease="OutBack"),
    ], [finish_text], scale=[0, 0, 1])
    tools = [tool(p, b, s, k, 48 + i * 252, refs) for i, (p, b, s, k) in enumerate(TOOLS)]
    bottom = node("Panel_Tools", box(20, H - 236, 1040, 220, SCREEN, anchor=(0.5, 0)), [
        image("U_Boss_Tools"),
        tween("BottomFrame_In", "Scale", [1, 1, 1], 0.35, frm=[1, 0, 1], ease="OutBack"),
    ], tools)
    bottom["rectTransform"]["pivot"] = [0.5, 0]
    bottom["rectTransform"]["anchoredPosition"][1] -= 110
    refs.update({"BossTimeSlider": Ref(time_slider), "BossTimeText": Ref(time_text), "BossValueSlider": Ref(value),
                 "BossNameText": Ref(name), "BossValueText": Ref(value_text), "PauseButton": Ref(pause),
                 "TxtFinish": Ref(finish_text)})
    return node("PanelBoss", stretch(), None, [top, finish, bottom], active=False)


def panel_transition():
    """Two doors that close over the screen while the challenge swaps the scene."""
    left = node("LeftDoor", {"anchorMin": [0, 0], "anchorMax": [0.5, 1], "pivot": [0, 0.5], "sizeDelta": [0, 0]}, [
        image("U_Door_Left"), tween("LeftDoor_In", "Scale", [1, 1, 1], 0.4, frm=[0, 1, 1], ease="OutCubic")])
    right = node("RightDoor", {"anchorMin": [0.5, 0], "anchorMax": [1, 1], "pivot": [1, 0.5], "sizeDelta": [0, 0]}, [
        image("U_Door_Right"), tween("RightDoor_In", "Scale", [1, 1, 1], 0.4, frm=[0, 1, 1], ease="OutCubic")])
    return node("PanelTransition", stretch(), [
        {"type": "engine.CanvasGroup"},
        tween("Door_In", "Alpha", 1, 0.4, frm=1),
        tween("Door_Out", "Alpha", 0, 0.35, frm=1, delay=0.15),
    ], [left, right], active=False)


GAME_FORM_FIELDS = [
    "ImgTopPanel", "levelSlider", "coinCntText", "diamondText", "levelText",
    "BurgerPriceFactorText", "GoldenBurgerFactorText", "GoldenFactorSlider", "PriceUpgradePriceText",
    "PriceUpgradeButton", "SpeedFactorText", "SpacingFactorText", "SpeedUpgradePriceText", "SpeedUpgradeButton",
    "SpacingSlider", "CustomerFrequencyText", "MaxCustomerText", "CustomerUpgradePrice", "CustomerUpgradeSlider",
    "CustomerButton", "RightAdCont", "RightAdButton", "RightAdProgress", "ImgBurgerBonus", "ImgVipBonus",
    "SwitchSceneButton", "ShopButton", "ImgLobbyManager", "ImgDutyManager", "ImgEarningCont", "EarningSlider",
    "EarningFacText", "EarningText", "SettingButton", "UpgradePriceText", "UpgradeSpeedText", "UpgradeCustomerText",
    "TaskButton", "AdEarningButton", "TaskTip", "PriceButtonCont", "SpeedButtonCont", "CustomerButtonCont",
    "PriceLevelText", "SpeedLevelText", "CustomerLevelText", "PauseButton", "BossTimeSlider", "BossTimeText",
    "BossValueSlider", "BossNameText", "BossValueText",
    "QuickMakingButton", "GoldBurgerButton", "VIPBurgerButton", "SpeedUpButton",
    "QMToolPanel", "QMCDPanel", "QMNonePanel", "GBToolPanel", "GBCDPanel", "GBNonePanel",
    "VBToolPanel", "VBCDPanel", "VBNonePanel", "SUToolPanel", "SUCDPanel", "SUNonePanel",
    "QMCDProgress", "QMCDProgressText", "GBCDProgress", "GBCDProgressText", "VBCDProgress", "VBCDProgressText",
    "SUCDProgress", "SUCDProgressText",
    "TopButtonScene", "TopButtonTask", "TopButtonIncome", "TopButtonShop", "TopButtonAchievement",
    "AchievementButton", "AchievementTipsImage", "BossButton", "TopBonus", "PanelTop", "PanelBottom",
    "PanelTransition", "PanelBoss", "Hand1", "Hand2", "Hand3", "BtnBossCD", "BtnBossStart", "TxtBossCD", "TxtFinish",
    "BtnCollection",
]


def game_form():
    refs = {}
    bottom = panel_bottom(refs)
    top = panel_top(refs)
    bonus = top_bonus(refs)
    boss = panel_boss(refs)
    transition = panel_transition()
    refs.update({"TopBonus": Ref(bonus), "PanelTop": Ref(top), "PanelBottom": Ref(bottom),
                 "PanelTransition": Ref(transition), "PanelBoss": Ref(boss)})
    missing = [f for f in GAME_FORM_FIELDS if f not in refs]
    extra = [f for f in refs if f not in GAME_FORM_FIELDS]
    if missing or extra:
        raise SystemExit("GameForm fields: missing %s, unexpected %s" % (missing, extra))
    fields = {f: refs[f] for f in GAME_FORM_FIELDS}
    root = node("GameForm", stretch(), form_components("Quillory.GameForm", fields),
                [bottom, top, bonus, boss, transition])
    return resolve(root)


# ---- the toast ------------------------------------------------------------------------------------------

def tip_message_form():
    """A dark plate in the middle of the screen with a message, or a coin or diamond icon and an amount. It
    fades in as it opens and fades out at the end of "Tips_In", whose completion closes it; it takes no taps."""
    coin = node("ImgCoin", box(-84, 6, 80, 80, (400, 92), anchor=(0, 0.5)), [image("U_Icon_Coin_1", raycast=False)])
    diamond = node("ImgDiamond", box(-84, 6, 80, 80, (400, 92), anchor=(0, 0.5)),
                   [image("U_Icon_Diamond_1", raycast=False)], active=False)
    tip = text("TextTip", box(30, 10, 700, 100, (760, 120)), 36, wrap=True,
               samples=Samples(key="Tips_NotEnoughDiamonds", values=[[]]))
    amount = text("TextResource", box(230, 14, 400, 92, (760, 120)), 48, colour=GOLD, align="MiddleLeft",
                  samples=Samples("+999.99ab", "+300"), children=[coin, diamond], active=False)
    for key in ("Shop_Tips_RemoveAD", "Tips_NotEnoughCoins", "Tips_UnAdvertisement", "Shop_Tips_Lobby",
                "Shop_Tips_Duty"):
        FITS.append(("TextTip", key, "", None, 36, 700, 100, True))
    frame = node("Panel_Tip", centre(760, 120, 0, 120), [image("U_Tip_Panel", raycast=False)], [tip, amount])
    fields = {"TextTip": Ref(tip), "TextResource": Ref(amount), "ImgDiamond": Ref(diamond), "ImgCoin": Ref(coin)}
    components = form_components("Quillory.TipMessageForm", fields)
    components.insert(3, tween("Tips_In", "Alpha", 0, 0.4, frm=1, delay=1.6, ease="InQuad"))
    return resolve(node("TipMessageForm", stretch(), components, [frame]))


# ---- reward effects -------------------------------------------------------------------------------------

def reward_effect(name, colour):
    """A burst of twelve particles that ParMove pulls to the icon; in canvas pixels, so it lives under a form."""
    return node(name, None, [
        {"type": "engine.ParticleSystem", "fields": {
            "duration": 0.5, "looping": False, "startLifetime": [2.6, 3.0], "startSpeed": [180, 380],
            "startSize": [18, 26], "startColor": colour, "maxParticles": 12, "simulationSpace": "World",
            "playOnAwake": False, "bursts": [{"time": 0, "count": 12}]}},
        {"type": "Quillory.ParMove"},
    ])


# ---- checks and output ----------------------------------------------------------------------------------

def sprites_used(value, out):
    if isinstance(value, dict):
        if isinstance(value.get("sprite"), str):
            out.add(value["sprite"])
        for v in value.values():
            sprites_used(v, out)
    elif isinstance(value, list):
        for v in value:
            sprites_used(v, out)
    return out


def missing_sprites(documents):
    known = set()
    for f in os.listdir(ATLASES):
        if f.endswith(".spriteatlas"):
            with open(os.path.join(ATLASES, f), encoding="utf-8") as fh:
                known |= {f[:-len(".spriteatlas")] + "/" + n for n in json.load(fh)}
    used = set()
    for d in documents:
        sprites_used(d, used)
    return sorted(used - known)


def missing_keys(dictionaries):
    out = set()
    for name, key, literal, samples, *_ in FITS:
        keys = [key] if key else []
        if samples is not None and samples.key:
            keys.append(samples.key)
        for language, strings in dictionaries.items():
            out |= {"%s (%s)" % (k, language) for k in keys if k not in strings}
    return sorted(out)


def to_json(value, indent=0):
    """JSON with every object or array that fits in 100 columns on one line, the rest one entry a line."""
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + indent <= 100 or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 1)
    if isinstance(value, dict):
        items = ["%s%s: %s" % (pad, json.dumps(k), to_json(v, indent + 1)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + to_json(v, indent + 1) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def write(path, document):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(to_json(document) + "\n")


def main():
    documents = {
        os.path.join(FORMS, "GameForm.prefab"): game_form(),
        os.path.join(FORMS, "TipMessageForm.prefab"): tip_message_form(),
        os.path.join(EFFECTS, "P_GetReward_Coin.prefab"): reward_effect("P_GetReward_Coin", "#FFD23F"),
        os.path.join(EFFECTS, "P_GetReward_Diamond.prefab"): reward_effect("P_GetReward_Diamond", "#5AD0FF"),
    }
    dictionaries = load_dictionaries()
    problems = ["sprite %s is in no atlas" % s for s in missing_sprites(documents.values())]
    problems += ["key %s is in no dictionary" % k for k in missing_keys(dictionaries)]
    problems += check_fits(dictionaries)
    if problems:
        print("\n".join(problems))
        return 1
    for path, document in documents.items():
        write(path, document)
    print("wrote %d files" % len(documents))
    return 0


if __name__ == "__main__":
    sys.exit(main())
