"""The main screen (GameForm): top bar, upgrade lines, navigation, side widgets (ad offer, boosts, managers,
collection), the boss panel with its tools and the door transition (both hidden)."""
import os

from forms.boss_form import boss_names, scene_names
from widgets import (BOTTOM_H, DARK, FORMS, H, Ref, Samples, TOP_H, badge, band, box, button, centre,
                     form_components, icon_button, image, labelled_button, node, progress_bar, resolve, slider,
                     stretch, text, tween, W)


SCREEN = (W, H)
MID = (0.5, 0.5)
CARD = (340, 250)
LINES = [
    # key, container, title, level, icon, text 1 (size), text 2, slider, button, cost, card, zoom tween, hand
    ("price", "PriceButtonCont", "UpgradePriceText", "Upgrade_Price", "PriceLevelText", "U_Icon_Coin_1",
     ("BurgerPriceFactorText", 40, Samples("x1.0", "x12.5")),
     ("GoldenBurgerFactorText", 24, Samples(key="Upgrade_Golden", values=[[("{[Int]}", "10")], [("{[Int]}", "52")]])),
     "GoldenFactorSlider", "PriceUpgradeButton", "PriceUpgradePriceText", "U_Card_Orange", "Burger_Guide_Zoom",
     "Hand1"),
    ("speed", "SpeedButtonCont", "UpgradeSpeedText", "Upgrade_Speed", "SpeedLevelText", "U_Icon_Speed",
     ("SpeedFactorText", 40, Samples("x1.0", "x3.0")),
     ("SpacingFactorText", 24, Samples(key="Upgrade_Spacing", values=[[("{[Int]}", "10")], [("{[Int]}", "100")]])),
     "SpacingSlider", "SpeedUpgradeButton", "SpeedUpgradePriceText", "U_Card_Blue", "Speed_Guide_Zoom", "Hand2"),
    ("customer", "CustomerButtonCont", "UpgradeCustomerText", "Upgrade_Customer", "CustomerLevelText",
     "U_Icon_Customer",
     ("CustomerFrequencyText", 24, Samples(key="Upgrade_Customer_Min",
                                           values=[[("{[Decimal]}", "4")], [("{[Decimal]}", "21.4")]])),
     ("MaxCustomerText", 24, Samples(key="Upgrade_Seat", values=[[("{[Int]}", "6")]])),
     "CustomerUpgradeSlider", "CustomerButton", "CustomerUpgradePrice", "U_Card_Green", "Customer_Guide_Zoom",
     "Hand3"),
]
COST_SAMPLES = Samples("800", "999.99ab")


def upgrade_line(spec, x, refs):
    (_, cont_name, title_name, title_key, level_name, icon_sprite, (t1_name, t1_size, t1_samples),
     (t2_name, t2_size, t2_samples), slider_name, button_name, cost_name, card_sprite, zoom, hand_name) = spec
    cw, ch = CARD
    glow = node("Image_Upgrade", stretch(), [
        image("U_Bar_Thin_Glow", color=[1, 1, 1, 0], raycast=False),
        tween("Color_In", "Alpha", 0, 0.8, frm=1, ease="InQuad"),
    ])
    bar = progress_bar(slider_name, box(20, 140, 300, 26, CARD), children=[glow])
    cost = text(cost_name, box(62, 0, 226, 68, (300, 68)), 32, samples=COST_SAMPLES)
    buy = labelled_button(button_name, "U_Button_Buy", box(20, 172, 300, 68, CARD), cost,
                          icon=node("Image_Coin", box(10, 8, 52, 52, (300, 68)), [image("U_Icon_Coin_1", raycast=False)]))
    level = text(level_name, stretch(), 24, samples=Samples("0", "120"), extent=(80, 36))
    t1 = text(t1_name, box(84, 58, 240, 44, CARD), t1_size, colour=DARK, align="MiddleLeft", samples=t1_samples)
    t2 = text(t2_name, box(16, 104, 308, 32, CARD), t2_size, colour=DARK, samples=t2_samples)
    container = node(cont_name, centre(cw, ch), [
        image(card_sprite),
        tween(zoom + "0", "Scale", [1.05, 1.05, 1], 0.45, frm=[1, 1, 1], ease="InOutSine", loops=-1, yoyo=True),
        tween(zoom + "1", "Color", "#FFF1B8", 0.45, frm="#FFFFFF", ease="InOutSine", loops=-1, yoyo=True),
    ], [
        text(title_name, box(18, 10, 222, 40, CARD), 30, key=title_key, align="MiddleLeft"),
        node("Image_Level", box(244, 12, 80, 36, CARD), [image("U_Pill_Small", raycast=False)], [level]),
        node("Image_Icon", box(16, 56, 60, 60, CARD), [image(icon_sprite, raycast=False)]),
        t1, t2, bar, buy,
    ])
    maximum = node("Panel_Max", box(20, 172, 300, 68, CARD), [image("U_Max_Plate")], [
        text("Text", stretch(), 36, key="Tip_Max", colour=DARK, extent=(300, 68)),
    ], active=False)
    lock = node("Close_Image", centre(cw, ch), [image("U_Card_Locked")], [
        text("Text_Title", box(18, 10, 304, 40, CARD), 30, key=title_key, align="MiddleLeft"),
        node("Image_lock", centre(96, 96, 0, 6), [image("U_Icon_Lock", raycast=False)], [
            text("Text", centre(220, 48, 0, -74), 34, colour=DARK,
                 samples=Samples(key="Level_LV", values=[[("{[Int]}", "1")]])),
        ]),
    ], active=False)
    hand = node(hand_name, centre(96, 96, 120, -92), [
        image("U_Icon_Hand", raycast=False),
        tween("Guide_In", "LocalPosition", [104, -76, 0], 0.5, frm=[120, -92, 0], ease="InOutSine", loops=-1,
              yoyo=True, auto=True),
    ], active=False)
    refs.update({cont_name: Ref(container), title_name: Ref(container["children"][0]), level_name: Ref(level),
                 t1_name: Ref(t1), t2_name: Ref(t2), slider_name: Ref(bar), button_name: Ref(buy), cost_name: Ref(cost),
                 hand_name: Ref(hand)})
    return node(spec[0].capitalize() + "Upgrade", box(x, 0, cw, ch, (W, 250)), None, [container, maximum, lock, hand])


NAV_SLOT = (172, 168)


def nav_slot(slot_name, button_name, sprite, label_key, refs, tips=None, entry=None, label_samples=None,
             button_children=None):
    """A navigation entry: the slot the player level shows, the round button and its label plate."""
    sw, sh = NAV_SLOT
    kids = list(button_children or [])
    if tips is not None:
        tip = badge()
        kids.append(tip)
        refs[tips] = Ref(tip)
    b = icon_button(button_name, sprite, centre(124, 124, 0, 20), label_key, 19, 160, label_samples, kids)
    refs[button_name] = Ref(b)
    content = [b]
    if entry is not None:
        content = [node(entry, stretch(), None, content)]
    return node(slot_name, {"sizeDelta": [sw, sh]}, None, content)


def boss_slot(refs):
    cd_text = text("TxtBossCD", stretch(), 22, literal="05:00", samples=Samples("05:00", "00:01"), extent=(110, 38))
    cd = node("BtnBossCD", centre(118, 40, 0, -58), [image("U_Label_Plate", raycast=False)], [cd_text])
    start = node("BtnBossStart", centre(150, 46, 0, -58), [image("U_Button_Small_Green", raycast=False)], [
        text("Text", stretch(), 22, key="Button_Start", extent=(150, 46)),
    ], active=False)
    b = icon_button("BossButton", "U_Nav_Boss", centre(124, 124, 0, 20), children=[cd, start])
    refs.update({"BossButton": Ref(b), "BtnBossCD": Ref(cd), "BtnBossStart": Ref(start), "TxtBossCD": Ref(cd_text)})
    return node("TopButtonBoss", {"sizeDelta": list(NAV_SLOT)}, None, [b])


def panel_bottom(refs):
    lines = [upgrade_line(spec, 12 + i * 358, refs) for i, spec in enumerate(LINES)]
    slots = [
        boss_slot(refs),
        nav_slot("TopButtonTask", "TaskButton", "U_Nav_Task", "Title_Task", refs, tips="TaskTip"),
        nav_slot("TopButtonIncome", "AdEarningButton", "U_Nav_Income", "Title_AdEarning", refs, entry="AdEarning"),
        nav_slot("TopButtonScene", "SwitchSceneButton", "U_Nav_Scene", "Title_SwitchScene", refs, tips="SwitchTips"),
        nav_slot("TopButtonShop", "ShopButton", "U_Nav_Shop", "Title_Shop", refs),
        nav_slot("TopButtonAchievement", "AchievementButton", "U_Nav_Achievement", "Title_Achievement", refs,
                 tips="AchievementTipsImage"),
    ]
    for s in slots[1:]:
        refs[s["name"]] = Ref(s)
    refs.pop("SwitchTips")
    nav = node("Panel_Nav", box(0, 276, W, 168, (W, BOTTOM_H)),
               [{"type": "engine.HorizontalLayoutGroup", "fields": {"spacing": 6}}], slots)
    return node("PanelBottom", band("bottom", BOTTOM_H), None, [
        node("Panel_Upgrade", box(0, 6, W, 250, (W, BOTTOM_H)), None, lines),
        nav,
    ])


def counter(name, x, w, text_name, icon_name, icon_sprite, samples, refs):
    zoom = tween("Resource_Zoom", "Scale", [1, 1, 1], 0.3, frm=[1.35, 1.35, 1], ease="OutBack")
    ic = node(icon_name, {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [88, 88],
                          "anchoredPosition": [-40, 0]}, [image(icon_sprite, raycast=False), zoom])
    label = text(text_name, box(50, 0, w - 62, 72, (w, 72)), 36, literal="0", samples=samples, children=[ic])
    refs[text_name] = Ref(label)
    return node(name, box(x, 39, w, 72, (W, TOP_H)), [image("U_Pill", raycast=False)], [label])


def panel_top(refs):
    level_w = 280
    level_slider = progress_bar("Slider_Level", box(108, 74, level_w, 30, (400, 130)), "U_Bar_Thin_Gold")
    level_up = labelled_button("Image_Button", "U_Button_LevelUp", box(108, 64, level_w, 52, (400, 130)),
                               text("Text", stretch(), 24, key="Title_LevelUp", extent=(level_w - 16, 52)))
    level_up["active"] = False
    level_up["components"].append(tween("LevelUp_Pulse", "Scale", [1.06, 1.06, 1], 0.45, frm=[1, 1, 1],
                                        ease="InOutSine", loops=-1, yoyo=True, auto=True))
    level_text = text("Text_Level", box(108, 8, level_w, 56, (400, 130)), 34, align="MiddleLeft",
                      samples=Samples(key="Level_Level", values=[[("{[Int]}", "0")], [("{[Int]}", "200")]]))
    level = node("Panel_Level", box(14, 10, 400, 130, (W, TOP_H)), None, [
        node("Image_LevelIcon", box(0, 14, 100, 100, (400, 130)), [image("U_Icon_Star", raycast=False)]),
        level_text, level_slider, level_up,
    ])
    setting = icon_button("SettingButton", "U_Icon_Setting", box(956, 21, 108, 108, (W, TOP_H)))
    top = node("ImgTopPanel", band("top", TOP_H), [
        image("U_Top_Panel"),
        tween("TopFrame_In", "Scale", [1, 1, 1], 0.35, frm=[1, 0.2, 1], ease="OutBack"),
    ], [
        level,
        counter("Panel_Coin", 432, 280, "coinCntText", "Image_Coin", "U_Icon_Coin_1",
                Samples("0", "999.99ab", "123.45m"), refs),
        counter("Panel_Diamond", 740, 198, "diamondText", "Image_Diamond", "U_Icon_Diamond_1",
                Samples("20", "99999"), refs),
        setting,
    ])
    refs.update({"ImgTopPanel": Ref(top), "levelSlider": Ref(level_slider), "levelText": Ref(level_text),
                 "SettingButton": Ref(setting)})
    return node("PanelTop", band("top", TOP_H), None, [top])


# The floor between the station rows at the screen's edges (design pixels from the top; anchored at the screen's
# centre, as the restaurant is): below a row's line belt and above the next row's board, clear of the boards'
# level-up tips (at the outer ends of the boards' top edges).
GAP_1 = 840   # rows 1 and 2: from 838 to 935
GAP_2 = 1130  # rows 2 and 3: from 1128 to 1225
RIGHT_X = 900
EARNING_W = 226


def top_bonus(refs):
    """Side widgets of normal play: the ad offer, the earning boost, the managers and the collection entrance."""
    progress = node("Image_Progress", stretch(), [image("U_Ad_Ring", raycast=False, filled="Radial360")])
    burger = node("ImgBurgerBonus", centre(60, 60), [
        image("U_Icon_Burger", raycast=False),
        tween("Color_Change", "Color", "#FF8A8A", 0.3, frm="#FFFFFF", loops=-1, yoyo=True)])
    vip = node("ImgVipBonus", centre(60, 60), [
        image("U_Icon_Vip", raycast=False),
        tween("Color_Change", "Color", "#FF8A8A", 0.3, frm="#FFFFFF", loops=-1, yoyo=True)], active=False)
    ad_button = node("RightAdButton", centre(76, 76), [image("U_Ad_Bg")], [
        burger, vip,
        node("Image_Play", {"anchorMin": [1, 0], "anchorMax": [1, 0], "sizeDelta": [34, 34],
                            "anchoredPosition": [-12, 12]}, [image("U_Icon_Ad", raycast=False)]),
    ])
    ad_button["components"].append(button(ad_button))
    ad = node("RightAdCont", box(RIGHT_X, GAP_1, 94, 94, SCREEN, anchor=MID), [
        image(None, color=[1, 1, 1, 0], raycast=False),
        tween("BonusAD_In", "Scale", [1, 1, 1], 0.35, frm=[0, 0, 1], ease="OutBack"),
        tween("BonusAD_Out", "Scale", [0, 0, 1], 0.3, frm=[1, 1, 1], ease="InBack"),
    ], [progress, ad_button], active=False)

    fac = text("Text_Factor", stretch(), 30, literal="x2", colour=DARK, samples=Samples("x2", "x10"), extent=(76, 76))
    earning_slider = progress_bar("Slider_Time", box(88, 56, 124, 18, (EARNING_W, 86)))
    earning_text = text("Text_Time", box(84, 10, 134, 40, (EARNING_W, 86)), 24, literal="00:00:00",
                        samples=Samples("00:29:59", "0:0:0"))
    earning = node("ImgEarningCont", box(8, GAP_1 + 4, EARNING_W, 86, SCREEN, anchor=MID), [
        image("U_Boost_Panel", raycast=False),
        tween("earning2x_Out", "Scale", [0, 0, 1], 0.3, frm=[1, 1, 1], ease="InBack"),
    ], [
        node("Image_Badge", box(4, 5, 76, 76, (EARNING_W, 86)), [image("U_Boost_Badge", raycast=False)], [fac]),
        earning_text, earning_slider,
    ], active=False)
    lobby = node("ImgLobbyManager", box(12, GAP_2 + 2, 88, 88, SCREEN, anchor=MID),
                 [image("U_Manager_Lobby", raycast=False)], active=False)
    duty = node("ImgDutyManager", box(108, GAP_2 + 2, 88, 88, SCREEN, anchor=MID),
                [image("U_Manager_Duty", raycast=False)], active=False)
    collection_button = icon_button("Button_Collection", "U_Nav_Collection", stretch())
    collection = node("BtnCollection", box(RIGHT_X, GAP_2, 94, 94, SCREEN, anchor=MID), None, [collection_button],
                      active=False)
    refs.update({"RightAdCont": Ref(ad), "RightAdButton": Ref(ad_button), "RightAdProgress": Ref(progress),
                 "ImgBurgerBonus": Ref(burger), "ImgVipBonus": Ref(vip), "ImgEarningCont": Ref(earning),
                 "EarningSlider": Ref(earning_slider), "EarningFacText": Ref(fac), "EarningText": Ref(earning_text),
                 "ImgLobbyManager": Ref(lobby), "ImgDutyManager": Ref(duty), "BtnCollection": Ref(collection)})
    return node("TopBonus", stretch(), None, [ad, earning, lobby, duty, collection])


TOOLS = [("QM", "QuickMakingButton", "U_Tool_QuickMaking", "Tool_Name_1"),
         ("GB", "GoldBurgerButton", "U_Tool_GoldenBurger", "Tool_Name_2"),
         ("VB", "VIPBurgerButton", "U_Tool_VipBurger", "Tool_Name_3"),
         ("SU", "SpeedUpButton", "U_Tool_FastConveyor", "Tool_Name_4")]


def boss_image(sprite, raycast=False, filled=None):
    """An image of atlas BossUI (the boss dialogs' pictures, and the tools' discs)."""
    f = {"sprite": "BossUI/" + sprite, "raycastTarget": raycast}
    if filled:
        f.update({"type": "Filled", "fillMethod": filled, "fillAmount": 1})
    return {"type": "engine.Image", "fields": f}


def tool(prefix, button_name, sprite, name_key, x, refs):
    """A tool: its round button with the count and the none-left disc, and over it the cooldown, which takes
    the taps while it shows (the button can not be used again before its cooldown has ended)."""
    count = node(prefix + "ToolPanel", {"anchorMin": [1, 1], "anchorMax": [1, 1], "sizeDelta": [56, 40],
                                        "anchoredPosition": [-8, -6]}, [image("U_Pill_Small", raycast=False)], [
        text("Text", stretch(), 26, literal="0", extent=(56, 40), samples=Samples("0", "99")),
    ])
    none_left = node(prefix + "NonePanel", centre(112, 112), [boss_image("B_Tool_None")], active=False)
    b = icon_button(button_name, sprite, centre(120, 120), name_key, 20, 230, children=[none_left, count])
    cd_fill = node(prefix + "CDProgress", stretch(), [boss_image("B_Tool_Cooldown", filled="Radial360")])
    cd_text = text(prefix + "CDProgressText", stretch(), 30, extent=(112, 112), samples=Samples("59.9s", "0s"))
    cd = node(prefix + "CDPanel", centre(112, 112), [image(None, color=[1, 1, 1, 0], raycast=True)],
              [cd_fill, cd_text], active=False)
    refs.update({button_name: Ref(b), prefix + "ToolPanel": Ref(count), prefix + "CDPanel": Ref(cd),
                 prefix + "NonePanel": Ref(none_left), prefix + "CDProgress": Ref(cd_fill),
                 prefix + "CDProgressText": Ref(cd_text)})
    return node("Tool_" + prefix, box(x, 22, 120, 120, (1040, 220)), None, [b, cd])


def panel_boss(refs):
    """The challenge's screen: the boss, its name and remaining target and the clock on top, the four tools
    below."""
    top_size = (1040, 220)
    data_size = (700, 112)
    coin = node("Image_Coin", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [56, 56],
                               "anchoredPosition": [0, 0]}, [image("U_Icon_Coin_1", raycast=False)])
    value_text = text("Text_Value", stretch(), 26, samples=Samples("999.99ab"), extent=(600, 40))
    value = progress_bar("Slider_Value", box(14, 62, 660, 40, data_size), "U_Bar_Thin_Red", [value_text, coin])
    names = scene_names(" - 3")
    names.texts += tuple(boss_names())
    name = text("Text_BossName", box(0, 4, 700, 50, data_size), 34, colour=DARK, align="MiddleLeft", samples=names)
    data = node("Panel", box(180, 22, *data_size, top_size), [
        image(None, color=[1, 1, 1, 0], raycast=False),
        tween("Blood_Out", "Color", "#FF6B6B", 0.15, frm=[1, 1, 1, 0], loops=4, yoyo=True)], [name, value])
    flash = node("Image_Flash", stretch(), [image("U_Bar_Thin_Glow", color=[1, 0.4, 0.4, 0], raycast=False),
                                            tween("Time_Out", "Alpha", 0.8, 0.3, frm=0, loops=-1, yoyo=True)])
    clock = node("Image_Clock", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [56, 56],
                                 "anchoredPosition": [0, 0]}, [image("U_Icon_Time", raycast=False)])
    time_slider = progress_bar("Slider_Time", box(194, 150, 500, 36, top_size), "U_Bar_Thin_Gold", [flash, clock])
    time_text = text("Text_Time", box(704, 136, 200, 64, top_size), 40, colour=DARK,
                     samples=Samples("01:29.75", "00.50"))
    portrait = node("Image_Boss", box(34, 40, 136, 136, top_size), [image("U_Nav_Boss", raycast=False)])
    pause = icon_button("PauseButton", "U_Icon_Pause", box(914, 55, 110, 110, top_size))
    top = node("Panel_Top_Data", box(20, 16, *top_size, SCREEN), [
        image("U_Boss_Top"),
        tween("TopFrame_In", "Scale", [1, 1, 1], 0.35, frm=[1, 0, 1], ease="OutBack"),
    ], [portrait, data, time_slider, time_text, pause])
    top["rectTransform"]["pivot"] = [0.5, 1]
    top["rectTransform"]["anchoredPosition"][1] += 110
    finish_text = text("TxtFinish", stretch(), 76, key="Boss_Lose", colour="#E8483E", extent=(760, 160))
    finish = node("Panel_Finish", centre(760, 160, 0, 200), [
        image("U_Tip_Panel", raycast=False),
        tween("TimeUp_Zoom", "Scale", [1, 1, 1], 0.4, frm=[0, 0, 1], ease="OutBack"),
    ], [finish_text], scale=[0, 0, 1])
    tools = [tool(p, b, s, k, 48 + i * 252, refs) for i, (p, b, s, k) in enumerate(TOOLS)]
    bottom = node("Panel_Tools", box(20, H - 236, 1040, 220, SCREEN, anchor=(0.5, 0)), [
        image("U_Boss_Tools"),
        tween("BottomFrame_In", "Scale", [1, 1, 1], 0.35, frm=[1, 0, 1], ease="OutBack"),
    ], tools)
    bottom["rectTransform"]["pivot"] = [0.5, 0]
    bottom["rectTransform"]["anchoredPosition"][1] -= 110
    refs.update({"BossTimeSlider": Ref(time_slider), "BossTimeText": Ref(time_text), "BossValueSlider": Ref(value),
                 "BossNameText": Ref(name), "BossValueText": Ref(value_text), "PauseButton": Ref(pause),
                 "TxtFinish": Ref(finish_text)})
    return node("PanelBoss", stretch(), None, [top, finish, bottom], active=False)


def panel_transition():
    """Two doors that close over the screen while the challenge swaps the scene."""
    left = node("LeftDoor", {"anchorMin": [0, 0], "anchorMax": [0.5, 1], "pivot": [0, 0.5], "sizeDelta": [0, 0]}, [
        image("U_Door_Left"), tween("LeftDoor_In", "Scale", [1, 1, 1], 0.4, frm=[0, 1, 1], ease="OutCubic")])
    right = node("RightDoor", {"anchorMin": [0.5, 0], "anchorMax": [1, 1], "pivot": [1, 0.5], "sizeDelta": [0, 0]}, [
        image("U_Door_Right"), tween("RightDoor_In", "Scale", [1, 1, 1], 0.4, frm=[0, 1, 1], ease="OutCubic")])
    return node("PanelTransition", stretch(), [
        {"type": "engine.CanvasGroup"},
        tween("Door_In", "Alpha", 1, 0.4, frm=1),
        tween("Door_Out", "Alpha", 0, 0.35, frm=1, delay=0.15),
    ], [left, right], active=False)


GAME_FORM_FIELDS = [
    "ImgTopPanel", "levelSlider", "coinCntText", "diamondText", "levelText",
    "BurgerPriceFactorText", "GoldenBurgerFactorText", "GoldenFactorSlider", "PriceUpgradePriceText",
    "PriceUpgradeButton", "SpeedFactorText", "SpacingFactorText", "SpeedUpgradePriceText", "SpeedUpgradeButton",
    "SpacingSlider", "CustomerFrequencyText", "MaxCustomerText", "CustomerUpgradePrice", "CustomerUpgradeSlider",
    "CustomerButton", "RightAdCont", "RightAdButton", "RightAdProgress", "ImgBurgerBonus", "ImgVipBonus",
    "SwitchSceneButton", "ShopButton", "ImgLobbyManager", "ImgDutyManager", "ImgEarningCont", "EarningSlider",
    "EarningFacText", "EarningText", "SettingButton", "UpgradePriceText", "UpgradeSpeedText", "UpgradeCustomerText",
    "TaskButton", "AdEarningButton", "TaskTip", "PriceButtonCont", "SpeedButtonCont", "CustomerButtonCont",
    "PriceLevelText", "SpeedLevelText", "CustomerLevelText", "PauseButton", "BossTimeSlider", "BossTimeText",
    "BossValueSlider", "BossNameText", "BossValueText",
    "QuickMakingButton", "GoldBurgerButton", "VIPBurgerButton", "SpeedUpButton",
    "QMToolPanel", "QMCDPanel", "QMNonePanel", "GBToolPanel", "GBCDPanel", "GBNonePanel",
    "VBToolPanel", "VBCDPanel", "VBNonePanel", "SUToolPanel", "SUCDPanel", "SUNonePanel",
    "QMCDProgress", "QMCDProgressText", "GBCDProgress", "GBCDProgressText", "VBCDProgress", "VBCDProgressText",
    "SUCDProgress", "SUCDProgressText",
    "TopButtonScene", "TopButtonTask", "TopButtonIncome", "TopButtonShop", "TopButtonAchievement",
    "AchievementButton", "AchievementTipsImage", "BossButton", "TopBonus", "PanelTop", "PanelBottom",
    "PanelTransition", "PanelBoss", "Hand1", "Hand2", "Hand3", "BtnBossCD", "BtnBossStart", "TxtBossCD", "TxtFinish",
    "BtnCollection",
]


def game_form():
    refs = {}
    bottom = panel_bottom(refs)
    top = panel_top(refs)
    bonus = top_bonus(refs)
    boss = panel_boss(refs)
    transition = panel_transition()
    refs.update({"TopBonus": Ref(bonus), "PanelTop": Ref(top), "PanelBottom": Ref(bottom),
                 "PanelTransition": Ref(transition), "PanelBoss": Ref(boss)})
    missing = [f for f in GAME_FORM_FIELDS if f not in refs]
    extra = [f for f in refs if f not in GAME_FORM_FIELDS]
    if missing or extra:
        raise SystemExit("GameForm fields: missing %s, unexpected %s" % (missing, extra))
    fields = {f: refs[f] for f in GAME_FORM_FIELDS}
    root = node("GameForm", stretch(), form_components("Quillory.GameForm", fields),
                [bottom, top, bonus, boss, transition])
    return resolve(root)


def documents():
    return {os.path.join(FORMS, "GameForm.prefab"): game_form()}
