"""The pause dialog of a boss challenge (PauseForm): the question and the resume and give-up buttons. Its tweens
run on unscaled time, since the game is paused while it shows; "Frame_In" lasts longer than the form's own
fade-in, which stops with the game."""
import os

from forms.boss_form import boss_image
from widgets import DARK, FORMS, Ref, box, button, centre, form_components, image, node, resolve, stretch, text, tween

FRAME = (760, 640)


def unscaled(t):
    t["fields"]["ignoreTimeScale"] = True
    return t


def wide_button(name, sprite, x, key):
    b = node(name, box(x, 470, 300, 120, FRAME), [boss_image(sprite, raycast=True)], [
        text("Text", centre(270, 90, 0, 4), 38, key=key),
    ])
    b["components"].append(button(b))
    return b


def pause_form():
    resume = wide_button("ResumeButton", "B_Button_Resume", 50, "Button_Resume")
    quit_ = wide_button("QuiteButton", "B_Button_Quit", 410, "Button_Quit")
    frame = node("Frame", centre(*FRAME, 0, 20), [
        boss_image("B_Pause_Panel", raycast=True),
        unscaled(tween("Frame_In", "Scale", [1, 1, 1], 0.4, frm=[0.7, 0.7, 1], ease="OutBack")),
        unscaled(tween("Frame_Out", "Scale", [0.7, 0.7, 1], 0.2, frm=[1, 1, 1], ease="InBack")),
    ], [
        node("Image_Title", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [560, 120],
                             "anchoredPosition": [0, 6]}, [boss_image("B_Ribbon")], [
            text("Text_Title", centre(400, 70, 0, 10), 42, key="Title_Pause"),
        ]),
        node("Image_Pause", box(300, 110, 160, 160, FRAME), [image("U_Icon_Pause", raycast=False)]),
        text("Text_Tip", box(40, 290, 680, 150, FRAME), 40, key="Pause_Tip", colour=DARK, wrap=True),
        resume, quit_,
    ])
    shadow = node("Shadow", stretch(), [
        image("U_Mask", color=[0, 0, 0, 0.6]),
        unscaled(tween("Shadow_In", "Alpha", 0.6, 0.2, frm=0)),
        unscaled(tween("Shadow_Out", "Alpha", 0, 0.2, frm=0.6, delay=0.05)),
    ])
    fields = {"ResumeButton": Ref(resume), "QuiteButton": Ref(quit_)}
    return resolve(node("PauseForm", stretch(), form_components("Quillory.PauseForm", fields), [shadow, frame]))


def documents():
    return {os.path.join(FORMS, "PauseForm.prefab"): pause_form()}
