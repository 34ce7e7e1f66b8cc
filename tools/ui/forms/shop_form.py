"""The shop (ShopForm, logic Quillory.NewShopForm): a full-screen status-bar dialog with two tabs. The status bar
(level, coins, diamonds, close button) sits where the main screen's top bar is; below it the frame with the
title, the two tab buttons and the tab page, on which each tab is a vertical scroll list:
- "Featured" (PanelSelected): the free diamonds and the two managers;
- "Shop" (PanelShop): the four earning boosts in a grid, the super-burger and VIP levels, the two coin packs.
Each item is an object of the list with its own button (the whole card) and its behaviour
(Quillory.ShopFreeDiamondItem, ShopEarningItem, ShopLevelUpItem, ShopCoinItem); the form's fields name them."""
import os

from widgets import (DARK, FORMS, GOLD, H, W, Ref, Samples, box, button, dialog_shadow, dialog_title, form_components,
                     image, node, progress_bar, resolve, status_bar, stretch, text, tween)

SCREEN = (W, H)
FRAME = (1048, 1740)
FRAME_Y = 164
TAB = (470, 112)
PAGE = (1008, 1480)
PAGE_Y = 222
TAB_Y = 118
LIST_W = 968
PAD = 20
GAP = 24
DIAMOND_CARD = (LIST_W, 440)
MANAGER_CARD = (LIST_W, 410)
LEVEL_CARD = (LIST_W, 300)
HALF = (474, 330)
COIN = (474, 410)
PRICE = (270, 88)
VIDEO = (300, 96)
HEADER = (LIST_W, 72)
BROWN = "#8A5A33"

LEVEL_SAMPLES = Samples(key="Level_LV", values=[[("{[Int]}", "1")], [("{[Int]}", "10")]])
PRICE_SAMPLES = Samples("0", "2000", "99999")


def transparent(raycast=True):
    """An invisible graphic: it takes the touches that start a drag between the rows of a list."""
    return {"type": "engine.Image", "fields": {"color": [1, 1, 1, 0], "raycastTarget": raycast}}


def scroll_list(name, rows):
    """A vertical scroll view over the page: a viewport that clips the list and takes drags, and the content,
    pinned to the top, laid out as a column that grows with its rows."""
    content = node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]}, [
        {"type": "engine.VerticalLayoutGroup",
         "fields": {"padding": {"left": PAD, "right": PAD, "top": PAD, "bottom": PAD}, "spacing": GAP,
                    "childAlignment": "UpperCenter"}},
        {"type": "engine.ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}},
    ], rows)
    viewport = node("Viewport", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-12, -20],
                                 "anchoredPosition": [0, 0]},
                    [transparent(), {"type": "engine.RectMask2D"}], [content])
    return node(name, stretch(), [{"type": "engine.ScrollRect", "fields": {
        "content": Ref(content), "viewport": Ref(viewport), "horizontal": False, "vertical": True,
        "movementType": "Elastic", "elasticity": 0.1, "inertia": True, "decelerationRate": 0.135}}], [viewport])


def grid(name, cell, rows):
    """Two cards a row, sized to hold them."""
    h = rows * cell[1] + (rows - 1) * 20
    return node(name, {"sizeDelta": [LIST_W, h]}, [
        {"type": "engine.GridLayoutGroup", "fields": {"cellSize": list(cell), "spacing": [20, 20],
                                                       "constraint": "FixedColumnCount", "constraintCount": 2}}])


def price_tag(name, x, y, parent, label_name, sprite="U_Shop_Price"):
    """A price button look: a diamond at its left and the price. Returns (tag, label)."""
    label = text(label_name, box(78, 0, 176, 80, PRICE), 40, literal="0", samples=PRICE_SAMPLES)
    tag = node(name, box(x, y, *PRICE, parent), [image(sprite, raycast=False)], [
        node("Image_Diamond", box(14, 12, 60, 60, PRICE), [image("U_Icon_Diamond_1", raycast=False)]),
        label,
    ])
    return tag, label


def item(name, size, sprite, logic, fields, target, children, active=True):
    """A shop item: the card, its button (drawn by `target`, the price or video button on it) and its
    behaviour, which takes the button on its own object."""
    n = node(name, {"sizeDelta": list(size)}, [image(sprite), button(target),
                                                {"type": logic, "fields": fields}], children, active=active)
    return n


# ---- the "Featured" tab ------------------------------------------------------------------------------

def free_diamond_item():
    parent = DIAMOND_CARD
    amount = text("TxtDiamonds", box(356, 150, 220, 84, parent), 60, literal="50", colour="#2A7FC0",
                  align="MiddleLeft", samples=Samples("50", "500"))
    video = node("Image_Button", box(10, 0, *VIDEO, (320, 230)), [image("U_Shop_Video", raycast=False)], [
        node("Image_Ad", box(16, 10, 68, 68, VIDEO), [image("U_Icon_Ad", raycast=False)]),
        text("Text", box(92, 0, 196, 86, VIDEO), 36, key="Button_Free"),
    ])
    clock = text("TxtProgress", box(0, 34, 300, 46, (300, 26)), 32, literal="10:00", colour=DARK,
                 samples=Samples("10:00", "59:59", "01:00:00"))
    bar = progress_bar("ProgressBar", box(10, 128, 300, 26, (320, 230)), children=[clock])
    bar["active"] = False
    get = node("PanelGet", box(620, 176, 320, 230, parent), None, [video, bar])
    more = text("TxtMore", box(600, 196, 350, 150, parent), 38, key="Shop_FreeDiamonds_More", colour=BROWN, wrap=True,
                active=False)
    fields = {"TxtDiamonds": Ref(amount), "ProgressBar": Ref(bar), "TxtProgress": Ref(clock), "PanelGet": Ref(get),
              "TxtMore": Ref(more)}
    return item("FreeDiamondItem", parent, "U_Shop_Card_Diamond", "Quillory.ShopFreeDiamondItem", fields, video, [
        node("Image_Picture", box(6, 124, 240, 192, parent), [image("U_Shop_Diamonds", raycast=False)]),
        text("Text_Title", box(280, 40, 660, 70, parent), 44, key="Shop_FreeDiamonds", colour=DARK,
             align="MiddleLeft"),
        node("Image_Diamond", box(280, 156, 72, 72, parent), [image("U_Icon_Diamond_1", raycast=False)]),
        amount, get, more,
    ])


def manager(kind, refs):
    """A manager's card: picture and factor, name and line, and the video button with the count of videos;
    the gold plate with a check covers the button once the manager is owned."""
    parent = MANAGER_CARD
    prefix = "Lobby" if kind == "Lobby" else "Duty"
    multiple = text("Txt%sManagerMultiple" % prefix, stretch(), 36, literal="x2", samples=Samples("x2", "x10"),
                    extent=(120, 60))
    count = text("Txt%sManagerAdTimes" % prefix, stretch(), 36, literal="0/5", samples=Samples("0/5", "4/5"),
                 extent=(150, 60))
    times = node("Img%sManagerAdTimes" % prefix, box(100, 18, 150, 60, VIDEO), [image("U_Pill", raycast=False)],
                 [count])
    btn = node("Btn%sManager" % prefix, box(640, 280, *VIDEO, parent), [image("U_Shop_Video")], [
        node("Image_Ad", box(18, 14, 68, 68, VIDEO), [image("U_Icon_Ad", raycast=False)]),
        times,
    ])
    btn["components"].append(button(btn))
    possess = node("Img%sManagerPossess" % prefix, box(640, 280, *VIDEO, parent), [image("U_Shop_Owned")],
                   active=False)
    refs.update({"Btn%sManager" % prefix: Ref(btn), "Txt%sManagerMultiple" % prefix: Ref(multiple),
                 "Img%sManagerAdTimes" % prefix: Ref(times), "Txt%sManagerAdTimes" % prefix: Ref(count),
                 "Img%sManagerPossess" % prefix: Ref(possess)})
    name_key = "Shop_LobbyManager" if kind == "Lobby" else "Shop_DutyManager"
    return node("Panel_%sManager" % prefix, {"sizeDelta": list(parent)}, [image("U_Shop_Card_" + prefix)], [
        node("Image_Manager", box(34, 72, 180, 180, parent), [image("U_Shop_" + prefix, raycast=False)]),
        node("Image_Multiple", box(64, 276, 120, 60, parent), [image("U_Shop_Badge", raycast=False)], [multiple]),
        text("Text_Title", box(270, 40, 670, 70, parent), 44, key=name_key, colour=DARK, align="MiddleLeft"),
        text("Text_Desc", box(270, 116, 670, 110, parent), 32, key=name_key + "_Des", colour=BROWN,
             align="UpperLeft", wrap=True),
        btn, possess,
    ])


# ---- the "Shop" tab ----------------------------------------------------------------------------------

def earning_item(i):
    """A boost card: the boost's picture, its factor and minutes, its price; the shade with a grey price
    over it while another boost runs, and "Running" on the one that runs."""
    parent = HALF
    factor = text("TxtFactor", box(172, 40, 290, 70, parent), 34, colour=DARK, align="MiddleLeft",
                  samples=Samples(key="Shop_Income", values=[[("{[Int]}", "2")], [("{[Int]}", "5")]]))
    minutes = text("TxtEarningTime", box(250, 124, 210, 60, parent), 34, colour=BROWN, align="MiddleLeft",
                   samples=Samples("30 min", "120 min"))
    tag, cost = price_tag("Image_Price", 102, 214, parent, "TxtCost")
    grey, _ = price_tag("Image_Price", 102, 214, parent, "Text", "U_Shop_Price_Grey")
    shade = node("ImgDisableMask", stretch(), [image("U_Shop_Mask")], [grey], active=False)
    # The running badge: the label the code shows is clear and carries a plate with the text drawn over it,
    # so that "Running" reads over the shaded card.
    badge_size = (320, 88)
    operating = text("TxtOperating", box(77, 104, *badge_size, parent), 44, key="Shop_Operating",
                     colour=[1, 1, 1, 0], active=False, children=[
                         node("Image_Plate", stretch(), [image("U_Shop_Running", raycast=False)]),
                         text("Text", stretch(), 44, key="Shop_Operating", colour=GOLD, extent=badge_size),
                     ])
    operating["components"].append(tween("Operate_In", "Scale", [1, 1, 1], 0.35, frm=[0.4, 0.4, 1], delay=0.1,
                                         ease="OutBack"))
    fields = {"TxtCost": Ref(cost), "TxtEarningTime": Ref(minutes), "TxtFactor": Ref(factor),
              "TxtOperating": Ref(operating), "ImgDisableMask": Ref(shade)}
    return item("EarningItem_%d" % i, parent, "U_Shop_Card_Half", "Quillory.ShopEarningItem", fields, tag, [
        node("Image_Boost", box(18, 34, 150, 150, parent), [image("U_Shop_Boost", raycast=False)]),
        factor,
        node("Image_Time", box(182, 126, 56, 56, parent), [image("U_Shop_Clock", raycast=False)]),
        minutes, tag, shade, operating,
    ])


def level_item(name, title_key, icon_sprite):
    """A ladder's card: the current level, the arrow and the next level, and the price; at the top of the
    ladder only the current level shows and the MAX plate covers the price."""
    parent = LEVEL_CARD
    lower_img = node("ImgLower", box(40, 96, 136, 136, parent), [image(icon_sprite, raycast=False)])
    lower = text("TxtLower", box(10, 234, 196, 52, parent), 34, colour=DARK, samples=LEVEL_SAMPLES)
    arrow = node("ImgArrow", box(204, 124, 110, 88, parent), [image("U_Shop_Arrow", raycast=False)])
    higher_img = node("ImgHigher", box(340, 96, 136, 136, parent), [image(icon_sprite, raycast=False)])
    higher = text("TxtHigher", box(310, 234, 196, 52, parent), 34, colour=DARK, samples=LEVEL_SAMPLES)
    tag, price = price_tag("Image_Price", 650, 150, parent, "TxtPrice")
    top = node("ImgMax", box(650, 150, *PRICE, parent), [image("U_Shop_Max", raycast=False)], [
        text("Text", stretch(), 44, key="Tip_Max", colour=DARK, extent=PRICE),
    ], active=False)
    fields = {"ImgLower": Ref(lower_img), "TxtLower": Ref(lower), "ImgHigher": Ref(higher_img),
              "TxtHigher": Ref(higher), "ImgArrow": Ref(arrow), "ImgMax": Ref(top), "TxtPrice": Ref(price)}
    return item(name, parent, "U_Shop_Card", "Quillory.ShopLevelUpItem", fields, tag, [
        text("Text_Title", box(36, 22, 600, 64, parent), 42, key=title_key, colour=DARK, align="MiddleLeft"),
        lower_img, lower, arrow, higher_img, higher, tag, top,
    ])


def coin_item(name, title_key, picture):
    parent = COIN
    amount = text("TxtCoin", box(116, 244, 320, 52, parent), 40, colour=DARK, align="MiddleLeft",
                  samples=Samples("2.12K", "999.99ab"))
    tag, price = price_tag("Image_Price", 102, 306, parent, "TxtPrice")
    fields = {"TxtCoin": Ref(amount), "TxtPrice": Ref(price)}
    return item(name, parent, "U_Shop_Card_Coin", "Quillory.ShopCoinItem", fields, tag, [
        text("Text_Title", box(16, 22, 442, 60, parent), 38, key=title_key, colour=DARK),
        node("Image_Picture", box(142, 80, 190, 156, parent), [image(picture, raycast=False)]),
        node("Image_Coin", box(58, 246, 50, 50, parent), [image("U_Icon_Coin_1", raycast=False)]),
        amount, tag,
    ])


def section(name, key):
    return node(name, {"sizeDelta": list(HEADER)}, [image("U_Shop_Header", raycast=False)], [
        text("Text", box(40, 0, LIST_W - 80, 64, HEADER), 36, key=key),
    ])


# ---- the dialog --------------------------------------------------------------------------------------

def title():
    """The title ribbon inside the frame's top, below the status bar."""
    ribbon = dialog_title("Title_Shop", FRAME[0])
    ribbon["rectTransform"]["anchoredPosition"] = [0, -58]
    return ribbon


def tab(name, x, key):
    """A tab button: white pictures that the code tints by the selected tab."""
    n = node(name, box(x, TAB_Y, *TAB, FRAME), [image("U_Shop_Tab")], [
        node("Image_Color", box(20, 12, 430, 34, TAB), [image("U_Shop_Tab_Inner", raycast=False)]),
        text("Text", box(16, 8, TAB[0] - 32, 86, TAB), 44, key=key),
    ])
    n["components"].append(button(n))
    return n


def shop_form():
    refs = {}
    free = free_diamond_item()
    selected = scroll_list("PanelSelected", [free, manager("Lobby", refs), manager("Duty", refs)])

    earnings = [earning_item(i) for i in range(1, 5)]
    earning_grid = grid("Grid_Earning", HALF, 2)
    earning_grid["children"] = earnings
    super_burger = level_item("SuperBurgerItem", "Shop_SuperBurger", "U_SuperBurger_Level_1")
    vip = level_item("VipCustomerItem", "Shop_VipCustomer", "U_Vip_Level_1")
    less = coin_item("LessCoinItem", "Shop_CoinsSmall", "U_Shop_Coins_Small")
    more = coin_item("MoreCoinItem", "Shop_CoinsLarge", "U_Shop_Coins_Large")
    coin_grid = grid("Grid_Coin", COIN, 1)
    coin_grid["children"] = [less, more]
    shop = scroll_list("PanelShop", [section("Header_Earning", "Shop_Earning"), earning_grid, super_burger, vip,
                                     coin_grid])
    shop["active"] = False

    selected_tab = tab("BtnSelected", 44, "Shop_Tab_Selected")
    shop_tab = tab("BtnShop", 534, "Shop_Tab_Shop")
    frame = node("Frame", box(16, FRAME_Y, *FRAME, SCREEN, anchor=(0.5, 0.5)), [
        image("U_Shop_Frame"),
        tween("Frame_In", "Scale", [1, 1, 1], 0.22, frm=[0.92, 0.92, 1], ease="OutBack"),
    ], [
        title(),
        selected_tab, shop_tab,
        node("Page", box(20, PAGE_Y, *PAGE, FRAME), [image("U_Shop_Page")], [selected, shop]),
    ])

    refs.update({"PanelSelected": Ref(selected), "PanelShop": Ref(shop), "BtnSelected": Ref(selected_tab),
                 "BtnShop": Ref(shop_tab), "FreeDiamondItem": Ref(free), "EarningItems": [Ref(e) for e in earnings],
                 "SuperBurgerItem": Ref(super_burger), "VipCustomerItem": Ref(vip), "LessCoinItem": Ref(less),
                 "MoreCoinItem": Ref(more)})
    bar = status_bar(refs)
    return resolve(node("ShopForm", stretch(), form_components("Quillory.NewShopForm", refs),
                        [dialog_shadow(), frame, bar]))


def documents():
    return {os.path.join(FORMS, "ShopForm.prefab"): shop_form()}
