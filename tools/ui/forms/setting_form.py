"""The settings dialog (SettingForm, logic Quillory.SettingForm) and its language item (UI/UIItems/
Item_Language, Quillory.LangItem), one row of its language list.

The dialog: a panel with its title and close button, a row each for sound and music (icon, name and a switch
whose on and off pictures carry their labels; the whole row is the button) and the language row (the globe,
the current language's name and the "Change" plate; the whole row is the language button). The language list
is a panel over the rows, hidden until the language button shows it: a scroll list of the seven languages."""
import os

from widgets import (DARK, FORMS, GAME, H, W, WHITE, Ref, Samples, box, button, centre, close_button,
                     dialog_shadow, form_components, image, node, resolve, scroll_list, stretch, text, tween)

UI_ITEMS = os.path.join(GAME, "UI", "UIItems")

ITEM = "Item_Language"
FRAME = (860, 660)
ROW = (740, 140)
SWITCH = (200, 84)
CHANGE = (210, 72)
LIST = (700, 548)
ITEM_SIZE = (620, 96)
# The languages' own names, as every dictionary gives them: what the items and the language button show.
LANGUAGES_SHOWN = ["English", "简体中文", "繁體中文", "Français", "Deutsch", "日本語", "Português (Brasil)"]


# ---- the language item --------------------------------------------------------------------------------

def language_item():
    """A row: the language's name and, on the current one, the check mark; the row is the button."""
    label = text("LangText", box(40, 0, 440, ITEM_SIZE[1] - 6, ITEM_SIZE), 40, colour=DARK, align="MiddleLeft",
                 samples=Samples(*LANGUAGES_SHOWN))
    check = node("ImgCheck", box(520, 8, 76, 76, ITEM_SIZE), [image("U_Icon_Check", raycast=False)], active=False)
    root = node(ITEM, {"sizeDelta": list(ITEM_SIZE)}, [image("U_Setting_Item")], [label, check])
    root["components"].append(button(root))
    root["components"].append({"type": "Quillory.LangItem", "fields": {"LangText": Ref(label), "ImgCheck": Ref(check)}})
    return resolve(root)


# ---- the dialog ---------------------------------------------------------------------------------------

def switch(name, on, key):
    """A switch picture with its label beside the knob."""
    x = 16 if on else 80
    return node(name, box(ROW[0] - SWITCH[0] - 24, 24, *SWITCH, ROW), [image("U_Setting_" + ("On" if on else "Off"),
                                                                             raycast=False)], [
        text("Text", box(x, 4, 104, SWITCH[1] - 22, SWITCH), 32, key=key),
    ], active=on)


def toggle_row(name, y, icon_sprite, key, on_name, off_name, refs):
    on = switch(on_name, True, "Button_On")
    off = switch(off_name, False, "Button_Off")
    row = node(name, box(60, y, *ROW, FRAME), [image("U_Setting_Row")], [
        node("Image_Icon", box(24, 14, 104, 104, ROW), [image(icon_sprite, raycast=False)]),
        text("Text", box(150, 0, 340, ROW[1] - 8, ROW), 44, key=key, colour=DARK, align="MiddleLeft"),
        on, off,
    ])
    row["components"].append(button(row))
    refs.update({name: Ref(row), on_name: Ref(on), off_name: Ref(off)})
    return row


def language_row(refs):
    change = text("ChangeText", box(10, 0, CHANGE[0] - 20, CHANGE[1] - 12, CHANGE), 32, key="Button_Change")
    row = node("LanguageButton", box(60, 436, *ROW, FRAME), [image("U_Setting_Row")], [
        node("Image_Icon", box(24, 14, 104, 104, ROW), [image("U_Icon_Language", raycast=False)]),
        text("Text", box(150, 0, 330, ROW[1] - 8, ROW), 38, colour=DARK, align="MiddleLeft", wrap=True,
             samples=Samples(*LANGUAGES_SHOWN)),
        node("Image_Change", box(ROW[0] - CHANGE[0] - 24, 30, *CHANGE, ROW), [image("U_Setting_Change",
                                                                                   raycast=False)], [change]),
    ])
    row["components"].append(button(row))
    refs.update({"LanguageButton": Ref(row), "ChangeText": Ref(change)})
    return row


def language_list(refs):
    """The list's panel is the scroll view itself (the form's field names it); its viewport is inset."""
    view, _ = scroll_list("LanguageList", box(80, 92, *LIST, FRAME), pad=12, gap=12)
    view["components"] = [
        image("U_Setting_List"),
        {"type": "engine.CanvasGroup"},
    ] + view["components"] + [
        tween("Panel_In", "Scale", [1, 1, 1], 0.22, frm=[0.85, 0.85, 1], ease="OutBack"),
        tween("Panel_In", "Alpha", 1, 0.15, frm=0),
        tween("Panel_Out", "Scale", [0.85, 0.85, 1], 0.15, frm=[1, 1, 1], ease="InQuad"),
        tween("Panel_Out", "Alpha", 0, 0.15, frm=1),
    ]
    view["children"][0]["rectTransform"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -50],
                                            "anchoredPosition": [0, 4]}
    view["active"] = False
    refs["LanguageList"] = Ref(view)
    return view


def setting_form():
    refs = {}
    title = text("TitleText", centre(520, 64, 0, 8), 40, key="Title_Setting")
    ribbon = node("Image_Title", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [640, 110],
                                  "anchoredPosition": [0, 0]}, [image("U_Reward_Title", raycast=False)], [title])
    close = close_button()
    frame = node("Frame", centre(*FRAME, 0, 40), [
        image("U_Setting_Panel"),
        tween("Frame_In", "Scale", [1, 1, 1], 0.25, frm=[0.7, 0.7, 1], ease="OutBack"),
        tween("Frame_Out", "Scale", [0.7, 0.7, 1], 0.2, frm=[1, 1, 1], ease="InBack"),
    ], [
        ribbon, close,
        toggle_row("SoundButton", 116, "U_Icon_Sound_On", "Setting_Sound", "ImgSoundOn", "ImgSoundOff", refs),
        toggle_row("MusicButton", 276, "U_Icon_Music_On", "Setting_Music", "ImgMusicOn", "ImgMusicOff", refs),
        language_row(refs),
        language_list(refs),
    ])
    refs.update({"CloseButton": Ref(close), "TitleText": Ref(title)})
    return resolve(node("SettingForm", stretch(), form_components("Quillory.SettingForm", refs),
                        [dialog_shadow(), frame]))


def documents():
    return {os.path.join(FORMS, "SettingForm.prefab"): setting_form(),
            os.path.join(UI_ITEMS, ITEM + ".prefab"): language_item()}
