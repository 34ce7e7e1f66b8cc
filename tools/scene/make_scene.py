"""Generates the restaurant's object templates and the main scene.

Reads the data tables (Entity, Scene, Burger, Materail, BurgerPrefab, Customer, Challenge) and writes:

  assets/Game/Entities/GameBackground_<n>.prefab   the restaurant of scene n (belts, stations, boards, counter)
  assets/Game/Entities/Item/*.prefab               plate, flag and burger parts
  assets/Game/Entities/*Customer*.prefab           common and VIP customers
  assets/Game/Entities/Boss/*.prefab               the challenge bosses
  assets/Game/Entities/UIBurger/*.prefab           the burger models of the station boards
  assets/Game/Entities/Item/Boss_SuperBurger_<n>   the super burger a challenge's VIP plates carry
  assets/Game/Entities/Effect/*.prefab             particle effects, the demand bubbles and the coin label
  assets/Game/Materials/BurgerBorder.mat           the golden plate's border, with its glow parameter
  assets/Game/Scenes/Main.scene                    camera, event system and interface root

World units: 100 pixels per unit; the camera (orthographic size 9.6) shows 10.8 x 19.2 units around 0, 0.
Every object path, tween id and clip name the game's code looks up is listed in README.md.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Game"))
TABLES = os.path.join(GAME, "DataTables")
ENTITIES = os.path.join(GAME, "Entities")
MATERIALS = os.path.join(GAME, "Materials")
SCENES = os.path.join(GAME, "Scenes")
UI_ITEMS = os.path.join(GAME, "UI", "UIItems")

# ---- layout (world units) -------------------------------------------------------------------------------

SEAT_X = [-3.75, -2.55, -1.35, 0.0, 1.35, 2.55, 3.75]   # the economy's seat positions, seats 0 to 6

TOP_BELT_Y = 3.6          # the top conveyors; the vertical conveyor lifts plates to this height
COUNTER_Y = 3.75
CUSTOMER_Y = 4.9          # common customers' base line (behind the counter)
CUSTOMER_START_X = -6.5   # outside the view; the customer mirrors it to the side of its seat
VIP_START_Y = 11.0        # above the view; a VIP comes down to y 4.5 at 8 units per second
VIP_IN_SECONDS = 1.0      # longer than the descent, so the VIP's base line is its seat
VIP_FIGURE_DY = 0.7
BOSS_SEAT_Y = 4.5         # a boss walks in from VIP_START_Y down to seat 3
BOSS_IN_SECONDS = 1.2
BOSS_FIGURE_BOTTOM = 3.6  # its feet stand behind the counter
ROW_Y = [1.3, -1.6, -4.5]  # Line1 (stations 0, 1), Line2 (2, 3), Line3 (4, 5)
VERTICAL_BOTTOM = -5.0
VERTICAL_TOP = TOP_BELT_Y + 0.3

TABLE_X = 1.45            # work table centre, mirrored for the right stations
TABLE_SIZE = [1.8, 1.2]
LINE_X = 3.85             # line belt centre (from the table to the view's edge)
LINE_SIZE = [3.1, 0.8]
LINE_BELT_DY = 0.4        # belt bottom at the row: the tap area (centred there, table high) is the table
BOARD_X = 3.85
BOARD_DY = 1.35
BOARD_SIZE = [2.4, 1.0]
CHEF_DY = 0.75
CHEF_SCALE = 0.7
CHEF_FACE_DY = 0.95

# Sorting orders, all in the layer "Default". Plates draw at 0 and their stacked parts and flag at 1 and up
# (set by the plate), so everything of the room is below 0. Customers add 30 x the customers present while
# seated and take twice that off while leaving; their base keeps them between the stools and the counter.
ORDER = {
    "background": -2000, "stool": -1990, "deco": -1980,
    "customer": -900, "vip": -700, "boss": -690, "bubble": -400,
    "counter": -300, "top_frame": -295, "top_belt": -290, "vertical_belt": -280,
    "line_frame": -260, "line_belt": -250, "board": -230, "board_item": -225, "board_burger": -220,
    "chef_body": -215, "chef_face": -214, "table": -200, "table_cover": -190, "tip": -180,
    "plate": 0, "part": 0, "flag": 0, "point": 100,
}
TEXT_COLOUR = "#5A3418"


# ---- tables ---------------------------------------------------------------------------------------------

def read_table(name):
    """Rows of a tab-separated data table as lists of cells (comment lines start with '#'; cell 0 is empty)."""
    rows = []
    with open(os.path.join(TABLES, name + ".txt"), encoding="utf-8-sig") as f:
        for raw in f:
            line = raw.rstrip("\r\n")
            if line.strip() and not line.startswith("#"):
                rows.append([c.strip() for c in line.split("\t")])
    return rows


def split_list(text):
    return [p.strip() for p in text.split(",") if p.strip()]


# ---- template nodes -------------------------------------------------------------------------------------

def node(name, position=None, components=None, children=None, active=True, scale=None, rect=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    t = {}
    if position is not None:
        t["position"] = [round(v, 4) for v in position]
    if scale is not None:
        t["scale"] = scale
    if t:
        n["transform"] = t
    if rect is not None:
        n["rectTransform"] = rect
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def sprite(ref=None, order=0, size=None, color=None):
    f = {"sortingOrder": order}
    if ref:
        f["sprite"] = ref
    if size is not None:
        f["size"] = [round(v, 4) for v in size]
    if color is not None:
        f["color"] = color
    return {"type": "engine.SpriteRenderer", "fields": f}


def tween(tid, prop, to, duration, frm=None, delay=0.0, ease="OutQuad", auto=False):
    f = {"id": tid, "property": prop, "to": to, "duration": duration, "ease": ease}
    if frm is not None:
        f["from"] = frm
    if delay:
        f["delay"] = delay
    if auto:
        f["autoPlay"] = True
    return {"type": "engine.Tween", "fields": f}


def text_mesh(text="", size=28, colour=TEXT_COLOUR):
    return {"type": "engine.TextMesh", "fields": {"text": text, "color": colour, "characterSize": 0.1,
                                                  "fontSize": size}}


def particles(colour, size, speed, lifetime, count, duration=0.5, looping=False, rate=0.0, play=False):
    f = {"duration": duration, "looping": looping, "startLifetime": lifetime, "startSpeed": speed,
         "startSize": size, "startColor": colour, "maxParticles": max(count, int(rate * lifetime[1]) + 1, 1) * 4,
         "simulationSpace": "World", "playOnAwake": play}
    if count:
        f["bursts"] = [{"time": 0, "count": count}]
    if rate:
        f["rateOverTime"] = rate
    return {"type": "engine.ParticleSystem", "fields": f}


def clip(name, length, curves, wrap="Loop"):
    return {"name": name, "length": length, "wrapMode": wrap,
            "curves": [{"path": "", "property": prop, "keys": [{"time": t, "value": v} for t, v in keys]}
                       for prop, keys in curves]}


def animation(clips, default=None):
    f = {"clips": clips}
    if default:
        f["clip"] = default
    return {"type": "engine.Animation", "fields": f}


# ---- the restaurant -------------------------------------------------------------------------------------

def chef_name(base, scene):
    """The chef's object and clip names: plain in scene 1, "<name>_<scene>" from scene 2 on."""
    return base if scene < 2 else "%s_%d" % (base, scene)


def chef(scene):
    body_at = [0, 0, 0]
    face_at = [0, CHEF_FACE_DY, 0]

    def rot(z):
        return [0, 0, z]

    def face_pos(dx, dy):
        return [face_at[0] + dx, face_at[1] + dy, 0]

    n = lambda b: chef_name(b, scene)  # noqa: E731
    body = node(n("C_makebody"), body_at, [
        sprite("Scene/S_Chief_Body", ORDER["chef_body"]),
        animation([
            clip(n("C_makebody"), 0.5, [("Rotation", [(0, rot(-4)), (0.25, rot(4)), (0.5, rot(-4))])]),
            clip(n("C_hurrybody"), 0.5, [("Rotation", [(0, rot(-9)), (0.25, rot(9)), (0.5, rot(-9))])]),
            clip(n("C_freebody"), 1.6, [("Scale", [(0, [1, 1, 1]), (0.8, [1.04, 0.96, 1]), (1.6, [1, 1, 1])])]),
        ])])
    face = node(n("C_makeface"), face_at, [
        sprite("Scene/S_Chief_Face", ORDER["chef_face"]),
        animation([
            clip(n("C_makeface"), 0.5, [("Position", [(0, face_pos(0, 0)), (0.25, face_pos(0, -0.05)),
                                                      (0.5, face_pos(0, 0))])]),
            clip(n("C_hurryface"), 0.3, [("Position", [(0, face_pos(-0.04, 0)), (0.15, face_pos(0.04, 0)),
                                                       (0.3, face_pos(-0.04, 0))])]),
            clip(n("C_freetime"), 2.0, [("Rotation", [(0, rot(0)), (0.5, rot(6)), (1.5, rot(-6)), (2.0, rot(0))])]),
        ])])
    # Hidden (scale 0) until "Chief_In" shows the chef of a working station.
    return node("Chief", [0, CHEF_DY, 0], [
        tween("Chief_In", "Scale", [CHEF_SCALE, CHEF_SCALE, 1], 0.45, frm=[0, 0, 1], ease="OutBack"),
    ], [body, face], scale=[0, 0, 1])


def board():
    w, h = BOARD_SIZE
    canvas = node("Canvas", [0, 0, 0], [
        {"type": "engine.Canvas", "fields": {"renderMode": "WorldSpace"}},
        {"type": "engine.GraphicRaycaster"},
    ], [
        node("Button_OpenData", None, [
            {"type": "engine.Image", "fields": {"color": [1, 1, 1, 0], "raycastTarget": True}},
            {"type": "engine.Button"},
        ], rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}),
    ], scale=[0.01, 0.01, 1], rect={"sizeDelta": [w * 100, h * 100]})
    locked = node("Locked", [0, 0, 0], None, [node("Text", [0, 0, -0.01], [text_mesh("", 26)])], active=False)
    opened = node("Open", [0, 0, 0], None, [node("Text", [0, 0, -0.01], [text_mesh("", 26)])], active=False)
    unlock = node("Unlock", [0, 0, 0], None, [
        node("Board_Lable", [0.45, 0.2, 0], [sprite("Scene/S_image_one_star", ORDER["board_item"], [1.2, 0.26])]),
        node("Text_level", [0.45, -0.2, -0.01], [text_mesh("LV1", 30)]),
        node("Image_Burger", [-0.72, 0, 0]),
    ])
    bg = node("Board_BG", [0, 0, 0], [sprite("Scene/S_Board_BG", ORDER["board"], BOARD_SIZE)],
              [canvas, locked, opened, unlock])
    tip = node("Tips_LevelUp", [w / 2 - 0.1, h / 2 - 0.05, 0],
               [sprite("Scene/S_Tips_LevelUp", ORDER["tip"], [0.45, 0.5]),
                tween("Tips_Bounce", "LocalPosition", [w / 2 - 0.1, h / 2 + 0.1, 0], 0.5,
                      frm=[w / 2 - 0.1, h / 2 - 0.05, 0], ease="InOutSine", auto=True)],
               active=False)
    # The bounce loops forever while the tip is shown.
    tip["components"][1]["fields"].update({"loops": -1, "loopType": "Yoyo"})
    return node("Board", None, None, [bg, tip])


def station_side(side, scene, first_station):
    sign = -1 if side == "Left" else 1
    belt = node("ConveyorTable", [sign * LINE_X, LINE_BELT_DY, 0], [
        sprite("Conveyor/Conveyor_Table", ORDER["line_frame"], [LINE_SIZE[0], LINE_SIZE[1] + 0.16]),
    ], [
        node("Convoyer", [0, 0, 0], [sprite("Conveyor/Conveyor_Line", ORDER["line_belt"], LINE_SIZE)]),
    ])
    cover = node("S_WorkTableClosed_BG", [0, 0, 0], [
        sprite("Scene/S_WorkTableClosed_BG", ORDER["table_cover"], TABLE_SIZE),
        tween("WorkTable_In", "Alpha", 0, 0.5, frm=1, ease="InQuad"),
    ], active=not first_station)  # the first station is always open: no cover
    table = node("WorkTable", [sign * TABLE_X, 0, 0], [sprite("Scene/S_WorkTable", ORDER["table"], TABLE_SIZE)],
                 [chef(scene), cover])
    b = board()
    b["transform"] = {"position": [sign * BOARD_X, BOARD_DY, 0]}
    return node(side, [0, 0, 0], None, [belt, table, b])


def counter_and_top_belts(scene):
    def top_belt(side, sign):
        return node("Convoyer_Horizontal_" + side, [sign * 2.7, TOP_BELT_Y, 0], [
            sprite("Conveyor/Conveyor_Table", ORDER["top_frame"], [5.4, 0.72]),
        ], [
            node("Convoyer_Horizontal_%s_Main" % side, [0, 0, 0],
                 [sprite("Conveyor/Conveyor_Top", ORDER["top_belt"], [5.4, 0.56])]),
        ])
    return node("TopSell", None, None, [
        node("Counter", [0, COUNTER_Y, 0], [sprite("Scene/S_Counter_%d" % scene, ORDER["counter"], [10.8, 1.5])]),
        node("ConveyorTable_Left", None, None, [top_belt("Left", -1), top_belt("Right", 1)]),
    ])


def challenge_tweens():
    """The back image's tweens of a challenge: the boss's entrance dims the room, a final boss's thunder
    flashes it twice, and a win lights it up again. The scene rewinds them all when it is hidden, in this
    order, so the room is lit again by the last one, "Boss_In"."""
    lit, dim, dark = "#FFFFFF", "#B9A9C9", "#5E5480"
    thunder = tween("Boss_Thunder", "Color", dark, 0.12, frm=dim, ease="InOutSine")
    thunder["fields"].update({"loops": 4, "loopType": "Yoyo"})
    return [
        thunder,
        tween("Boss_Win", "Color", lit, 0.8, frm=dim, ease="OutQuad"),
        tween("Boss_In", "Color", dim, 0.6, frm=lit, ease="InOutSine"),
    ]


def game_background(scene, asset):
    stools = [node("Seat_%d" % i, [x, COUNTER_Y + 0.75, 0], [sprite("Scene/S_Seat", ORDER["stool"], [0.8, 0.8])])
              for i, x in enumerate(SEAT_X)]
    decorations = node("Decorations", None, None, [
        node("Plant_Left", [-4.85, 5.3, 0], [sprite("Scene/S_Deco_Plant", ORDER["deco"])]),
        node("Plant_Right", [4.85, 5.3, 0], [sprite("Scene/S_Deco_Plant", ORDER["deco"])]),
        # Every press on the flag counts for the flag-click achievement.
        node("Flag", [4.95, 6.85, 0], [sprite("Scene/S_Deco_Flag", ORDER["deco"]), {"type": "ClickDetector"}]),
    ])
    vertical_length = VERTICAL_TOP - VERTICAL_BOTTOM
    vertical = node("MainConvoyer", None, None, [
        node("Convoyer_Vertical_Main", [0, (VERTICAL_TOP + VERTICAL_BOTTOM) / 2, 0],
             [sprite("Conveyor/Conveyor_Main", ORDER["vertical_belt"], [0.9, vertical_length])]),
    ])
    lines = [node("Line%d" % (i + 1), [0, y, 0], None, [
        station_side("Left", scene, i == 0),
        station_side("Right", scene, False),
    ]) for i, y in enumerate(ROW_Y)]
    children = [
        node("Background", None, None, [
            node("BackImage", [0, 0, 0], [sprite("Scene/S_Background_%d" % scene, ORDER["background"], [10.8, 19.2])]
                 + challenge_tweens()),
        ]),
        node("Seats", None, None, stools),
        decorations,
        counter_and_top_belts(scene),
        vertical,
    ] + lines
    return node(asset, None, None, children)


# ---- plate, flag and parts ------------------------------------------------------------------------------

def burger_make():
    """The squash of a part (or plate) as it lands; parts stand at scale 1.1."""
    return tween("Burger_Make", "Scale", [1.1, 1.1, 1], 0.22, frm=[1.35, 0.75, 1], ease="OutBack")


def items():
    return {
        "Plate": node("Plate", None, [
            sprite("Burger/Plate_1", ORDER["plate"]),
            tween("Burger_Make", "Scale", [1, 1, 1], 0.25, frm=[0.8, 0.8, 1], ease="OutBack"),
        ]),
        "Flag": node("Flag", None, [sprite("Burger/Flag_1", ORDER["flag"])]),
        "HamburgBottom": node("HamburgBottom", None, [sprite("Burger/M_Bottom", ORDER["part"]), burger_make()]),
        # The top bun lands without a squash: the flag's drop and the plate's squash follow it.
        "HamburgTop": node("HamburgTop", None, [sprite("Burger/M_Top_Sesame", ORDER["part"])]),
        "BurgerPart": node("BurgerPart", None, [sprite(None, ORDER["part"]), burger_make()]),
    }


# ---- customers ------------------------------------------------------------------------------------------

def common_customer(name):
    o = ORDER["customer"]
    head = node("Head", [0, 1.2, 0], None, [
        node("HairBack", [0, 0, 0], [sprite(None, o - 1)]),
        node("Face", [0, 0, 0], [sprite(None, o + 5)], [
            node("Eye", [0, 0, 0], [sprite(None, o + 6)]),
            node("Eyebow", [0, 0, 0], [sprite(None, o + 7)]),
            node("Mouth", [0, 0, 0], [sprite(None, o + 8)]),
            node("Glasses", [0, 0, 0], [sprite(None, o + 9)]),
        ]),
        node("HairFront", [0, 0, 0], [sprite(None, o + 10)]),
        node("HeadDecoration", [0, 0, 0], [sprite(None, o + 11)]),
    ])
    body = node("Body", [0, 0, 0], None, [
        node("BodyMain", [0, 0, 0], [sprite(None, o)]),
        node("Trousers", [0, 0, 0], [sprite(None, o + 1)]),
        node("Clothes", [0, 0, 0], [sprite(None, o + 2)]),
        node("Neckless", [0, 0, 0], [sprite(None, o + 3)]),
    ])
    return node(name, [CUSTOMER_START_X, CUSTOMER_Y, 0], None, [body, head])


def vip_customer(name, eat_clip, leave_clip):
    # The figure stands above the root, so more of it shows over the counter at the seat (y 4.5).
    return node(name, [0, VIP_START_Y, 0], [
        tween("VIP_In", "Scale", [1, 1, 1], VIP_IN_SECONDS, frm=[0.7, 0.7, 1], ease="OutBack"),
        animation([
            clip(eat_clip, 0.4, [("Scale", [(0, [1, 1, 1]), (0.2, [1.1, 0.9, 1]), (0.4, [1, 1, 1])])], "Once"),
            clip(leave_clip, 0.5, [("Rotation", [(0, [0, 0, 0]), (0.125, [0, 0, 4]), (0.375, [0, 0, -4]),
                                                 (0.5, [0, 0, 0])])], "Once"),
        ]),
    ], [node("Figure", [0, VIP_FIGURE_DY, 0], [sprite("Customer/" + name, ORDER["vip"])])])


# ---- bosses ---------------------------------------------------------------------------------------------

def boss(name, final, clips):
    """A challenge boss: it comes down from above the view to seat 3 by "VIP_In"; the figure's feet stand
    behind the counter. A regular boss laughs by "Lose" when the player loses; a final boss plays its clips
    (eat, win, lose, reset) on the figure and its looping stars when the player loses."""
    size = [2.0, 3.3] if final else [1.6, 2.8]
    figure_dy = BOSS_FIGURE_BOTTOM + size[1] / 2 - BOSS_SEAT_Y
    components = [
        tween("VIP_In", "Position", [0, BOSS_SEAT_Y, 0], BOSS_IN_SECONDS, frm=[0, VIP_START_Y, 0], ease="OutQuad"),
    ]
    children = [node("Figure", [0, figure_dy, 0], [sprite("Customer/" + name, ORDER["boss"])])]
    if final:
        eat, win, lose, reset = clips

        def figure_clip(clip_name, length, prop, keys, wrap="Once"):
            return {"name": clip_name, "length": length, "wrapMode": wrap,
                    "curves": [{"path": "Figure", "property": prop,
                                "keys": [{"time": t, "value": v} for t, v in keys]}]}
        at = [0, figure_dy, 0]
        components.append(animation([
            figure_clip(eat, 0.4, "Scale", [(0, [1, 1, 1]), (0.2, [1.08, 0.92, 1]), (0.4, [1, 1, 1])]),
            # The player won: the boss wobbles and sinks a little.
            figure_clip(win, 1.2, "Rotation", [(0, [0, 0, 0]), (0.2, [0, 0, 8]), (0.5, [0, 0, -8]),
                                               (0.8, [0, 0, 5]), (1.2, [0, 0, 0])]),
            # The player lost: the boss bounces with laughter.
            figure_clip(lose, 1.2, "Position", [(0, at), (0.15, [0, figure_dy + 0.2, 0]), (0.3, at),
                                                     (0.45, [0, figure_dy + 0.2, 0]), (0.6, at),
                                                     (0.75, [0, figure_dy + 0.2, 0]), (0.9, at)]),
            figure_clip(reset, 0.1, "Scale", [(0, [1, 1, 1]), (0.1, [1, 1, 1])]),
        ]))
        stars = particles("#FFE680", [0.12, 0.22], [0.3, 0.6], [0.8, 1.2], 0, 1.0, looping=True, rate=10)
        children.append(node("P_stars_looping", [0, figure_dy + size[1] / 2 - 0.3, 0], [stars]))
    else:
        laugh = tween("Lose", "Scale", [1.08, 0.93, 1], 0.15, frm=[1, 1, 1], ease="InOutSine")
        laugh["fields"].update({"loops": 6, "loopType": "Yoyo"})
        components.append(laugh)
    return node(name, [0, VIP_START_Y, 0], components, children)


def bosses():
    """One template per Challenge row, named by the Entity row its PrefabId gives."""
    assets = entity_assets()
    out = {}
    for r in read_table("Challenge"):
        name = assets[int(r[2])]
        out[name] = boss(name, r[5] == "True", (r[12], r[13], r[14], r[15]))
    return out


def vip_burgers():
    """The picture of each scene's first super burger (Burger table order) on a challenge's VIP plate: its
    materials stacked above the plate, as the plate stacks parts."""
    materials = {int(r[1]): r[4] for r in read_table("Materail")}
    out = {}
    for r in read_table("Burger"):
        scene = int(r[3])
        name = "Boss_SuperBurger_%d" % scene
        if r[11] != "1" or name in out:
            continue
        parts = [m for m in (int(x) for x in split_list(r[5])) if m in materials]
        children = [node("Part%d" % k, [0, 0.06 + k * 0.1, 0], [sprite("Burger/" + materials[m], ORDER["part"] + 1 + k)],
                         scale=[1.1, 1.1, 1])
                    for k, m in enumerate(parts)]
        out[name] = node(name, None, None, children)
    return out


# ---- board burger models --------------------------------------------------------------------------------

def ui_burgers():
    """One model per BurgerPrefab row: the burger's materials up to the row's level, stacked, in pixels (the
    board scales the model by 0.01)."""
    materials = {int(r[1]): (r[4], int(r[5])) for r in read_table("Materail")}
    heights = burger_sprite_heights()
    burgers = {int(r[1]): [int(m) for m in split_list(r[5])] for r in read_table("Burger")}
    out = {}
    for r in read_table("BurgerPrefab"):
        burger_id, level, name = int(r[2]), int(r[3]), r[4]
        parts = [m for m in burgers.get(burger_id, []) if m in materials and materials[m][1] <= level]
        scale, step = 0.6, 11.0
        y0 = -(len(parts) - 1) * step / 2.0
        children = []
        for k, m in enumerate(parts):
            image = materials[m][0]
            h = heights.get(image, 40)
            children.append(node("Part%d" % k, [0, y0 + k * step, 0],
                                 [sprite("Burger/" + image, ORDER["board_burger"] + k, [120 * scale, h * scale])]))
        out[name] = node(name, None, None, children)
    return out


def burger_sprite_heights():
    path = os.path.join(GAME, "SpriteAtlas", "Burger.spriteatlas")
    with open(path, encoding="utf-8") as f:
        atlas = json.load(f)
    return {n: e["rect"][3] for n, e in atlas.items()}


# ---- effects --------------------------------------------------------------------------------------------

def effects():
    demand = node("Burger_Demand", [0, 2.55, 0], [
        tween("Demand_ZoomIn", "Scale", [1, 1, 1], 0.3, frm=[0, 0, 1], ease="OutBack"),
        # The bubble and its icons shrink away together once every wanted burger is served.
        tween("Demand_Finish", "Scale", [0, 0, 1], 0.3, frm=[1, 1, 1], ease="InBack"),
    ], [
        node("Bubble", [0, 0, 0], [sprite("CustomerUi/CU_Bubble_Demand", ORDER["bubble"], [1.5, 1.3])]),
        node("Canvas", [0, 0.1, 0], [{"type": "engine.Canvas", "fields": {"renderMode": "WorldSpace"}}], [
            # One "Panel_Item" icon per wanted burger, laid out in a row.
            node("Panel_Demand", None, [{"type": "engine.HorizontalLayoutGroup", "fields": {"spacing": 2}}],
                 rect={"sizeDelta": [130, 70]}),
        ], scale=[0.01, 0.01, 1], rect={"sizeDelta": [150, 130]}),
    ], scale=[0, 0, 1])
    point = node("Burger_Point", [0, 2.1, 0], [
        tween("Point_In", "Scale", [1, 1, 1], 0.25, frm=[0, 0, 1], ease="OutBack"),
        # Shrinks the label away after a second; the customer destroys it when this completes.
        tween("Point_ZoomOut", "Scale", [0, 0, 1], 0.25, delay=1.0, ease="InBack", auto=True),
    ], [
        node("Coin", [-0.45, 0, 0], [sprite("Particle/P_Coin", ORDER["point"], [0.4, 0.4])]),
        node("Text", [0.2, 0, -0.01], [text_mesh("", 34, "#FFD23F")]),
    ], scale=[0, 0, 1])
    return {
        "Boss_Demand": boss_demand(),
        # A won challenge: confetti over the restaurant, and after a final boss streamers from the top.
        "P_GameEnd": node("P_GameEnd", [0, 4.0, 0], [
            particles("#FFD23F", [0.12, 0.26], [3.0, 6.0], [1.2, 2.0], 80, 1.5, play=True)]),
        "P_GameEnd_Line": node("P_GameEnd_Line", [0, 9.6, 0], [
            particles("#FF7AA8", [0.08, 0.16], [2.0, 4.0], [2.0, 3.0], 0, 2.0, rate=60, play=True)]),
        "P_BurgerClear": node("P_BurgerClear", None, [particles("#FFD23F", [0.1, 0.22], [1.5, 3.0], [0.35, 0.6], 14)]),
        "P_Touch": node("P_Touch", None, [particles("#FFFFFF", [12, 24], [150, 320], [0.2, 0.35], 8, 0.4)]),
        "P_Touch_Scene": node("P_Touch_Scene", None,
                              [particles("#FFFFFF", [0.12, 0.24], [1.5, 3.2], [0.2, 0.35], 8, 0.4)]),
        "P_Release_Plate": node("P_Release_Plate", None,
                                [particles("#E8E8E8", [0.08, 0.16], [0.8, 1.6], [0.25, 0.4], 8, 0.4)]),
        "P_Burger_Perfect": node("P_Burger_Perfect", None,
                                 [particles("#FFE680", [0.08, 0.2], [0.6, 1.4], [0.4, 0.8], 10, 1.0, rate=12)]),
        "Burger_Demand": demand,
        "Burger_Point": point,
    }


def boss_demand():
    """The task panel of a challenge customer: what its task asks for (a burger, a golden burger, or a number
    of stars) and how many it has got, on a bubble like the demand bubble's. "Quillory.BossDemand" switches
    the panels and fills the bar and the text."""
    def ui(name, rect, components, children=None, active=True):
        n = {"name": name, "rectTransform": rect, "components": components}
        if children:
            n["children"] = children
        if not active:
            n["active"] = False
        return n

    def picture(name, sprite_ref, w, h):
        return ui(name, {"sizeDelta": [w, h], "anchoredPosition": [0, 30]},
                  [{"type": "engine.Image", "fields": {"sprite": sprite_ref, "raycastTarget": False}}], active=False)

    stars = [picture("Panel_Star%d" % n, "Scene/S_image_%s_star" % word, 120, 26)
             for n, word in ((2, "two"), (3, "three"), (4, "four"), (5, "five"))]
    stretch = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    fill = ui("Fill", stretch, [{"type": "engine.Image", "fields": {"sprite": "UI/U_Bar_Thin_Fill",
                                                                     "raycastTarget": False}}])
    bar = ui("Slider_Count", {"sizeDelta": [104, 12], "anchoredPosition": [0, 0]},
             [{"type": "engine.Slider", "fields": {"interactable": False, "value": 0,
                                                   "fillRect": {"ref": "Canvas/Slider_Count/Fill Area/Fill"}}}], [
        ui("Background", stretch, [{"type": "engine.Image", "fields": {"sprite": "UI/U_Bar_Thin_BG",
                                                                       "raycastTarget": False}}]),
        ui("Fill Area", stretch, [], [fill]),
    ])
    label = ui("Text_Progress", {"sizeDelta": [120, 26], "anchoredPosition": [0, -18]},
               [{"type": "engine.Text", "fields": {"text": "0/0", "fontSize": 24, "color": TEXT_COLOUR,
                                                   "alignment": "MiddleCenter", "raycastTarget": False}}])
    canvas = node("Canvas", [0, 0.1, 0], [{"type": "engine.Canvas", "fields": {"renderMode": "WorldSpace"}}], [
        picture("Panel_Burger", "UI/U_Icon_Burger", 46, 46),
        picture("Panel_Golden", "UI/U_Tool_GoldenBurger", 46, 46),
    ] + stars + [bar, label], scale=[0.01, 0.01, 1], rect={"sizeDelta": [150, 130]})
    refs = {"PanelBurger": "Canvas/Panel_Burger", "PanelGolden": "Canvas/Panel_Golden",
            "PanelStar2": "Canvas/Panel_Star2", "PanelStar3": "Canvas/Panel_Star3",
            "PanelStar4": "Canvas/Panel_Star4", "PanelStar5": "Canvas/Panel_Star5",
            "CountSlider": "Canvas/Slider_Count", "ProgressText": "Canvas/Text_Progress"}
    return node("Boss_Demand", [0, 2.55, 0], [
        {"type": "Quillory.BossDemand", "fields": {k: {"ref": v} for k, v in refs.items()}},
        tween("Demand_ZoomIn", "Scale", [1, 1, 1], 0.3, frm=[0, 0, 1], ease="OutBack"),
        tween("Demand_ZoomOut", "Scale", [0, 0, 1], 0.3, frm=[1, 1, 1], ease="InBack"),
    ], [
        node("Bubble", [0, 0, 0], [sprite("CustomerUi/CU_Bubble_Demand", ORDER["bubble"], [1.5, 1.3])]),
        canvas,
    ], scale=[0, 0, 1])


def ui_items():
    """Icons made at run time: a wanted burger in a customer's demand bubble, checked once it is served."""
    icon = {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [56, 56]}
    return {"Panel_Item": node("Panel_Item", None, [{"type": "engine.Image", "fields": {"sprite": "UI/U_Icon_Burger"}}], [
        node("Image_Finish", None, [{"type": "engine.Image", "fields": {"sprite": "UI/U_Icon_Check"}}], rect=icon),
    ], rect=icon)}


# ---- main scene -----------------------------------------------------------------------------------------

def main_scene():
    """The camera (orthographic size 9.6: 19.2 units of height; widened on narrow screens), the event system
    that turns taps into clicks, and the root the interface was loaded under."""
    return {"name": "Main", "roots": [
        node("Main Camera", [0, 0, -10], [
            {"type": "engine.Camera", "fields": {"orthographicSize": 9.6}},
            {"type": "Quillory.QVCamera"},
        ]),
        node("EventSystem", None, [{"type": "engine.EventSystem"}]),
        node("Canvas"),
    ]}


# ---- output ---------------------------------------------------------------------------------------------

def entity_assets():
    """Entity type id -> the "Entity" table's asset name."""
    return {int(r[1]): r[3] for r in read_table("Entity")}


def to_json(value, indent=0):
    """JSON with every object or array that fits in 100 columns on one line, the rest one entry a line."""
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + indent <= 100 or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 1)
    if isinstance(value, dict):
        items = ["%s%s: %s" % (pad, json.dumps(k), to_json(v, indent + 1)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + to_json(v, indent + 1) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def write(path, document, written):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = to_json(document) + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    written.append(path)


def main():
    written = []
    assets = entity_assets()
    # The restaurant of each "Scene" row is the "Entity" row its BackgroundId names.
    for r in read_table("Scene"):
        scene, asset = int(r[1]), assets[int(r[6])]
        write(os.path.join(ENTITIES, asset + ".prefab"), game_background(scene, asset), written)
    for name, doc in items().items():
        write(os.path.join(ENTITIES, "Item", name + ".prefab"), doc, written)
    for name in ("ShortCustomer", "TallCustomer"):
        write(os.path.join(ENTITIES, name + ".prefab"), common_customer(name), written)
    for r in read_table("Customer"):
        if r[2] == "True":
            name = assets[int(r[7])]
            write(os.path.join(ENTITIES, name + ".prefab"), vip_customer(name, r[8], r[9]), written)
    for name, doc in bosses().items():
        write(os.path.join(ENTITIES, "Boss", name + ".prefab"), doc, written)
    for name, doc in vip_burgers().items():
        write(os.path.join(ENTITIES, "Item", name + ".prefab"), doc, written)
    ui_folder = os.path.join(ENTITIES, "UIBurger")
    models = ui_burgers()
    if os.path.isdir(ui_folder):
        for f in os.listdir(ui_folder):
            if f.endswith(".prefab") and f[:-len(".prefab")] not in models:
                os.remove(os.path.join(ui_folder, f))
    for name, doc in models.items():
        write(os.path.join(ui_folder, name + ".prefab"), doc, written)
    for name, doc in effects().items():
        write(os.path.join(ENTITIES, "Effect", name + ".prefab"), doc, written)
    for name, doc in ui_items().items():
        write(os.path.join(UI_ITEMS, name + ".prefab"), doc, written)
    # A golden plate puts this on its renderers and ramps the glow up from 0.05 to 0.5.
    write(os.path.join(MATERIALS, "BurgerBorder.mat"), {"name": "BurgerBorder", "floats": {"_GlowStrength": 0}},
          written)
    write(os.path.join(SCENES, "Main.scene"), main_scene(), written)

    made = {os.path.splitext(os.path.basename(p))[0] for p in written}
    missing = sorted(a for a in set(assets.values()) if a not in made)
    print("wrote %d files" % len(written))
    if missing:
        print("no template for the Entity rows: " + ", ".join(missing))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
