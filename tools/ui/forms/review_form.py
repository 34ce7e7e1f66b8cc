"""The review dialog (ReviewForm, logic Quillory.ReviewForm): a panel with its title and close button, the
line that asks for a rating, five star buttons on a plate (each an unlit star with the lit one, "Image", over
it) and the submit button."""
import os

from widgets import (DARK, FORMS, Ref, box, button, centre, close_button, dialog_shadow, form_components, image,
                     node, resolve, stretch, text, tween)

FRAME = (860, 680)
STARS = (760, 180)
STAR = 128
SUBMIT = (400, 120)


def star_button(k):
    n = node("ButtonStar%d" % k, box(24 + (k - 1) * 146, 26, STAR, STAR, STARS), [image("U_Icon_Star_Off")], [
        node("Image", stretch(), [image("U_Icon_Star", raycast=False)], active=False),
    ])
    n["components"].append(button(n))
    return n


def review_form():
    refs = {}
    title = text("Text_Title", centre(520, 64, 0, 8), 40, key="Title_Review")
    ribbon = node("Image_Title", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [640, 110],
                                  "anchoredPosition": [0, 0]}, [image("U_Reward_Title", raycast=False)], [title])
    close = close_button()
    stars = [star_button(k) for k in range(1, 6)]
    submit = node("SubmitButton", box((FRAME[0] - SUBMIT[0]) / 2, 470, *SUBMIT, FRAME), [image("U_Review_Submit")],
                  [text("Text", box(16, 0, SUBMIT[0] - 32, SUBMIT[1] - 12, SUBMIT), 44, key="Button_Submit")])
    submit["components"].append(button(submit))
    frame = node("Frame", centre(*FRAME, 0, 40), [
        image("U_Review_Panel"),
        tween("Frame_In", "Scale", [1, 1, 1], 0.25, frm=[0.7, 0.7, 1], ease="OutBack"),
        tween("Frame_Out", "Scale", [0.7, 0.7, 1], 0.2, frm=[1, 1, 1], ease="InBack"),
    ], [
        ribbon, close,
        text("Text_Tip", box(60, 120, 740, 80, FRAME), 38, key="Review_Tip", colour=DARK, wrap=True),
        node("Image_Stars", box(50, 230, *STARS, FRAME), [image("U_Review_Stars", raycast=False)], stars),
        submit,
    ])
    refs.update({"ButtonStar%d" % k: Ref(s) for k, s in enumerate(stars, 1)})
    refs.update({"SubmitButton": Ref(submit), "CloseButton": Ref(close)})
    return resolve(node("ReviewForm", stretch(), form_components("Quillory.ReviewForm", refs),
                        [dialog_shadow(), frame]))


def documents():
    return {os.path.join(FORMS, "ReviewForm.prefab"): review_form()}
