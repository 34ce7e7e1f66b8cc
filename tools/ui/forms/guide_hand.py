"""The tutorial guide's pointing hand (Guide_Hand): a hand whose fingertip taps the point it is placed at, over a
ripple spreading from that point. The guide makes it under a form and sets the root's position, so the root
has no rectangle and its children move relative to it; nothing on it takes a tap."""
import os

from widgets import EFFECTS, centre, image, node, tween

# The fingertip of U_Icon_Hand (112 x 112, finger up) is 34 pixels above the picture's centre.
TIP = 34
# How far below the point the fingertip starts each tap.
TAP = 22


def guide_hand():
    ripple = node("Image_Ripple", centre(96, 96), [
        image("U_Ad_Ring", raycast=False),
        tween("Guide_Ripple", "Scale", [1.1, 1.1, 1], 0.9, frm=[0.3, 0.3, 1], ease="OutQuad", loops=-1, auto=True),
        tween("Guide_Ripple_Fade", "Alpha", 0, 0.9, frm=0.9, ease="InQuad", loops=-1, auto=True),
    ])
    hand = node("Image_Hand", centre(112, 112, 1, -TIP - TAP), [
        image("U_Icon_Hand", raycast=False),
        tween("Guide_Tap", "LocalPosition", [1, -TIP - 2, 0], 0.45, frm=[1, -TIP - TAP, 0], ease="InOutSine",
              loops=-1, yoyo=True, auto=True),
    ])
    return node("Guide_Hand", None, None, [ripple, hand])


def documents():
    return {os.path.join(EFFECTS, "Guide_Hand.prefab"): guide_hand()}
