"""The boss dialog (BossForm): the boss to fight or just beaten on a stage, the scene's boss progress, the
rewards, and the start, cooldown and claim states; the normal and the victory frames, the defeat stamp and the
panel of a scene whose bosses are all beaten. Also the pieces the other boss dialogs share."""
import os

from widgets import (DARK, FORMS, GOLD, Ref, Samples, box, button, centre, close_button, dialog_shadow,
                     form_components, image, load_dictionaries, node, resolve, stretch, text, tween)

FRAME = (900, 1220)
SLOTS = 6
FINAL_SLOT = 5
SCENES = range(1, 9)


def boss_image(sprite, raycast=False, color=None):
    """An image of atlas BossUI (the boss dialogs' own pictures)."""
    f = {"sprite": "BossUI/" + sprite, "raycastTarget": raycast}
    if color is not None:
        f["color"] = color
    return {"type": "engine.Image", "fields": f}


def ribbon(key, frame_w, sprite, name="Image_Title"):
    """The title ribbon across the frame's top edge."""
    w = 660
    return node(name, {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [w, 120],
                       "anchoredPosition": [0, 6]}, [boss_image(sprite)], [
        text("Text_Title", centre(w - 160, 70, 0, 10), 42, key=key),
    ])


def scene_names(suffix=""):
    """Every scene's name in every language (the dictionary's texts), as samples of a label the code fills."""
    return Samples(*sorted({strings.get("Scene_Name_Stage%d" % i, "") + suffix
                            for strings in load_dictionaries().values() for i in SCENES}))


def final_bosses():
    """Scene id -> the name of its final boss, as the challenge table stores it."""
    names = {}
    with open(os.path.join(os.path.dirname(FORMS), "..", "DataTables", "Challenge.txt"), encoding="utf-8") as f:
        for line in f:
            cells = line.rstrip("\n").split("\t")
            if not line.startswith("#") and len(cells) > 11 and cells[5] == "True":
                names[int(cells[4])] = cells[11]
    return names


def boss_names():
    return list(final_bosses().values())


def markers(refs):
    """The progress: an open and a beaten marker per slot, all children of one row, so hidden slots leave no gap;
    slot 5 is the final boss's."""
    row, opened, finished = [], [], []
    for i in range(SLOTS):
        final = i == FINAL_SLOT
        size = 84 if final else 64
        zoom = tween("Level_Zoom", "Scale", [1.18, 1.18, 1], 0.45, frm=[1, 1, 1], ease="InOutSine", loops=-1,
                     yoyo=True)
        kids = [] if final else [text("Text", stretch(), 30, literal=str(i + 1), colour=DARK, extent=(size, size))]
        o = node("Image_Open%d" % i, {"sizeDelta": [size, size]},
                 [boss_image("B_Marker_Final_Open" if final else "B_Marker_Open"), zoom], kids)
        d = node("Image_Finish%d" % i, {"sizeDelta": [size, size]},
                 [boss_image("B_Marker_Final_Done" if final else "B_Marker_Done")], active=False)
        row += [o, d]
        opened.append(Ref(o))
        finished.append(Ref(d))
    refs.update({"ImageOpenObjects": opened, "ImageFinishObjects": finished})
    return node("Panel_Progress", box(100, 132, 700, 90, FRAME),
                [{"type": "engine.HorizontalLayoutGroup", "fields": {"spacing": 22}}], row)


def boss_area(refs):
    """The stage with the boss: a final boss large, a regular boss on its pedestal; the victory's rays behind
    it and the defeat stamp over it."""
    area = (820, 500)
    rays = node("PanelWin", stretch(), None, [
        node("Image_Rays", centre(620, 620, 0, 20), [image("U_Reward_Rays", raycast=False)]),
        node("Image_Coins", box(20, 330, 240, 165, area), [image("U_Coin_Pile", raycast=False)]),
        node("Image_Coins2", box(560, 340, 240, 165, area), [image("U_Coin_Pile", raycast=False)]),
    ], active=False)
    big_image = node("BigBossImage", centre(200, 330, 0, 6), [
        image(None, color=[1, 1, 1, 0], raycast=False),
        tween("Boss_show", "Scale", [1.35, 1.35, 1], 0.35, frm=[0.6, 0.6, 1], ease="OutBack"),
    ], scale=[1.35, 1.35, 1])
    big = node("PanelBigBoss", stretch(), None, [big_image])
    small_image = node("SmallBossImage", centre(160, 280, 0, 22), [image(None, color=[1, 1, 1, 0], raycast=False)],
                       scale=[1.35, 1.35, 1])
    pedestal = node("Image_Table", box(250, 390, 320, 96, area), [
        boss_image("B_Table"),
        tween("Table_show", "Scale", [1, 1, 1], 0.35, frm=[0.4, 0.4, 1], ease="OutBack"),
    ])
    small = node("PanelSmallBoss", stretch(), None, [pedestal, small_image], active=False)
    lose = node("ImageLose", centre(560, 180, 0, -40), [
        boss_image("B_Lose_Stamp"),
        tween("Lose_Zoom", "Scale", [1, 1, 1], 0.35, frm=[2.2, 2.2, 1], ease="OutBack"),
    ], [text("Text", centre(490, 110, 0, 4), 50, key="Boss_Lose")], active=False)
    refs.update({"PanelWin": Ref(rays), "PanelBigBoss": Ref(big), "BigBossImage": Ref(big_image),
                 "PanelSmallBoss": Ref(small), "SmallBossImage": Ref(small_image), "ImageLose": Ref(lose)})
    return node("Panel_Boss", box(40, 228, *area, FRAME), [boss_image("B_Stage")], [rays, big, small, lose])


def reward_tile(name, icon_node, label, refs):
    t = node(name, {"sizeDelta": [176, 170]}, [boss_image("B_Reward_Tile")], [icon_node, label])
    refs[name] = Ref(t)
    return t


def rewards(refs):
    tile = (176, 170)
    amounts = Samples("7.18k", "999.99ab", "50")
    coin_text = text("CoinText", box(6, 104, 164, 52, tile), 30, colour=DARK, samples=amounts)
    diamond_text = text("DiamondText", box(6, 104, 164, 52, tile), 30, colour=DARK, samples=amounts)
    tool1 = node("ImgProperty1", box(38, 14, 100, 100, tile), [image("U_Tool_QuickMaking", raycast=False)])
    tool2 = node("ImgProperty2", box(38, 14, 100, 100, tile), [image("U_Tool_GoldenBurger", raycast=False)])
    text1 = text("TextProperty1", box(6, 104, 164, 52, tile), 34, literal="x1", colour=DARK)
    text2 = text("TextProperty2", box(6, 104, 164, 52, tile), 34, literal="x1", colour=DARK)
    tiles = [
        reward_tile("PanelCoin", node("Image_Coin", box(38, 14, 100, 100, tile), [image("U_Icon_Coin_1", raycast=False)]),
                    coin_text, refs),
        reward_tile("PanelDiamond", node("Image_Diamond", box(38, 14, 100, 100, tile),
                                         [image("U_Icon_Diamond_1", raycast=False)]), diamond_text, refs),
        reward_tile("PanelProperty1", tool1, text1, refs),
        reward_tile("PanelProperty2", tool2, text2, refs),
    ]
    refs.update({"CoinText": Ref(coin_text), "DiamondText": Ref(diamond_text), "ImgProperty1": Ref(tool1),
                 "ImgProperty2": Ref(tool2), "TextProperty1": Ref(text1), "TextProperty2": Ref(text2)})
    plate = (820, 250)
    return node("Panel_Rewards", box(40, 744, *plate, FRAME), [boss_image("B_Rewards")], [
        text("Text_Rewards", box(20, 6, 780, 50, plate), 32, key="Boss_Rewards", colour=DARK),
        node("Panel_List", box(0, 62, 820, 176, plate), [{"type": "engine.HorizontalLayoutGroup",
                                                          "fields": {"spacing": 16}}], tiles),
    ])


def actions(refs):
    """The start, cooldown and claim states (one shows at a time) and the panel of a cleared scene."""
    start = node("StartImage", box(230, 1030, 440, 130, FRAME), [boss_image("B_Button_Start", raycast=True)], [
        text("Text", centre(400, 100, 0, 4), 52, key="Button_Start"),
    ])
    start["components"].append(button(start))
    claim = node("ClaimImage", box(230, 1030, 440, 130, FRAME), [boss_image("B_Button_Claim", raycast=True)], [
        text("Text", centre(400, 100, 0, 4), 52, key="Button_Claim"),
    ], active=False)
    claim["components"].append(button(claim))
    wait_size = (560, 130)
    cd = text("CDText", box(150, 50, 380, 66, wait_size), 52, literal="05:00", colour=GOLD,
              samples=Samples("05:00", "00:01", "59:59"))
    wait = node("WaitImage", box(170, 1030, *wait_size, FRAME), [boss_image("B_Wait_Plate")], [
        node("Image_Clock", box(30, 14, 96, 96, wait_size), [image("U_Icon_Time", raycast=False)]),
        text("Text_Cooldown", box(150, 8, 380, 44, wait_size), 26, key="Boss_Cooldown"),
        cd,
    ], active=False)
    clear_size = (820, 170)
    next_name = text("NextSceneNameText", box(20, 112, 780, 50, clear_size), 38, colour="#E8483E",
                     samples=scene_names())
    clear = node("ChallengesClearPanel", box(40, 1010, *clear_size, FRAME), [boss_image("B_Clear_Plate")], [
        text("Text_Cleared", box(20, 8, 780, 56, clear_size), 34, key="Boss_AllCleared", colour=DARK),
        text("Text_Next", box(20, 70, 780, 40, clear_size), 26, key="Boss_Next", colour="#8A6A4A"),
        next_name,
    ], active=False)
    refs.update({"StartImage": Ref(start), "StartButton": Ref(start), "ClaimImage": Ref(claim),
                 "ClaimButton": Ref(claim), "WaitImage": Ref(wait), "CDText": Ref(cd),
                 "ChallengesClearPanel": Ref(clear), "NextSceneNameText": Ref(next_name)})
    return [start, claim, wait, clear]


BOSS_FORM_FIELDS = [
    "StartImage", "WaitImage", "ClaimImage", "CloseButton", "StartButton", "ClaimButton", "CDText", "PanelVictory",
    "PanelFrame", "PanelWin", "ImageLose", "PanelBigBoss", "PanelSmallBoss", "BigBossImage", "SmallBossImage",
    "ImageOpenObjects", "ImageFinishObjects", "PanelCoin", "CoinText", "PanelDiamond", "DiamondText",
    "PanelProperty1", "ImgProperty1", "PanelProperty2", "ImgProperty2", "TextProperty1", "TextProperty2",
    "SceneNameText", "BossNumberText", "ChallengesClearPanel", "NextSceneNameText",
]


def boss_form():
    refs = {}
    w, h = FRAME
    normal = node("PanelFrame", stretch(), [boss_image("B_Panel", raycast=True)], [ribbon("Title_Boss", w, "B_Ribbon")])
    victory = node("PanelVictory", stretch(), [
        boss_image("B_Panel_Win", raycast=True),
        tween("Frame_WinIn", "Scale", [1, 1, 1], 0.35, frm=[0.8, 0.8, 1], ease="OutBack"),
        tween("Frame_WinOut", "Scale", [0.8, 0.8, 1], 0.2, frm=[1, 1, 1], ease="InBack"),
    ], [ribbon("Boss_Victory", w, "B_Ribbon_Win")], active=False)
    names = scene_names(" - ")
    names.texts += tuple(boss_names())
    scene_name = text("SceneNameText", box(40, 68, 560, 60, FRAME), 38, colour=DARK, align="MiddleRight",
                      samples=names)
    number = text("BossNumberText", box(600, 68, 120, 60, FRAME), 38, colour="#E8483E", align="MiddleLeft",
                  samples=Samples("3", "5"))
    close = close_button()
    refs.update({"PanelFrame": Ref(normal), "PanelVictory": Ref(victory), "SceneNameText": Ref(scene_name),
                 "BossNumberText": Ref(number), "CloseButton": Ref(close)})
    content = node("Frame", centre(w, h, 0, -20), [
        image(None, color=[1, 1, 1, 0], raycast=False),
        tween("Frame_ContentOut", "Scale", [0.7, 0.7, 1], 0.2, frm=[1, 1, 1], ease="InBack"),
    ], [normal, victory, scene_name, number, markers(refs), boss_area(refs), rewards(refs)] + actions(refs) + [close])
    missing = [f for f in BOSS_FORM_FIELDS if f not in refs]
    extra = [f for f in refs if f not in BOSS_FORM_FIELDS]
    if missing or extra:
        raise SystemExit("BossForm fields: missing %s, unexpected %s" % (missing, extra))
    fields = {f: refs[f] for f in BOSS_FORM_FIELDS}
    return resolve(node("BossForm", stretch(), form_components("Quillory.BossForm", fields),
                        [dialog_shadow(), content]))


def documents():
    return {os.path.join(FORMS, "BossForm.prefab"): boss_form()}
