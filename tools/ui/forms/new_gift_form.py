"""The new-player gift dialog (NewGiftForm, logic Quillory.FreshGift): the title ribbon and close button, a
gift box over the rays, the offer row (the diamonds card, a plus and the no-advertisement card, centred by a
horizontal layout, so the diamonds card stands alone once the other two are hidden), the line on the offer
(under the plus, hidden with it) and the buy button with the price."""
import os

from forms.level_up_form import FRAME_W
from widgets import (FORMS, Ref, Samples, box, button, centre, close_button, dialog_shadow, form_components,
                     image, node, resolve, stretch, text, tween)

FRAME_H = 1000
ROW = (780, 250)
CARD = (270, 250)
PLUS = 84
BUY = (420, 130)
ROW_Y = 440
DIAMOND_SAMPLES = Samples("300", "99999")
PRICE_SAMPLES = Samples("$0.99", "$199.99")


def gift_frame(children):
    """The reward dialogs' panel and ribbon, the title a size smaller ("Presente de Boas-vindas" fits);
    "Frame_In" pops it in, "Frame_Out" shrinks it away."""
    w = 640
    title = node("Image_Title", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [w, 110],
                                 "anchoredPosition": [0, 0]}, [image("U_Reward_Title", raycast=False)], [
        text("Text_Title", centre(w - 120, 64, 0, 8), 36, key="Title_NewGift"),
    ])
    return node("Frame", centre(FRAME_W, FRAME_H, 0, 20), [
        image("U_Reward_Panel"),
        tween("Frame_In", "Scale", [1, 1, 1], 0.25, frm=[0.7, 0.7, 1], ease="OutBack"),
        tween("Frame_Out", "Scale", [0.7, 0.7, 1], 0.2, frm=[1, 1, 1], ease="InBack"),
    ], [title] + list(children))


def offer_row(refs):
    diamonds = text("NPGiftDiamondText", box(10, 164, 250, 60, CARD), 52, literal="0", colour="#1F5FA8",
                    samples=DIAMOND_SAMPLES)
    diamond_card = node("Image_Diamonds", centre(*CARD), [image("U_Gift_Card_Diamond", raycast=False)], [
        node("Image_Pile", box(35, 14, 200, 160, CARD), [image("U_Shop_Diamonds", raycast=False)]),
        diamonds,
    ])
    # The line sits under the row's middle, which is the plus's middle while all three show.
    tip_dy = -(ROW[1] / 2 + 40)
    plus = node("PlusStaticImage", centre(PLUS, PLUS), [image("U_Gift_Plus", raycast=False)], [
        text("Text_Tip", centre(740, 56, 0, tip_dy), 36, key="NewGift_Tip", colour="#5A3418"),
    ])
    no_ad = node("NoAdStaticImage", centre(*CARD), [image("U_Gift_Card_NoAd", raycast=False)], [
        node("Image_NoAd", box(45, 28, 180, 180, CARD), [image("U_Gift_NoAd", raycast=False)]),
    ])
    refs.update({"PlusStaticImage": Ref(plus), "NoAdStaticImage": Ref(no_ad), "NPGiftDiamondText": Ref(diamonds)})
    return node("Panel_Offer", box((FRAME_W - ROW[0]) / 2, ROW_Y, *ROW, (FRAME_W, FRAME_H)),
                [{"type": "engine.HorizontalLayoutGroup", "fields": {"spacing": 14}}], [diamond_card, plus, no_ad])


def new_gift_form():
    refs = {}
    parent = (FRAME_W, FRAME_H)
    close = close_button()
    buy = node("BuyButton", box((FRAME_W - BUY[0]) / 2, 806, *BUY, parent), [image("U_Gift_Buy")], [
        text("Text", box(16, 0, BUY[0] - 32, BUY[1] - 12, BUY), 56, literal="$0.00", samples=PRICE_SAMPLES),
    ])
    buy["components"].append(button(buy))
    frame = gift_frame([
        close,
        node("Image_Rays", box(190, 60, 480, 480, parent), [image("U_Reward_Rays", raycast=False)]),
        node("Image_Gift", box(260, 120, 340, 300, parent), [image("U_Gift_Box", raycast=False)]),
        offer_row(refs),
        buy,
    ])
    refs.update({"CloseButton": Ref(close), "BuyButton": Ref(buy)})
    return resolve(node("NewGiftForm", stretch(), form_components("Quillory.FreshGift", refs),
                        [dialog_shadow(), frame]))


def documents():
    return {os.path.join(FORMS, "NewGiftForm.prefab"): new_gift_form()}
