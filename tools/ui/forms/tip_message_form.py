"""The toast (TipMessageForm)."""
import os

from widgets import (FITS, FORMS, GOLD, Ref, Samples, box, centre, form_components, image, node, resolve, stretch,
                     text, tween)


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


def documents():
    return {os.path.join(FORMS, "TipMessageForm.prefab"): tip_message_form()}
