"""Customers (atlas Customer): look parts drawn in two shared frames so that a template can stack them at
the same position, plus whole VIP customers and bosses composed of the same parts.

Head frame: 128 x 128 pixels, the face centred at (64, 68). Every head part (hair front and back, face, eyes,
brows, mouth, glasses, hats) is drawn in this frame.
Body frame: 128 x 160 pixels, the neck at the top centre (64, 0). Every body part (short and tall bodies,
clothes, trousers, necklaces) is drawn in this frame; a short body ends at y 120, a tall one at y 158.
"""
from svg import (Doc, OUTLINE, circle, darken, ellipse, group, lighten, line, path, poly, rect, star)

SKINS = ["#f9d5b4", "#e5ae80", "#a8714a"]
HAIR = {"M1": "#5a3a22", "M2": "#2e2420", "M3": "#d9922e", "M4": "#8a4a2a",
        "F1": "#7a4a26", "F2": "#2e2420", "F3": "#e8b64a", "F4": "#c0502e"}

HEAD_W, HEAD_H = 128, 128
BODY_W, BODY_H = 128, 160


# ---- head parts (return SVG fragments in the head frame) ------------------------------------------------

def face(i):
    skin = SKINS[(i - 1) % len(SKINS)]
    g = [ellipse(20, 70, 8, 11, skin), ellipse(108, 70, 8, 11, skin), ellipse(64, 68, 44, 46, skin)]
    g.append(ellipse(38, 84, 7, 4, "#f59a8a", None, opacity=0.6))
    g.append(ellipse(90, 84, 7, 4, "#f59a8a", None, opacity=0.6))
    return "".join(g)


def eyes(i, happy=False):
    g = []
    for x in (46, 82):
        if happy:
            g.append(path("M%d 68 Q%d 58 %d 68" % (x - 8, x, x + 8), None, OUTLINE, 4.5))
        elif i == 1:
            g.append(ellipse(x, 66, 5, 7, "#3a2416", None))
            g.append(circle(x + 2, 63, 2, "#ffffff", None))
        elif i == 2:
            g.append(ellipse(x, 66, 8, 9, "#ffffff", OUTLINE, 3))
            g.append(circle(x + 1, 67, 4.5, "#3b6fb0", None))
            g.append(circle(x + 2.5, 65, 1.6, "#ffffff", None))
        else:
            g.append(path("M%d 66 Q%d 72 %d 66" % (x - 8, x, x + 8), None, OUTLINE, 4))
            g.append(line(x + 6, 63, x + 10, 60, OUTLINE, 2.5))
    return "".join(g)


def brows(kind):
    g = []
    col = "#4a2c18"
    w = 5 if kind.startswith("M") else 3.5
    for x, s in ((46, -1), (82, 1)):
        if kind.endswith("1"):
            g.append(path("M%d 52 Q%d 47 %d 52" % (x - 9, x, x + 9), None, col, w))
        else:
            g.append(line(x - 8, 52 + s * 2, x + 8, 52 - s * 2, col, w))
    return "".join(g)


def mouth(kind, happy=False):
    if happy:
        return (path("M50 84 Q64 84 78 84 Q76 102 64 102 Q52 102 50 84 Z", "#a8322e", OUTLINE, 3) +
                path("M56 96 Q64 90 72 96 Q68 101 64 101 Q60 101 56 96 Z", "#ff8a8a", None))
    if kind == "M1":
        return path("M52 88 Q64 96 76 88", None, OUTLINE, 4)
    if kind == "M2":
        return line(54, 90, 74, 88, OUTLINE, 4)
    if kind == "F1":
        return path("M54 87 Q64 97 74 87 Q64 91 54 87 Z", "#e0506a", OUTLINE, 3)
    return ellipse(64, 90, 6, 5, "#e0506a", OUTLINE, 3)


def hair_front(kind):
    col = HAIR[kind]
    hi = lighten(col, 0.3)
    if kind == "M1":
        d = "M20 62 Q18 20 64 18 Q110 20 108 62 Q100 44 86 40 Q70 48 50 40 Q32 42 20 62 Z"
    elif kind == "M2":
        d = "M20 58 Q22 16 64 16 Q106 16 108 58 L100 46 L92 54 L84 40 L72 50 L64 38 L54 50 L44 40 L36 54 L28 46 Z"
    elif kind == "M3":
        d = "M22 60 Q14 30 40 22 Q50 8 70 14 Q96 10 104 32 Q114 44 106 62 Q98 40 74 36 Q48 44 22 60 Z"
    elif kind == "M4":
        d = "M24 52 Q24 22 64 22 Q104 22 104 52 Q90 34 64 34 Q38 34 24 52 Z"
    elif kind == "F1":
        d = "M18 72 Q12 16 64 16 Q116 16 110 72 Q104 46 92 40 Q78 52 44 44 Q28 50 18 72 Z"
    elif kind == "F2":
        d = "M18 70 Q14 14 64 14 Q114 14 110 70 Q100 40 64 40 Q30 40 18 70 Z"
    elif kind == "F3":
        d = "M16 76 Q10 14 64 14 Q118 14 112 76 Q108 50 98 44 Q86 30 64 42 Q42 30 30 44 Q20 50 16 76 Z"
    else:
        d = "M18 66 Q14 18 64 16 Q114 18 110 66 Q96 38 70 42 L64 30 L58 42 Q32 38 18 66 Z"
    out = path(d, col)
    out += path("M40 26 Q56 20 72 22", None, hi, 4, 0.8)
    if kind == "F3":
        out += circle(102, 34, 8, "#ff7aa8", OUTLINE, 3) + circle(102, 34, 3, "#ffd23f", None)
    if kind == "M4":
        out += path("M30 44 Q64 30 98 44", None, darken(col, 0.2), 3)
    return out


def hair_back(kind):
    col = darken(HAIR[kind], 0.12)
    if kind == "F1":
        d = "M16 64 Q10 10 64 10 Q118 10 112 64 L116 120 Q96 128 84 116 L44 116 Q32 128 12 120 Z"
    elif kind == "F2":
        d = "M18 64 Q12 12 64 12 Q116 12 110 64 Q116 96 104 108 L24 108 Q12 96 18 64 Z"
    elif kind == "F3":
        d = "M18 60 Q10 10 64 10 Q118 10 110 60 L122 112 Q112 124 100 110 L28 110 Q16 124 6 112 Z"
    else:
        d = "M64 12 Q112 12 112 60 Q120 66 118 80 Q126 100 110 106 Q100 92 106 70 L22 70 Q28 92 18 106 Q2 100 10 80 Q8 66 16 60 Q16 12 64 12 Z"
    return path(d, col)


def hat(i):
    if i == 1:   # cap
        return (path("M22 44 Q22 10 64 10 Q106 10 106 44 Z", "#e8483e") +
                path("M64 44 L122 46 Q120 54 100 52 L64 50 Z", "#c8342c") + circle(64, 12, 4, "#ffffff"))
    if i == 2:   # beanie
        return (path("M22 48 Q22 6 64 6 Q106 6 106 48 Z", "#4f8fd8") + rect(18, 40, 92, 14, 7, "#3a6fb0") +
                circle(64, 6, 7, "#ffffff"))
    return (ellipse(64, 40, 60, 10, "#f3d07a") + path("M34 40 Q34 4 64 4 Q94 4 94 40 Z", "#f3d07a") +
            path("M34 34 Q64 40 94 34 L94 40 Q64 46 34 40 Z", "#e8507a", OUTLINE, 2.5) +
            circle(88, 34, 6, "#ff9ac0", OUTLINE, 2.5))


def glasses(i):
    if i == 1:
        return (circle(46, 66, 13, "#dff3ff", OUTLINE, 4, 0.85) + circle(82, 66, 13, "#dff3ff", OUTLINE, 4, 0.85) +
                path("M59 64 Q64 60 69 64", None, OUTLINE, 3.5))
    return (rect(30, 56, 30, 20, 5, "#2a2a3a", OUTLINE, 4) + rect(68, 56, 30, 20, 5, "#2a2a3a", OUTLINE, 4) +
            line(60, 62, 68, 62, OUTLINE, 4) + line(34, 60, 42, 60, "#8aa0c0", 3) + line(72, 60, 80, 60, "#8aa0c0", 3))


# ---- body parts (body frame) -----------------------------------------------------------------------------

def body(tall, i):
    end = 158 if tall else 120
    legs_top = 100 if tall else 80
    shoes = "#4a2c18" if i == 1 else "#e8483e"
    jeans = "#3f5d8f" if i == 1 else "#5a4a3a"
    g = [rect(56, 0, 16, 16, 4, SKINS[0])]
    # arms
    g.append(rect(14, 16, 22, legs_top - 20, 11, "#f4f1ea"))
    g.append(rect(92, 16, 22, legs_top - 20, 11, "#f4f1ea"))
    g.append(circle(25, legs_top - 2, 9, SKINS[0]))
    g.append(circle(103, legs_top - 2, 9, SKINS[0]))
    # legs
    g.append(rect(38, legs_top - 4, 23, end - legs_top - 4, 6, jeans))
    g.append(rect(67, legs_top - 4, 23, end - legs_top - 4, 6, jeans))
    g.append(rect(32, end - 12, 31, 10, 5, shoes))
    g.append(rect(65, end - 12, 31, 10, 5, shoes))
    # torso (undershirt)
    g.append(rect(30, 10, 68, legs_top - 4, 18, "#f4f1ea"))
    return "".join(g)


CLOTHES = {1: ("#ff8a3d", "tee"), 2: ("#5ab55e", "hoodie"), 3: ("#7a5ad8", "vest"), 4: ("#e8483e", "jacket")}


def clothes(i):
    col, kind = CLOTHES[i]
    g = [path("M30 28 Q30 10 48 10 L80 10 Q98 10 98 28 L98 78 L30 78 Z", col)]
    g.append(path("M14 30 Q16 14 34 14 L34 46 L14 46 Z", col))
    g.append(path("M114 30 Q112 14 94 14 L94 46 L114 46 Z", col))
    g.append(path("M52 10 Q64 22 76 10", None, darken(col, 0.25), 4))
    if kind == "hoodie":
        g.append(rect(46, 48, 36, 16, 6, darken(col, 0.15)))
        g.append(line(58, 14, 56, 34, "#ffffff", 3) + line(70, 14, 72, 34, "#ffffff", 3))
    elif kind == "vest":
        g.append(line(64, 18, 64, 76, darken(col, 0.35), 3))
        for y in (34, 48, 62):
            g.append(circle(64, y, 3, "#ffd23f", OUTLINE, 1.5))
    elif kind == "jacket":
        g.append(poly([(52, 10), (64, 40), (76, 10)], "#ffffff", OUTLINE, 3))
        g.append(poly([(60, 14), (64, 36), (68, 14)], "#2a3a6a", None))
    else:
        g.append(star(64, 44, 10, "#fff2a8", OUTLINE, 2.5))
    return "".join(g)


TROUSERS = {1: "#3f5d8f", 2: "#6a4a2a", 3: "#2f7a6a"}


def trousers(i):
    col = TROUSERS[i]
    return (path("M30 72 L98 72 L98 98 L66 98 L64 88 L62 98 L30 98 Z", col) +
            rect(30, 70, 68, 8, 3, darken(col, 0.3)) + rect(58, 70, 12, 8, 2, "#ffd23f", OUTLINE, 2))


def necklace(i):
    if i == 1:
        out = path("M48 8 Q64 34 80 8", None, "#d9a72e", 3)
        return out + circle(64, 24, 6, "#ffd23f", OUTLINE, 2.5)
    out = path("M46 8 Q64 36 82 8", None, "#ffffff", 2)
    for t in range(9):
        x = 46 + t * 4.5
        y = 8 + (1 - ((x - 64) / 18.0) ** 2) * 17
        out += circle(x, y, 3, "#fff8f0", OUTLINE, 1.5)
    return out


# ---- whole figures (VIPs, bosses): head frame over body frame, 160 x 240 --------------------------------

def figure(face_i=1, eye_i=1, brow="M1", mouth_k="M1", hair=None, hat_i=None, glasses_i=None, clothes_i=1,
           trousers_i=1, necklace_i=None, tall=False, happy=False, extra_head="", extra_body="", scale=1.0):
    head = ""
    if hair and hair.startswith("F"):
        head += hair_back(hair)
    head += face(face_i) + eyes(eye_i, happy) + brows(brow) + mouth(mouth_k, happy)
    if hair:
        head += hair_front(hair)
    if glasses_i:
        head += glasses(glasses_i)
    if hat_i:
        head += hat(hat_i)
    head += extra_head
    b = body(tall, 1) + clothes(clothes_i) + trousers(trousers_i) + (necklace(necklace_i) if necklace_i else "")
    b += extra_body
    fig = group(b, 16, 104 if not tall else 80) + group(head, 16, 0 if not tall else -24)
    return fig


def crown(cx, y, s=1.0, col="#ffd23f"):
    return group(poly([(-26, 20), (-30, -6), (-14, 6), (0, -14), (14, 6), (30, -6), (26, 20)], col, OUTLINE, 3.5) +
                 circle(0, -14, 4, "#ff5a7a", OUTLINE, 2) + circle(-30, -6, 3, "#5ad0ff", OUTLINE, 2) +
                 circle(30, -6, 3, "#5ad0ff", OUTLINE, 2), cx, y, s)


def chef_hat(cx, y, col="#ffffff"):
    return (rect(cx - 30, y + 20, 60, 18, 5, col) +
            path("M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z" % (
                cx - 30, y + 22, cx - 48, y - 10, cx - 16, y - 8, cx, y - 30, cx + 16, y - 8, cx + 48, y - 10,
                cx + 30, y + 22), col))


VIPS = [
    dict(face_i=1, eye_i=2, brow="M1", mouth_k="M1", hair="M2", glasses_i=2, clothes_i=4, necklace_i=1),
    dict(face_i=2, eye_i=1, brow="F1", mouth_k="F1", hair="F3", clothes_i=3, necklace_i=2),
    dict(face_i=3, eye_i=2, brow="M2", mouth_k="M1", hair="M4", clothes_i=4, hat_i=None, crown=True),
    dict(face_i=1, eye_i=1, brow="F2", mouth_k="F2", hair="F1", glasses_i=1, clothes_i=2, crown=True),
    dict(face_i=2, eye_i=3, brow="M1", mouth_k="M2", hair="M3", clothes_i=3, glasses_i=2),
    dict(face_i=3, eye_i=2, brow="F1", mouth_k="F1", hair="F4", clothes_i=4, necklace_i=1, crown=True),
    dict(face_i=1, eye_i=2, brow="M2", mouth_k="M1", hair="M1", clothes_i=1, hat_i=3),
    dict(face_i=2, eye_i=1, brow="F2", mouth_k="F1", hair="F2", clothes_i=3, glasses_i=2, necklace_i=2),
    dict(face_i=3, eye_i=3, brow="M1", mouth_k="M1", hair="M2", clothes_i=4, crown=True, glasses_i=1),
]


def vip(i):
    p = dict(VIPS[(i - 1) % len(VIPS)])
    c = p.pop("crown", False)
    d = Doc(160, 240)
    # a golden glow behind the VIP
    d.add(ellipse(80, 130, 76, 108, "#fff1a8", None, opacity=0.7))
    fig = figure(**p)
    d.add(fig)
    if c:
        d.add(crown(80, 14, 0.9))
    d.add(star(132, 40, 9, "#ffd23f", OUTLINE, 2.5), star(26, 70, 6, "#ffd23f", OUTLINE, 2))
    return d


def boss(scene, n, big):
    """Bosses: heavy food critics with a chef hat in the scene colour; the big one wears a crown."""
    d = Doc(200, 330) if big else Doc(160, 280)
    faces = [1, 2, 3]
    p = dict(face_i=faces[(scene + n) % 3], eye_i=[2, 3, 1][n % 3], brow="M2", mouth_k=["M2", "M1", "F2"][n % 3],
             hair=None, clothes_i=[4, 3, 2, 1][(scene + n) % 4], trousers_i=1 + (scene % 3), tall=big)
    fig = figure(**p)
    # angry brows and a moustache make the boss read as a boss
    extra = (line(30, 46, 56, 56, "#2e1c10", 7) + line(98, 46, 72, 56, "#2e1c10", 7) +
             path("M44 82 Q54 74 64 80 Q74 74 84 82 Q76 88 64 84 Q52 88 44 82 Z", "#3a2416", OUTLINE, 2))
    if big:
        d.add(group(fig + group(extra, 16, -24), 20, 70))
        d.add(group(chef_hat(80, 38, "#ffd23f") + star(80, 66, 7, "#fff7c2", OUTLINE, 2), 20, 0))
    else:
        d.add(group(fig + group(extra, 16, 0), 0, 40))
        d.add(chef_hat(80, 32, "#ffffff"))
    return d


def make_all(part_names, scenes=8):
    """part_names: every customer sprite named by the tables; yields (name, Doc, pivot)."""
    done = set()

    def head_doc(frag):
        return Doc(HEAD_W, HEAD_H).add(frag)

    def body_doc(frag):
        return Doc(BODY_W, BODY_H).add(frag)

    for name in part_names:
        if name in done:
            continue
        done.add(name)
        p = name.split("_")
        doc = None
        if name.startswith("C_Hair_") and name.endswith("_Back"):
            doc = head_doc(hair_back(p[2]))
        elif name.startswith("C_Hair_"):
            doc = head_doc(hair_front(p[2]))
        elif name.startswith("C_Face_"):
            doc = head_doc(face(int(p[2])))
        elif name.startswith("C_Eye_"):
            doc = head_doc(eyes(int(p[2]), name.endswith("_Happy")))
        elif name.startswith("C_Brow_"):
            doc = head_doc(brows(p[2]))
        elif name.startswith("C_Mouth_"):
            doc = head_doc(mouth(p[2], name.endswith("_Happy")))
        elif name.startswith("C_Hat_"):
            doc = head_doc(hat(int(p[2])))
        elif name.startswith("C_Glasses_"):
            doc = head_doc(glasses(int(p[2])))
        elif name.startswith("C_Body_Short_"):
            doc = body_doc(body(False, int(p[3])))
        elif name.startswith("C_Body_Tall_"):
            doc = body_doc(body(True, int(p[3])))
        elif name.startswith("C_Clothes_"):
            doc = body_doc(clothes(int(p[2])))
        elif name.startswith("C_Trousers_"):
            doc = body_doc(trousers(int(p[2])))
        elif name.startswith("C_Necklace_"):
            doc = body_doc(necklace(int(p[2])))
        if doc is not None:
            yield name, doc, (0.5, 0.5)
    for i in range(1, 10):
        yield "VipCustomer%d" % i, vip(i), (0.5, 0.5)
    for s in range(1, scenes + 1):
        for n in range(1, 4):
            yield "Boss%d_Small%d" % (s, n), boss(s, n, False), (0.5, 0.5)
        yield "Boss%d_Big" % s, boss(s, 4, True), (0.5, 0.5)
