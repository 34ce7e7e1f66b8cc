"""The offline-earnings dialog (OfflineForm; its template is "OfflineEarning", as the form table names it)."""
import os

from forms.level_up_form import FRAME_W, reward_buttons, reward_frame, reward_plate
from widgets import DARK, FORMS, Ref, box, dialog_shadow, form_components, image, node, resolve, stretch, text


def offline_form():
    """Title, the night picture, the line on the staff who kept cooking, the coins earned on their plate, and
    the video and take buttons."""
    h = 900
    parent = (FRAME_W, h)
    plate, reward = reward_plate(510, h)
    buttons, video, take, multiple = reward_buttons(690, h, "TimesText")
    frame = reward_frame("U_Offline_Panel", h, "Title_Offline", [
        node("Image_Night", box(300, 110, 260, 260, parent), [image("U_Offline_Night", raycast=False)]),
        text("Text_Tip", box(70, 384, 720, 104, parent), 34, key="Offline_Tip", colour=DARK, wrap=True),
        plate,
    ] + buttons)
    fields = {"AdButton": Ref(video), "CloseButton": Ref(take), "RewardText": Ref(reward),
              "TimesText": Ref(multiple)}
    return resolve(node("OfflineEarning", stretch(), form_components("Quillory.OfflineForm", fields),
                        [dialog_shadow(), frame]))


def documents():
    return {os.path.join(FORMS, "OfflineEarning.prefab"): offline_form()}
