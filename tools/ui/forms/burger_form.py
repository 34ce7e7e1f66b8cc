"""The burger dialog (BurgerForm) and its material item (UI/UIItems/Item_Materail), one row of its list."""
import os

from widgets import (DARK, FITS, FORMS, GAME, WHITE, Ref, Samples, box, button, centre, close_button,
                     dialog_shadow, form_components, image, node, resolve, slider, stretch, text, tween)

UI_ITEMS = os.path.join(GAME, "UI", "UIItems")
TABLES = os.path.join(GAME, "DataTables")

ITEM = "Item_Materail"
FRAME = (960, 1480)
STAGE = (880, 380)
ROW = (840, 88)
MAT_ROW = (840, 70)
MAT_SPACING = 6
BUTTON = (440, 120)
GREEN = "#3C9A2E"
# The material items of the longest burger recipe (five) fit in the list.
MAX_ITEMS = 5
STARS = MAX_ITEMS + 1

PRICE_SAMPLES = Samples("999.99ab", "88.8k")
TIME_SAMPLES = Samples("10.0s", "0.96s")
COST_SAMPLES = Samples("999.99ab", "60")


def table_rows(name):
    rows = []
    with open(os.path.join(TABLES, name + ".txt"), encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                rows.append(line.rstrip("\n").split("\t")[1:])
    return rows


def burger_name_keys():
    """The names of the station burgers (the dialog shows no super burger)."""
    return [r[3] for r in table_rows("Burger") if r[10] == "0"]


def material_name_keys():
    """The names of the materials other than top buns (the items show no top bun)."""
    return [r[2] for r in table_rows("Materail") if r[1] != "0"]


def transparent(raycast=False):
    return {"type": "engine.Image", "fields": {"color": [1, 1, 1, 0], "raycastTarget": raycast}}


def pulse(tid, scale, duration):
    """A zoom out and back to the resting size, so a rewind leaves the object as it was."""
    return tween(tid, "Scale", [scale, scale, 1], duration, frm=[1, 1, 1], ease="OutQuad", loops=2, yoyo=True)


# ---- the material item --------------------------------------------------------------------------------

def material_item():
    """A row: the material's star, its picture, name and price; a locked one shaded, with a lock."""
    picture = node("Image_Materail", box(70, 17, 120, 36, MAT_ROW), [
        {"type": "engine.Image", "fields": {"color": [1, 1, 1, 0], "raycastTarget": False}}])
    locked = node("Image_locked", stretch(), [image("U_Mat_Shade", raycast=False)], [
        node("Image_Lock", box(104, 9, 52, 52, MAT_ROW), [image("U_Icon_Lock", raycast=False)]),
    ], active=False)
    name = text("Text_Name", box(214, 6, 456, 58, MAT_ROW), 32, colour=DARK, align="MiddleLeft")
    for key in material_name_keys():
        FITS.append(("Text_Name", key, "", None, 32, 456, 58, False))
    value = text("Text_Value", box(684, 13, 140, 44, MAT_ROW), 30, samples=Samples("+999", "+50"))
    root = node(ITEM, centre(*MAT_ROW), [pulse("Unlock", 1.06, 0.16)], [
        node("Image_adds_background", stretch(), [image("U_Mat_Row", raycast=False)], [picture, locked]),
        node("Image_star", box(8, 7, 56, 56, MAT_ROW), [image("U_Icon_Star", raycast=False)]),
        node("Image_star_lock", box(8, 7, 56, 56, MAT_ROW), [image("U_Icon_Star_Off", raycast=False)],
             active=False),
        name,
        node("Image_Value", box(684, 13, 140, 44, MAT_ROW), [image("U_Mat_Value", raycast=False)]),
        value,
    ])
    return resolve(root)


# ---- the dialog ---------------------------------------------------------------------------------------

def stage(refs):
    """The burger in a halo with its flash, the lock of a locked station and the arrows to its neighbours."""
    flash = node("Image_Flash", stretch(), [
        image("U_Burger_Glow", color=[1, 1, 1, 0], raycast=False),
        tween("Flash_In", "Alpha", 0.9, 0.25, frm=0, ease="OutQuad", loops=2, yoyo=True),
    ])
    # The picture templates are centred sprite stacks in canvas pixels, up to 72 x 95: the container shows
    # them 3.2 times as big.
    container = node("Image_BurgerCont", box(380, 130, 120, 120, STAGE), [transparent()], [flash],
                     scale=[3.2, 3.2, 1])
    locked = node("Image_Locked", box(360, 110, 160, 160, STAGE), [image("U_Icon_Lock", raycast=False)],
                  active=False)
    prev = node("Button_Prev", box(24, 138, 104, 104, STAGE), [image("U_Icon_Arrow_Left")])
    prev["components"].append(button(prev))
    nxt = node("Button_Next", box(752, 138, 104, 104, STAGE), [image("U_Icon_Arrow_Right")])
    nxt["components"].append(button(nxt))
    refs.update({"BurgerCont": Ref(container), "BurgerLockedImage": Ref(locked), "PrevBurgerButton": Ref(prev),
                 "NextBurgerButton": Ref(nxt)})
    return node("Image_Stage", box(40, 90, *STAGE, FRAME), [image("U_Burger_Stage", raycast=False)], [
        node("Image_Halo", box(260, 10, 360, 360, STAGE), [image("U_Burger_Glow", color=[1, 1, 1, 0.7],
                                                                 raycast=False)]),
        container, locked, prev, nxt,
    ])


def level_block(refs):
    """The level, the bar from the current star to the next and the line of the next star."""
    level = text("Text_Level", box(180, 480, 600, 54, FRAME), 40, key="Level_Level", colour=DARK,
                 samples=Samples(key="Level_Level", values=[[("{[Int]}", "100")], [("{[Int]}", "0")]]))
    current = node("Image_CurrStar", box(92, 538, 92, 92, FRAME), [image("U_Icon_Star", raycast=False)])
    fill = node("Fill", stretch(), [image("U_Burger_Bar_Fill", raycast=False)])
    bar = node("Slider_Level", box(200, 566, 560, 36, FRAME), None, [
        node("Background", stretch(), [image("U_Burger_Bar_BG", raycast=False)]),
        node("Fill Area", stretch(), None, [fill]),
    ])
    bar["components"] = [slider(fill)]
    nxt = node("Image_NextStar", box(776, 538, 92, 92, FRAME), [image("U_Icon_Star_Off", raycast=False),
                                                                 pulse("Star_Zoom", 1.4, 0.2)])
    info = text("Text_NextInfo", box(100, 632, 760, 48, FRAME), 32, colour="#000000",
                samples=Samples(key="Star_Rank", values=[[("{[Int]}", "100")]]))
    FITS.append(("Text_NextInfo", "Burger_Max", "", None, 32, 760, 48, False))
    refs.update({"LevelText": Ref(level), "LevelCurrStarImage": Ref(current), "LevelSlider": Ref(bar),
                 "LevelNextStarImage": Ref(nxt), "LevelNextInfoText": Ref(info)})
    return [level, current, bar, nxt, info]


def value_row(name, y, icon_sprite, label_key, now_name, arrow_name, next_name, samples, refs, now_tweens=None):
    """One row: icon, label, the value now, the arrow and the value after the next level."""
    now = text(now_name, box(300, 14, 240, 60, ROW), 38, colour=DARK, align="MiddleRight", samples=samples)
    if now_tweens:
        now["components"] += now_tweens
    arrow = node(arrow_name, box(556, 16, 56, 56, ROW), [image("U_Burger_Arrow", raycast=False)])
    nxt = text(next_name, box(624, 14, 200, 60, ROW), 38, colour=GREEN, align="MiddleLeft", samples=samples)
    refs.update({now_name: Ref(now), arrow_name: Ref(arrow), next_name: Ref(nxt)})
    return node(name, box(60, y, *ROW, FRAME), [image("U_Burger_Row", raycast=False)], [
        node("Image_Icon", box(18, 10, 68, 68, ROW), [image(icon_sprite, raycast=False)]),
        text("Text_Label", box(98, 14, 196, 60, ROW), 32, key=label_key, colour=DARK, align="MiddleLeft"),
        now, arrow, nxt,
    ])


def cost_label(size=40):
    return text("Text", box(104, 54, 316, 56, BUTTON), size, samples=COST_SAMPLES)


def level_up_area(refs):
    """The level-up button; over it the no-coin and locked-station buttons, and the top-level plate."""
    coin = lambda: node("Image_Coin", box(24, 22, 76, 76, BUTTON), [image("U_Icon_Coin_1", raycast=False)])
    caption = lambda: text("Text_Title", box(104, 8, 316, 48, BUTTON), 32, key="Button_Upgrade")
    level_up = node("Button", stretch(), [image("U_Burger_Button")], [coin(), caption(), cost_label()])
    level_up["components"].append(button(level_up))
    no_coin = node("Button_NoCoin", stretch(), [image("U_Burger_Button_Grey")], [coin(), caption(), cost_label()])
    no_coin["components"].append(button(no_coin))
    disabled = node("Button_Disabled", stretch(), [image("U_Burger_Button_Grey")], [
        node("Image_Lock", box(24, 22, 76, 76, BUTTON), [image("U_Icon_Lock", raycast=False)]),
        text("Text", box(104, 10, 316, 100, BUTTON), 34, key="Burger_Unlock_Level", wrap=True,
             samples=Samples(key="Burger_Unlock_Level", values=[[("{[Int]}", "200")]])),
    ])
    disabled["components"].append(button(disabled))
    # The overlay takes the taps meant for the level-up button below it.
    overlay = node("Image_Disable", stretch(), [transparent(raycast=True)], [no_coin, disabled], active=False)
    maximum = node("Image_Max", stretch(), [image("U_Burger_Max")], [
        text("Text", stretch(), 44, key="Tip_Max", colour=DARK, extent=BUTTON),
    ], active=False)
    refs.update({"ButtonLevelUp": Ref(level_up), "NoCoinButton": Ref(no_coin), "DisabledButton": Ref(disabled),
                 "DisableButtonCont": Ref(overlay), "MaxPanel": Ref(maximum)})
    return node("Image_Button_Levelup", box(260, 1332, *BUTTON, FRAME), [transparent()],
                [level_up, overlay, maximum])


def burger_form():
    refs = {}
    name = text("Text_Name", centre(600, 72, 0, 10), 40)
    for key in burger_name_keys():
        FITS.append(("Text_Name", key, "", None, 40, 600, 72, False))
    title = node("Image_Title", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [720, 120],
                                 "anchoredPosition": [0, -6]}, [image("U_Burger_Title", raycast=False)], [name])
    close = close_button()
    materials_title = text("Text_Materials", box(60, 882, 840, 48, FRAME), 34, key="Burger_Materials", colour=DARK)
    list_h = MAX_ITEMS * MAT_ROW[1] + (MAX_ITEMS - 1) * MAT_SPACING
    resources = node("Panel_Resources", box(60, 936, MAT_ROW[0], list_h, FRAME), [
        {"type": "engine.VerticalLayoutGroup", "fields": {"spacing": MAT_SPACING, "childAlignment": "UpperCenter"}}])
    rows = [
        value_row("Row_Price", 684, "U_Icon_Coin_1", "Burger_Price", "PriceText", "LevelNextPriceArrowImage",
                  "LevelNextPriceText", PRICE_SAMPLES, refs, [pulse("Level_Up", 1.3, 0.15)]),
        value_row("Row_Time", 782, "U_Icon_Time", "Burger_Time", "TimeText", "LevelNextCDArrowImage",
                  "LevelNextCDText", TIME_SAMPLES, refs),
    ]
    frame = node("Panel_Frame", centre(*FRAME, 0, -10), [
        image("U_Burger_Panel"),
        {"type": "engine.CanvasGroup"},
        tween("Frame_In", "Scale", [1, 1, 1], 0.25, frm=[0.7, 0.7, 1], ease="OutBack"),
        tween("Frame_In", "Alpha", 1, 0.15, frm=0),
        tween("Frame_Out", "Scale", [0.7, 0.7, 1], 0.2, frm=[1, 1, 1], ease="InBack"),
        tween("Frame_Out", "Alpha", 0, 0.2, frm=1, ease="InQuad"),
    ], [title, close, stage(refs)] + level_block(refs) + rows + [materials_title, resources, level_up_area(refs)])
    shadow = dialog_shadow()
    # The shade fades once the frame has shrunk away; the form closes when it has.
    for component in shadow["components"]:
        if component["fields"].get("id") == "Shadow_Out":
            component["fields"]["delay"] = 0.1
    refs.update({"BurgerNameText": Ref(name), "CloseButton": Ref(close), "ResourceListPanel": Ref(resources)})
    fields = dict(refs)
    fields["MatItem"] = ITEM
    fields["BurgerStarEnableImages"] = ["UI/U_Icon_Star"] * STARS
    fields["BurgerStarDisableImages"] = ["UI/U_Icon_Star_Off"] * STARS
    return resolve(node("BurgerForm", stretch(), form_components("Quillory.BurgerForm", fields), [shadow, frame]))


def documents():
    return {os.path.join(FORMS, "BurgerForm.prefab"): burger_form(),
            os.path.join(UI_ITEMS, ITEM + ".prefab"): material_item()}
