"""The ad-earnings dialog (AdEarningForm): the double-income picture, the time the boost has left on a plate and
as a bar, the line on the seconds one video adds, and the video button, whose face is the tutorial's free
label or the video icon with its caption."""
import os

from forms.level_up_form import FRAME_W, reward_title
from widgets import (DARK, FORMS, GOLD, Ref, Samples, box, button, centre, close_button, dialog_shadow,
                     form_components, image, node, resolve, slider, stretch, text, tween)

FRAME_H = 940
BAR = (640, 44)
BUTTON = (480, 130)
CLOCK_SAMPLES = Samples("00:00", "62:05", "120:00")
ADD_SAMPLES = Samples(key="Income_Des", values=[[("{[Int]}", "1800")], [("{[Int]}", "7200")]])


def timer_plate(y, parent):
    """The time left on a dark plate, a stopwatch at its left; returns (plate, label)."""
    label = text("Text_CountDown", box(120, 0, 450, 116, (600, 116)), 60, literal="00:00", colour=GOLD,
                 samples=CLOCK_SAMPLES)
    clock = node("Image_Clock", box(22, 12, 92, 92, (600, 116)), [image("U_Icon_Time", raycast=False)])
    plate = node("Image_Timer", box((FRAME_W - 600) / 2, y, 600, 116, parent),
                 [image("U_Reward_Plate", raycast=False)], [clock, label])
    return plate, label


def time_bar(y, parent):
    """The share of the cap still to run: a gold fill over a dark groove."""
    fill = node("Fill", stretch(), [image("U_AdEarning_Bar_Fill", raycast=False)])
    bar = node("Slider_Time", box((FRAME_W - BAR[0]) / 2, y, *BAR, parent), None, [
        node("Background", stretch(), [image("U_AdEarning_Bar_BG", raycast=False)]),
        node("Fill Area", stretch(), None, [fill]),
    ])
    bar["components"] = [slider(fill)]
    return bar


def video_button(y, parent):
    """The video button in its holder "Image_Button_AD" (the guide's hand points at "Button"): the free label
    "Text_Guide" during the tutorial, else "Image", the video icon and "Watch Video". Returns (holder, button)."""
    inner = (BUTTON[0], BUTTON[1])
    face = node("Image", stretch(), None, [
        node("Image_Video", box(30, 20, 84, 84, inner), [image("U_Icon_Ad", raycast=False)]),
        text("Text", box(116, 0, 344, 118, inner), 40, key="Button_Watch"),
    ])
    free = text("Text_Guide", box(24, 0, BUTTON[0] - 48, 118, inner), 54, key="Button_Free", active=False)
    press = node("Button", stretch(), [image("U_AdEarning_Button")], [face, free])
    press["components"].append(button(press))
    holder = node("Image_Button_AD", box((FRAME_W - BUTTON[0]) / 2, y, *BUTTON, parent), None, [press])
    return holder, press


def ad_earning_form():
    parent = (FRAME_W, FRAME_H)
    plate, clock = timer_plate(410, parent)
    bar = time_bar(550, parent)
    add = text("Text_AddTime", box(70, 614, 720, 96, parent), 34, colour=DARK, wrap=True, samples=ADD_SAMPLES)
    holder, press = video_button(756, parent)
    close = close_button()
    frame = node("Panel_Frame", centre(FRAME_W, FRAME_H, 0, 20), [
        image("U_AdEarning_Panel"),
        tween("Frame_Out", "Scale", [0.7, 0.7, 1], 0.2, frm=[1, 1, 1], ease="InBack"),
    ], [
        reward_title("Title_AdEarning"), close,
        node("Image_Picture", box((FRAME_W - 420) / 2, 104, 420, 300, parent),
             [image("U_AdEarning_Picture", raycast=False)]),
        plate, bar, add, holder,
    ])
    fields = {"Slider": Ref(bar), "CounterDownText": Ref(clock), "AdButton": Ref(press), "AddTimeText": Ref(add),
              "CloseButton": Ref(close)}
    return resolve(node("AdEarningForm", stretch(), form_components("Quillory.AdEarningForm", fields),
                        [dialog_shadow(), frame]))


def documents():
    return {os.path.join(FORMS, "AdEarningForm.prefab"): ad_earning_form()}
