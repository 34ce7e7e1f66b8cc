"""The achievements dialog (AchievementForm, logic Quillory.AchievementForm) and its row (UI/UIItems/Item_Achieve,
Quillory.AchievementItem), one per enabled achievement of the shown tab in the dialog's scroll list.

The dialog: the status bar where the main screen's top bar is; below it the frame with the title, the three tab
buttons (burgers, income, challenges; white pictures the code tints, each with its red marker) and the page the
list scrolls on. A row: the achievement's icon in its slot, its text, the progress bar with "counter / target",
and at the right one of three panels: the next level's trophy and reward while it is not reached (with a grey
claim plate), the same on a golden panel with the green claim button while it is claimable, or the completed
icon once every level is claimed."""
import os

from widgets import (DARK, FITS, FORMS, GAME, H, W, WHITE, Ref, Samples, badge, box, button, dialog_shadow,
                     dialog_title, form_components, image, node, resolve, scroll_list, status_bar, stretch, text,
                     tween)

UI_ITEMS = os.path.join(GAME, "UI", "UIItems")
TABLES = os.path.join(GAME, "DataTables")

ITEM = "Item_Achieve"
SCREEN = (W, H)
FRAME = (1048, 1740)
FRAME_Y = 164
TAB = (316, 112)
TAB_Y = 118
TAB_X = (38, 366, 694)
PAGE = (1008, 1480)
PAGE_Y = 222
CARD = (968, 250)
SLOT = (150, 150)
BAR = (420, 40)
PANEL = (300, 214)
CLAIM = (264, 76)
REWARD = (172, 58)
TROPHY = 96

REWARD_SAMPLES = Samples("5", "500", "9.99k")


def description_keys():
    """The description keys of the rows of the table Acheive."""
    keys = []
    with open(os.path.join(TABLES, "Acheive.txt"), encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                keys.append(line.rstrip("\n").split("\t")[6])
    return keys


# ---- the row ------------------------------------------------------------------------------------------

def reward(name, x, y):
    """The reward of a level on a dark pill; the currency's icon (set by the code) is the label's first image."""
    icon = node("Image_Currency", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [64, 64],
                                   "anchoredPosition": [-24, 0]}, [image("U_Icon_Diamond_1", raycast=False)])
    label = text(name, box(50, 0, REWARD[0] - 58, REWARD[1], REWARD), 32, literal="0", samples=REWARD_SAMPLES,
                 children=[icon])
    return node("Image_Reward", box(x, y, *REWARD, PANEL), [image("U_Achieve_Reward", raycast=False)], [label]), label


def claim_plate(name, sprite, colour):
    return node(name, box(18, 124, *CLAIM, PANEL), [image(sprite, raycast=False)], [
        text("Text", box(10, 0, CLAIM[0] - 20, CLAIM[1] - 10, CLAIM), 36, key="Button_Claim", colour=colour),
    ])


def locked_panel(refs):
    trophy = node("Image_Trophy", box(16, 12, TROPHY, TROPHY, PANEL),
                  [image("A_Trophy_1", color=[0.62, 0.6, 0.58, 1], raycast=False)])
    pill, label = reward("AchievementRewardLockText", 116, 30)
    panel = node("Panel_Locked", box(650, 16, *PANEL, CARD), [image("U_Achieve_Locked", raycast=False)], [
        trophy,
        node("Image_Lock", box(76, 70, 40, 40, PANEL), [image("U_Icon_Lock", raycast=False)]),
        pill,
        claim_plate("Image_Claim", "U_Achieve_Claim_Grey", [1, 1, 1, 0.8]),
    ])
    refs.update({"AchievementLockTransform": Ref(panel), "AchievementLockImage": Ref(trophy),
                 "AchievementRewardLockText": Ref(label)})
    return panel


def claimable_panel(refs):
    trophy = node("Image_Trophy", box(16, 12, TROPHY, TROPHY, PANEL), [image("A_Trophy_1", raycast=False)])
    pill, label = reward("AchievementRewardUnLockText", 116, 30)
    claim = node("Button_Claim", box(18, 124, *CLAIM, PANEL), [image("U_Achieve_Claim")], [
        text("Text", box(10, 0, CLAIM[0] - 20, CLAIM[1] - 10, CLAIM), 36, key="Button_Claim"),
    ])
    claim["components"].append(button(claim))
    panel = node("Panel_Claimable", box(650, 16, *PANEL, CARD), [
        image("U_Achieve_Claimable", raycast=False),
        tween("Achieve_Claim", "Scale", [1, 1, 1], 0.3, frm=[1.12, 1.12, 1], ease="OutBack"),
    ], [trophy, pill, claim], active=False)
    refs.update({"AchievementUnLockAnimation": Ref(panel), "AchievementUnLockImage": Ref(trophy),
                 "AchievementRewardUnLockText": Ref(label), "AchievementUnLockButton": Ref(claim)})
    return panel


def completed_panel(refs):
    done = node("Image_Done", box((PANEL[0] - 136) / 2, (PANEL[1] - 136) / 2, 136, 136, PANEL),
                [image("A_Icon_101_Done", raycast=False)])
    panel = node("Panel_Completed", box(650, 16, *PANEL, CARD), [
        image("U_Achieve_Done", raycast=False),
        tween("Achieve_Complete", "Scale", [1, 1, 1], 0.35, frm=[1.5, 1.5, 1], ease="OutBack"),
    ], [done], active=False)
    refs.update({"AchievementMaxTransform": Ref(panel), "AchievementMaxImage": Ref(done),
                 "AchievementCompleteAnimation": Ref(panel)})
    return panel


def achievement_item():
    refs = {}
    icon = node("Image_Icon", box(13, 13, 124, 124, SLOT), [image("A_Icon_101", raycast=False)])
    desc = text("AchievemenText", box(200, 26, 440, 104, CARD), 30, colour=DARK, align="MiddleLeft", wrap=True)
    for key in description_keys():
        FITS.append(("AchievemenText", key, "", None, 30, 440, 104, True))
    progress = text("AchievementSliderText", stretch(), 28, colour=WHITE, extent=BAR,
                    samples=Samples("10 / 10", "150 / 1.00k", "1 / 14", "999.99ab / 999.99ab",
                                    key="Achieve_Complete", values=[[]]))
    fill = node("Fill", stretch(), [image("U_Bar_Fill", raycast=False)])
    bar = node("Slider_Progress", box(200, 156, *BAR, CARD), [
        {"type": "engine.Slider", "fields": {"interactable": False, "value": 0, "fillRect": Ref(fill)}},
    ], [
        node("Background", stretch(), [image("U_Bar_BG", raycast=False)]),
        node("Fill Area", stretch(), None, [fill]),
        progress,
    ])
    refs.update({"AchievementImage": Ref(icon), "AchievemenText": Ref(desc), "AchievementSlider": Ref(bar),
                 "AchievementSliderText": Ref(progress)})
    root = node(ITEM, {"sizeDelta": list(CARD)}, [image("U_Achieve_Card", raycast=False)], [
        node("Image_Slot", box(24, 40, *SLOT, CARD), [image("U_Achieve_Slot", raycast=False)], [icon]),
        desc, bar, locked_panel(refs), claimable_panel(refs), completed_panel(refs),
    ])
    root["components"].append({"type": "Quillory.AchievementItem", "fields": refs})
    return resolve(root)


# ---- the dialog ---------------------------------------------------------------------------------------

def tab(name, x, key):
    """A tab button: white pictures that the code tints by the shown tab, and the marker of a claimable level."""
    n = node(name, box(x, TAB_Y, *TAB, FRAME), [image("U_Achieve_Tab")], [
        node("Image_Color", box(20, 12, 276, 34, TAB), [image("U_Achieve_Tab_Inner", raycast=False)]),
        text("Text", box(14, 8, TAB[0] - 28, 86, TAB), 40, key=key),
        badge(),
    ])
    n["components"].append(button(n))
    return n


def achievement_form():
    refs = {}
    title = dialog_title("Title_Achievement", FRAME[0])
    title["rectTransform"]["anchoredPosition"] = [0, -58]
    view, _ = scroll_list("ContentScrollRect", stretch())
    tabs = [tab("BurgerButton", TAB_X[0], "Achieve_Tab_Burger"), tab("IncomeButton", TAB_X[1], "Achieve_Tab_Income"),
            tab("ChallengeButton", TAB_X[2], "Achieve_Tab_Challenge")]
    frame = node("Frame", box(16, FRAME_Y, *FRAME, SCREEN, anchor=(0.5, 0.5)), [
        image("U_Shop_Frame"),
        tween("Frame_In", "Scale", [1, 1, 1], 0.22, frm=[0.92, 0.92, 1], ease="OutBack"),
    ], [title] + tabs + [node("Page", box(20, PAGE_Y, *PAGE, FRAME), [image("U_Shop_Page")], [view])])
    refs.update({"BurgerButton": Ref(tabs[0]), "IncomeButton": Ref(tabs[1]), "ChallengeButton": Ref(tabs[2]),
                 "ContentScrollRect": Ref(view)})
    bar = status_bar(refs)
    return resolve(node("AchievementForm", stretch(), form_components("Quillory.AchievementForm", refs),
                        [dialog_shadow(), frame, bar]))


def documents():
    return {os.path.join(FORMS, "AchievementForm.prefab"): achievement_form(),
            os.path.join(UI_ITEMS, ITEM + ".prefab"): achievement_item()}
