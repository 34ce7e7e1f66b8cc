"""The scene-switching dialog (SwitchScene, logic Quillory.SwtichSceneForm) and its card (UI/UIItems/
Item_Button_Scene, Quillory.SwitchSceneItem), one per restaurant in the dialog's scroll list.

The dialog: the status bar where the main screen's top bar is; below it the frame with the title and the page
the list of cards scrolls on. A card: the restaurant's picture in a white frame (the current one marked by a
green ribbon), its name on a plate in the scene's label colour, on a face in the scene's shading colour; at the
right the progress panel (stations and stars, the three treasure boxes with the stars each needs, the pictures
of the super burger, VIP guests and boss met there) or, while the scene is locked, the lock panel over it with
the level needed and the unlock buttons."""
import os

from widgets import (DARK, FITS, FORMS, GAME, H, W, WHITE, Ref, Samples, box, button, centre, dialog_shadow,
                     dialog_title, form_components, image, node, resolve, scroll_list, status_bar, stretch, text,
                     tween)

UI_ITEMS = os.path.join(GAME, "UI", "UIItems")
TABLES = os.path.join(GAME, "DataTables")

ITEM = "Item_Button_Scene"
SCREEN = (W, H)
FRAME = (1048, 1740)
FRAME_Y = 164
PAGE = (1008, 1580)
PAGE_Y = 130
CARD = (968, 430)
PICTURE = (488, 268)
NAME = (488, 110)
PANEL = (424, 390)
HEADER = (424, 64)
COUNT = (192, 60)
SLOT = 120
MARKER = 96
BUTTON = (376, 96)

LEVEL_SAMPLES = Samples(key="Level_Level", values=[[("{[Int]}", "25")], [("{[Int]}", "175")]])


def scene_name_keys():
    keys = []
    with open(os.path.join(TABLES, "Scene.txt"), encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                keys.append(line.rstrip("\n").split("\t")[7])
    return keys


def fade_out(tid, duration=0.35):
    return tween(tid, "Alpha", 0, duration, frm=1, ease="InQuad")


# ---- the card -----------------------------------------------------------------------------------------

def picture(refs):
    """The picture in its frame, the current-scene ribbon and the lock shade of a locked scene."""
    scene = node("Image_Scene", box(4, 4, 480, 260, PICTURE), [image("S_Card_1", raycast=False)])
    current = node("Image_CurMark", box(-8, 14, 220, 64, PICTURE), [image("U_Scene_Current", raycast=False)], [
        text("Text", box(10, 0, 180, 56, (220, 64)), 30, key="Scene_Current"),
    ], active=False)
    locked = node("Image_LeftLocked", stretch(), [
        image("U_Scene_Lock_Shade", raycast=False), {"type": "engine.CanvasGroup"}, fade_out("Panel_Unlock"),
    ], [node("Image_Lock", centre(112, 112), [image("U_Icon_Lock", raycast=False)])], active=False)
    refs.update({"ImgScene": Ref(scene), "ImgCurMark": Ref(current), "ImgLeftLocked": Ref(locked)})
    return node("Image_PictureFrame", box(20, 20, *PICTURE, CARD), [image("U_Scene_Picture_Frame", raycast=False)],
                [scene, current, locked])


def name_plate(refs):
    plate = node("Image_LabelL", box(20, 300, *NAME, CARD), [image("U_Scene_Label", raycast=False)])
    name = text("SceneNameText", box(20, 4, NAME[0] - 40, NAME[1] - 16, NAME), 38, wrap=True)
    for key in scene_name_keys():
        FITS.append(("SceneNameText", key, "", None, 38, NAME[0] - 40, NAME[1] - 16, True))
    plate["children"] = [name]
    refs.update({"ImgLabelL": Ref(plate), "SceneNameText": Ref(name)})
    return plate


def count(name, x, icon_sprite, label_name, literal, samples, refs):
    label = text(label_name, box(66, 0, COUNT[0] - 74, COUNT[1], COUNT), 32, literal=literal, samples=samples)
    refs[label_name] = Ref(label)
    return node(name, box(x, 74, *COUNT, PANEL), [image("U_Scene_Count", raycast=False)], [
        node("Image_Icon", box(0, -4, 68, 68, COUNT), [image(icon_sprite, raycast=False)]),
        label,
    ])


def treasure(kind, x, stars, rotate, refs):
    """A box slot: the box button (in "Closed", whose hiding hides it), its open picture over the same place
    and the stars it needs."""
    size = 100
    slot = (SLOT, SLOT)
    closed_box = node("Button", box(10, 8, size, size, slot), [
        image("U_Box_" + kind),
        tween(rotate, "Rotation", [0, 0, 9], 0.45, frm=[0, 0, -9], ease="InOutQuad", loops=-1, yoyo=True),
    ])
    closed_box["components"].append(button(closed_box))
    opened = node("Image_Open", box(10, 8, size, size, slot), [image("U_Box_%s_Open" % kind, raycast=False)],
                  active=False)
    need = node("Image_Need", box(54, 86, 66, 34, slot), [image("U_Pill_Small", raycast=False)], [
        node("Image_Star", box(-4, 1, 32, 32, (66, 34)), [image("U_Icon_Star", raycast=False)]),
        text("Text", box(26, 0, 38, 34, (66, 34)), 24, literal=str(stars)),
    ])
    refs.update({kind + "BoxButton": Ref(closed_box), kind + "BoxOpen": Ref(opened)})
    return node("Box_" + kind, box(x, 144, *slot, PANEL), [image("U_Scene_Box_Slot", raycast=False)], [
        node("Closed", stretch(), None, [closed_box]), opened, need,
    ])


def markers(name, fields, refs, active=True):
    """The slots of the pictures of what was met in the scene, each with the unknown marker until then."""
    n = len(fields)
    w = PANEL[0] - 28
    step = (w - MARKER) / (n - 1)
    slots = []
    for i, field in enumerate(fields):
        pic = node("Image_Marker", box(8, 8, 80, 80, (MARKER, MARKER)), [image("U_Scene_Unknown", raycast=False)])
        refs[field] = Ref(pic)
        slots.append(node("Slot_%d" % (i + 1), box(i * step, 4, MARKER, MARKER, (w, 104)),
                          [image("U_Scene_Slot", raycast=False)], [pic]))
    return node(name, box(14, 276, w, 104, PANEL), [
        tween("Board_In", "Scale", [1, 1, 1], 0.3, frm=[0.6, 0.6, 1], ease="OutBack"),
    ], slots, active=active)


def progress(refs):
    header = node("Image_LabelR", box(0, 0, *HEADER, PANEL), [image("U_Scene_Header", raycast=False)])
    status = text("StatusText", box(16, 0, HEADER[0] - 32, HEADER[1] - 6, HEADER), 34,
                  samples=Samples(key="Status", values=[[]]))
    header["children"] = [status]
    plates = markers("PlateList", ["AdvBurgerImage", "VipImage", "BossImage"], refs)
    first = markers("Scene1PlateList", ["AdvBurgerImage1", "Vip1Image", "Vip2Image", "BossImage1"], refs,
                    active=False)
    refs.update({"ImgLabelR": Ref(header), "StatusText": Ref(status), "PlateList": Ref(plates),
                 "Scene1PlateList": Ref(first)})
    return node("Panel_Progress", box(524, 20, *PANEL, CARD), [image("U_Scene_Panel", raycast=False)], [
        header,
        count("Image_Stations", 14, "U_Scene_Station", "UnlockWSCountText", "0/6", Samples("6/6", "0/6"), refs),
        count("Image_Stars", 218, "U_Icon_Star", "StarCountText", "0/23", Samples("23/23", "1/23"), refs),
        treasure("Copper", 22, 7, "Treasure_RotateL", refs),
        treasure("Silver", 152, 15, "Treasure_RotateL2", refs),
        treasure("Golden", 282, 23, "Treasure_RotateL3", refs),
        plates, first,
    ])


def unlock_button(name, y, sprite, icon_sprite, samples, refs, field):
    """An unlock container: the button with its icon and its amount."""
    label = text("Text", box(104, 0, BUTTON[0] - 124, BUTTON[1] - 10, BUTTON), 40, samples=samples)
    btn = node("Button", stretch(), [image(sprite)], [
        node("Image_Icon", box(22, 10, 72, 72, BUTTON), [image(icon_sprite, raycast=False)]),
        label,
    ])
    btn["components"].append(button(btn))
    cont = node(name, box(24, y, *BUTTON, PANEL), None, [btn], active=False)
    refs[field] = Ref(cont)
    return cont


def lock_panel(refs):
    title = text("TitleLevelText", box(16, 76, PANEL[0] - 32, 56, PANEL), 38, colour=DARK, samples=LEVEL_SAMPLES,
                 active=False)
    level = text("LevelText", box(16, 150, PANEL[0] - 32, 120, PANEL), 60, colour=DARK, samples=LEVEL_SAMPLES,
                 active=False)
    refs.update({"TitleLevelText": Ref(title), "LevelText": Ref(level)})
    panel = node("Image_RightLocked", box(524, 20, *PANEL, CARD), [
        image("U_Scene_Lock_Panel"), {"type": "engine.CanvasGroup"}, fade_out("Panel_Unlock"),
    ], [
        node("Image_Lock", box(20, 6, 50, 50, PANEL), [image("U_Icon_Lock", raycast=False)]),
        text("Text_Locked", box(76, 0, PANEL[0] - 152, 58, PANEL), 34, key="Scene_Locked"),
        title, level,
        unlock_button("CoinUnlockCont", 164, "U_Scene_Button_Coin", "U_Icon_Coin_1",
                      Samples("277.00k", "50.80ab", "999.99ab"), refs, "CoinUnlockCont"),
        unlock_button("DiamondUnlockCont", 144, "U_Scene_Button_Diamond", "U_Icon_Diamond_1", Samples("40", "800"),
                      refs, "DiamondUnlockCont"),
        unlock_button("AdUnlockCont", 258, "U_Scene_Button_Video", "U_Icon_Ad", Samples("0/3", "8/9"), refs,
                      "AdUnlockCont"),
    ], active=False)
    refs["ImgRightLocked"] = Ref(panel)
    return panel


def scene_item():
    refs = {}
    shading = node("Image_Shading", stretch(), [image("U_Scene_Shading", raycast=False)])
    # The whole card is the button; it draws its state on the outline (a locked card has its lock panels).
    root = node(ITEM, {"sizeDelta": list(CARD)}, [image("U_Scene_Card")], [
        shading, picture(refs), name_plate(refs), progress(refs), lock_panel(refs),
    ])
    root["components"].append(button(root))
    refs.update({"ItemButton": Ref(root), "ImgShading": Ref(shading)})
    root["components"].append({"type": "Quillory.SwitchSceneItem", "fields": refs})
    return resolve(root)


# ---- the dialog ---------------------------------------------------------------------------------------

def switch_scene_form():
    refs = {}
    title = dialog_title("Title_SwitchScene", FRAME[0])
    title["rectTransform"]["anchoredPosition"] = [0, -58]
    view, _ = scroll_list("ScrollView", stretch())
    frame = node("Frame", box(16, FRAME_Y, *FRAME, SCREEN, anchor=(0.5, 0.5)), [
        image("U_Scene_Frame"),
        tween("Frame_In", "Scale", [1, 1, 1], 0.22, frm=[0.92, 0.92, 1], ease="OutBack"),
    ], [
        title,
        node("Page", box(20, PAGE_Y, *PAGE, FRAME), [image("U_Scene_Page")], [view]),
    ])
    refs["ScrollView"] = Ref(view)
    bar = status_bar(refs)
    return resolve(node("SwitchScene", stretch(), form_components("Quillory.SwtichSceneForm", refs),
                        [dialog_shadow(), frame, bar]))


def documents():
    return {os.path.join(FORMS, "SwitchScene.prefab"): switch_scene_form(),
            os.path.join(UI_ITEMS, ITEM + ".prefab"): scene_item()}
