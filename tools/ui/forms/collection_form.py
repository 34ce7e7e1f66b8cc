"""The boss album (CollectionForm): a list that scrolls, one card per scene with its name, the final boss's slot
with its two name plates ("Image_Name" with the boss's name, "Image_Name_Block" locked; the code shows one) and
the three regular bosses' slots. The code makes each boss's picture in its slot."""
import os

from forms.boss_form import boss_image, final_bosses
from widgets import (DARK, FORMS, Ref, box, centre, close_button, dialog_shadow, form_components, node, resolve,
                     scroll_list, stretch, text, tween)

FRAME = (980, 1640)
CARD = (860, 480)
SCENES = range(1, 9)
REGULAR = 3
PAD = 20
GAP = 24


def scene_card(scene, boss_name, big_slots, small_slots):
    big = node("Slot_Big", box(30, 14, 200, 330, (260, 400)), None)
    big_panel = node("Panel_Big", box(16, 78, 260, 400, CARD), None, [
        node("Image_Slot", box(18, 0, 224, 356, (260, 400)), [boss_image("B_Album_Slot_Big")]),
        big,
        node("Image_Name", box(-2, 334, 264, 58, (260, 400)), [boss_image("B_Name_Plate")], [
            text("Text", centre(252, 50, 0, 3), 21, literal=boss_name),
        ], active=False),
        node("Image_Name_Block", box(-2, 334, 264, 58, (260, 400)), [boss_image("B_Name_Block")], [
            text("Text", centre(170, 50, 24, 3), 30, literal="???"),
        ]),
    ])
    smalls = []
    for k in range(REGULAR):
        x = 10 + k * 188
        slot = node("Slot_%d" % (k + 1), box(x + 10, 22, 160, 280, (580, 400)), None)
        smalls += [node("Image_Slot%d" % (k + 1), box(x, 12, 180, 300, (580, 400)), [boss_image("B_Album_Slot")]),
                   slot,
                   node("Image_Number%d" % (k + 1), box(x + 58, 322, 64, 64, (580, 400)),
                        [boss_image("B_Marker_Open")], [text("Text", stretch(), 30, literal=str(k + 1), colour=DARK,
                                                             extent=(64, 64))])]
        small_slots.append(Ref(slot))
    big_slots.append(Ref(big))
    return node("Scene_%d" % scene, {"sizeDelta": list(CARD)}, [boss_image("B_Album_Card_%d" % scene)], [
        text("Text_Scene", box(30, 6, 800, 64, CARD), 38, key="Scene_Name_Stage%d" % scene),
        big_panel,
        node("Panel_Small", box(280, 78, 580, 400, CARD), None, smalls),
    ])


def collection_form():
    names = final_bosses()
    big_slots = []
    small_slots = {}
    cards = []
    for scene in SCENES:
        small_slots[scene] = []
        cards.append(scene_card(scene, names.get(scene, ""), big_slots, small_slots[scene]))
    album, _ = scroll_list("Panel_Album", box(40, 96, 900, 1500, FRAME), cards, PAD, GAP)
    frame = node("Frame", centre(*FRAME, 0, -10), [
        boss_image("B_Album_Frame", raycast=True),
        tween("Frame_In", "Scale", [1, 1, 1], 0.25, frm=[0.7, 0.7, 1], ease="OutBack"),
        tween("Frame_Out", "Scale", [0.7, 0.7, 1], 0.2, frm=[1, 1, 1], ease="InBack"),
    ], [
        node("Image_Title", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [660, 120],
                             "anchoredPosition": [0, 6]}, [boss_image("B_Ribbon")], [
            text("Text_Title", centre(500, 70, 0, 10), 42, key="Title_Collection"),
        ]),
        album,
        close_button(),
    ])
    fields = {"BigBosses": big_slots}
    for scene in SCENES:
        fields["SmallBosses%d" % scene] = small_slots[scene]
    return resolve(node("CollectionForm", stretch(), form_components("Quillory.CollectionForm", fields),
                        [dialog_shadow(), frame]))


def documents():
    return {os.path.join(FORMS, "CollectionForm.prefab"): collection_form()}
