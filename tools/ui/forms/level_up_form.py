"""The level-up dialog (LevelUpForm), and the pieces it shares with the offline-earnings dialog: the frame
without a close cross (the take button closes these dialogs), the reward plate and the row of the video and
take buttons."""
import os

from widgets import (DARK, FORMS, GOLD, Ref, Samples, box, button, centre, dialog_shadow,
                     form_components, image, node, resolve, stretch, text, tween)

FRAME_W = 860
AMOUNT_SAMPLES = Samples("0", "999.99ab")
MULTIPLE_SAMPLES = Samples("x3", "x10")


def reward_frame(sprite, h, title_key, children):
    """The dialog's panel with its title ribbon; "Frame_In" pops it in, "Frame_Out" shrinks it away."""
    return node("Frame", centre(FRAME_W, h, 0, 20), [
        image(sprite),
        tween("Frame_In", "Scale", [1, 1, 1], 0.25, frm=[0.7, 0.7, 1], ease="OutBack"),
        tween("Frame_Out", "Scale", [0.7, 0.7, 1], 0.2, frm=[1, 1, 1], ease="InBack"),
    ], [reward_title(title_key)] + list(children))


def reward_title(key):
    """The title ribbon across the frame's top edge, wider than the shared one: "Willkommen zurück!" fits."""
    w = 640
    return node("Image_Title", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [w, 110],
                                "anchoredPosition": [0, 0]}, [image("U_Reward_Title", raycast=False)], [
        text("Text_Title", centre(w - 120, 64, 0, 8), 40, key=key),
    ])


def reward_plate(y, frame_h, reward_name="RewardText"):
    """The amount on a dark plate, a coin at its left; returns (plate, label)."""
    label = text(reward_name, box(120, 0, 450, 116, (600, 116)), 60, literal="0", colour=GOLD,
                 samples=AMOUNT_SAMPLES)
    coin = node("Image_Coin", box(22, 12, 92, 92, (600, 116)), [image("U_Icon_Coin_1", raycast=False)])
    plate = node("Image_Reward", box((FRAME_W - 600) / 2, y, 600, 116, (FRAME_W, frame_h)),
                 [image("U_Reward_Plate", raycast=False)], [coin, label])
    return plate, label


def reward_buttons(y, frame_h, multiple_name):
    """The video button (a play icon and the multiple) and the take button, which "Button_In" brings in (it
    starts at scale 0, so it can not be tapped before). Returns (row, video button, take button, multiple)."""
    parent = (FRAME_W, frame_h)
    multiple = text(multiple_name, box(118, 0, 230, 118, (380, 130)), 64, samples=MULTIPLE_SAMPLES)
    video = node("AdButton", box(40, y, 380, 130, parent), [image("U_Button_Video")], [
        node("Image_Video", box(34, 20, 84, 84, (380, 130)), [image("U_Icon_Ad", raycast=False)]),
        multiple,
    ])
    video["components"].append(button(video))
    take = node("CloseButton", box(480, y, 340, 130, parent), [
        image("U_Button_Take"),
        tween("Button_In", "Scale", [1, 1, 1], 0.3, frm=[0, 0, 1], ease="OutBack"),
    ], [text("Text", box(16, 0, 308, 118, (340, 130)), 42, key="Button_Collect")], scale=[0, 0, 1])
    take["components"].append(button(take))
    return [video, take], video, take, multiple


def template_label(name, rect_, size, key, samples, colour):
    """A label whose text is the dictionary key of a template ("Lv.{[Int]}"): the form localizes it to the
    template, which the code fills in. Measured by its samples only: the template itself is never shown."""
    label = text(name, rect_, size, colour=colour, samples=samples)
    label["components"][0]["fields"]["text"] = key
    return label


def level_up_form():
    """Title, the old and the new level on two pills with an arrow between them, the reward over a coin pile
    in a sunburst, and the video and take buttons."""
    h = 1000
    parent = (FRAME_W, h)
    levels = Samples(key="Level_LV", values=[[("{[Int]}", "9")], [("{[Int]}", "199")]])
    old = template_label("Text_Level", box(20, 0, 210, 90, (250, 100)), 44, "Level_LV", levels, "#FFFFFF")
    new = template_label("Text_Level", box(20, 0, 230, 100, (270, 110)), 52, "Level_LV", levels, "#FFFFFF")
    plate, reward = reward_plate(620, h)
    buttons, video, take, multiple = reward_buttons(800, h, "FacText")
    frame = reward_frame("U_Reward_Panel", h, "Title_LevelUp", [
        node("Image_Rays", box(170, 200, 520, 520, parent), [image("U_Reward_Rays", raycast=False)]),
        node("Image_OldLevel", box(100, 120, 250, 100, parent), [image("U_Level_Pill_Old", raycast=False)], [old]),
        node("Image_Arrow", box(375, 125, 110, 90, parent), [image("U_Level_Arrow", raycast=False)]),
        node("Image_NewLevel", box(500, 115, 270, 110, parent), [image("U_Level_Pill_New", raycast=False)], [new]),
        text("Text_Reward", box(80, 250, 700, 56, parent), 36, key="LevelUp_Reward", colour=DARK),
        node("Image_Coins", box(270, 340, 320, 220, parent), [image("U_Coin_Pile", raycast=False)]),
        plate,
    ] + buttons)
    fields = {"OldLevel": Ref(old), "NewLevel": Ref(new), "AdButton": Ref(video), "CloseButton": Ref(take),
              "FacText": Ref(multiple), "RewardText": Ref(reward)}
    return resolve(node("LevelUpForm", stretch(), form_components("Quillory.LevelUpForm", fields),
                        [dialog_shadow(), frame]))


def documents():
    return {os.path.join(FORMS, "LevelUpForm.prefab"): level_up_form()}
