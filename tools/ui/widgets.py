"""The pieces every form template is built from: nodes and rectangles on the 1080 x 1920 design canvas (y from
the top), references between nodes, the widgets' components, labels (each registered to be measured in all
seven languages), and the shared widgets of the dialogs (frame, title, close button, shadow, buttons, bars).
One module per form under forms/ builds its templates from these."""
import os
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))

import text_fit  # noqa: E402

GAME = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Game"))
FORMS = os.path.join(GAME, "UI", "UIForms")
EFFECTS = os.path.join(GAME, "Entities", "Effect")
LOCALIZATION = os.path.join(GAME, "Localization")
ATLASES = os.path.join(GAME, "SpriteAtlas")

W, H = 1080, 1920
TOP_H = 150
BOTTOM_H = 450

WHITE = "#FFFFFF"
DARK = "#5A3418"
GOLD = "#FFE27A"
# Tints of a button's image by state: a disabled button is dimmed and greyer.
BUTTON_COLORS = {"normalColor": [1, 1, 1, 1], "pressedColor": [0.82, 0.82, 0.82, 1],
                 "disabledColor": [0.55, 0.55, 0.55, 0.9]}


# ---- nodes, rectangles and references -------------------------------------------------------------------

class Ref:
    """A reference to a node of the template being built; written as its path once the tree is complete."""

    def __init__(self, target):
        self.target = target


def node(name, rect=None, components=None, children=None, active=True, scale=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    if scale is not None:
        n["transform"] = {"scale": scale}
    if rect is not None:
        n["rectTransform"] = rect
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def _num(v):
    v = round(v, 3)
    return int(v) if v == int(v) else v


def box(x, y, w, h, parent, anchor=(0.5, 1.0), pivot=(0.5, 0.5)):
    """The rectangle whose top-left corner is (x, y) pixels from the parent's top-left corner (y down), anchored
    at a point of the parent (fractions, y up): the layout keeps its distance to that point on other screens."""
    pw, ph = parent
    px = x + pivot[0] * w
    py = (ph - y - h) + pivot[1] * h
    r = {"anchorMin": list(anchor), "anchorMax": list(anchor), "sizeDelta": [_num(w), _num(h)],
         "anchoredPosition": [_num(px - anchor[0] * pw), _num(py - anchor[1] * ph)]}
    if pivot != (0.5, 0.5):
        r["pivot"] = list(pivot)
    return r


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def band(edge, height):
    """Full width at the top or the bottom of the parent, `height` tall."""
    y = 1 if edge == "top" else 0
    return {"anchorMin": [0, y], "anchorMax": [1, y], "pivot": [0.5, y], "sizeDelta": [0, height]}


def centre(w, h, dx=0, dy=0):
    return {"sizeDelta": [w, h], "anchoredPosition": [dx, dy]}


def resolve(root):
    """Replaces every Ref in the tree by {"ref": path from the root}. Sibling names are unique, so every path
    names one object."""
    paths = {}

    def walk(n, path):
        paths[id(n)] = path
        names = [c["name"] for c in n.get("children", [])]
        if len(names) != len(set(names)):
            raise SystemExit("'%s' has two children of one name: %s" % (path or n["name"], names))
        for c in n.get("children", []):
            walk(c, c["name"] if not path else path + "/" + c["name"])

    walk(root, "")

    def fix(v):
        if isinstance(v, Ref):
            if id(v.target) not in paths:
                raise SystemExit("reference to '%s', which is not in the template" % v.target["name"])
            return {"ref": paths[id(v.target)]}
        if isinstance(v, dict):
            return {k: fix(x) for k, x in v.items()}
        if isinstance(v, list):
            return [fix(x) for x in v]
        return v

    return fix(root)


# ---- components -----------------------------------------------------------------------------------------

def image(sprite=None, color=None, raycast=None, filled=None):
    f = {}
    if sprite:
        f["sprite"] = "UI/" + sprite
    if color is not None:
        f["color"] = color
    if raycast is not None:
        f["raycastTarget"] = raycast
    if filled:
        f["type"] = "Filled"
        f["fillMethod"] = filled
        f["fillAmount"] = 1
    return {"type": "engine.Image", "fields": f}


def tween(tid, prop, to, duration, frm=None, delay=0.0, ease="OutQuad", loops=None, yoyo=False, auto=False):
    f = {"id": tid, "property": prop, "to": to, "duration": duration, "ease": ease}
    if frm is not None:
        f["from"] = frm
    if delay:
        f["delay"] = delay
    if loops is not None:
        f["loops"] = loops
    if yoyo:
        f["loopType"] = "Yoyo"
    if auto:
        f["autoPlay"] = True
    return {"type": "engine.Tween", "fields": f}


def button(target):
    return {"type": "engine.Button", "fields": {"colors": dict(BUTTON_COLORS), "targetGraphic": Ref(target)}}


def slider(fill):
    return {"type": "engine.Slider", "fields": {"interactable": False, "value": 0, "fillRect": Ref(fill)}}


def form_components(logic, fields):
    return [{"type": "engine.Canvas"}, {"type": "engine.CanvasGroup"}, {"type": "engine.GraphicRaycaster"},
            {"type": logic, "fields": fields}]


# ---- labels and their fit -------------------------------------------------------------------------------

FITS = []   # (label name, key, fixed text, samples, font size, width, height, wrap)


class Samples:
    """What the code writes into a label: literal texts, or a dictionary key whose placeholders are filled."""

    def __init__(self, *texts, key=None, values=None):
        self.texts = texts
        self.key = key
        self.values = values or []


def text(name, rect_, size, key=None, literal="", colour=WHITE, align="MiddleCenter", wrap=False, samples=None,
         extent=None, children=None, active=True):
    """A label showing a dictionary key's text (the form localizes it when it opens) or a fixed text; `samples`
    are what the code writes into it later. `extent` is the label's size when its rectangle stretches."""
    f = {"text": key or literal, "fontSize": size, "color": colour, "alignment": align,
         "horizontalOverflow": "Wrap" if wrap else "Overflow", "raycastTarget": False}
    width, height = extent or rect_["sizeDelta"]
    FITS.append((name, key, literal, samples, size, width, height, wrap))
    return node(name, rect_, [{"type": "engine.Text", "fields": f}], children, active=active)


def load_dictionaries():
    out = {}
    for language in sorted(os.listdir(LOCALIZATION)):
        path = os.path.join(LOCALIZATION, language, "Dictionaries", "Default.xml")
        if not os.path.exists(path):
            continue
        strings = {}
        for d in ElementTree.parse(path).getroot():
            for s in d:
                strings[s.get("Key")] = s.get("Value").replace("\\n", "\n")
        out[language] = strings
    return out


def fill_placeholders(template, values):
    for placeholder, value in values:
        template = template.replace(placeholder, value)
    return template


def check_fits(dictionaries):
    """Every label's texts in every language, measured; returns the list of those that do not fit."""
    measurer = text_fit.Measurer()
    if not measurer.available:
        print("fonts not installed: the label widths are not checked")
        return []
    problems = []
    tightest = []
    for name, key, literal, samples, size, width, height, wrap in FITS:
        for language, strings in dictionaries.items():
            texts = [strings.get(key, key)] if key else [literal] if literal else []
            if samples is not None:
                texts += list(samples.texts)
                if samples.key is not None:
                    texts += [fill_placeholders(strings.get(samples.key, samples.key), v) for v in samples.values]
            for t in texts:
                lines, line_height = measurer.lines(language, t, size, width if wrap else 0)
                widest = max(w for _, w in lines)
                tall = line_height * len(lines)
                tightest.append((widest / width, name, language, t))
                if widest > width + 0.5 or tall > height + size * 0.5:
                    problems.append("%s (%s): '%s' is %.0f x %.0f, the label %.0f x %.0f" %
                                    (name, language, t.replace("\n", " / "), widest, tall, width, height))
    tightest.sort(reverse=True)
    print("tightest labels: " + "; ".join("%s %s %.0f%%" % (n, lang, 100 * r) for r, n, lang, _ in tightest[:5]))
    return problems


# ---- shared widgets (the dialogs follow the same pattern: one function per form, these pieces) ----------

def icon_button(name, sprite, rect_, label_key=None, label_size=22, label_width=None, label_samples=None,
                children=None):
    """A button drawn by one image, with an optional label on a plate across its bottom edge."""
    w, h = rect_["sizeDelta"]
    kids = list(children or [])
    if label_key is not None or label_samples is not None:
        lw = label_width or w
        kids.append(node("Image_Label", centre(lw, 52, 0, -h / 2 + 6), [image("U_Label_Plate", raycast=False)], [
            text("Text", stretch(), label_size, key=label_key, wrap=True, samples=label_samples,
                 extent=(lw - 8, 52)),
        ]))
    n = node(name, rect_, [image(sprite)], kids)
    n["components"].append(button(n))
    return n


def labelled_button(name, sprite, rect_, label_node, icon=None):
    """A wide button: an optional icon at its left end and a label."""
    kids = []
    if icon is not None:
        kids.append(icon)
    kids.append(label_node)
    n = node(name, rect_, [image(sprite)], kids)
    n["components"].append(button(n))
    return n


def progress_bar(name, rect_, fill_sprite="U_Bar_Thin_Fill", children=None):
    """A slider shown as a bar: background, fill (moved by the slider) and optional overlays."""
    fill = node("Fill", stretch(), [image(fill_sprite, raycast=False)])
    n = node(name, rect_, None, [
        node("Background", stretch(), [image("U_Bar_Thin_BG", raycast=False)]),
        node("Fill Area", stretch(), None, [fill]),
    ] + list(children or []))
    n["components"] = [slider(fill)]
    return n


def badge():
    """The red dot on a button that has something new, at its top-right corner; hidden."""
    return node("Image_Tips", {"anchorMin": [1, 1], "anchorMax": [1, 1], "sizeDelta": [40, 40],
                               "anchoredPosition": [-14, -14]}, [image("U_Dot_Red", raycast=False)], active=False)


def dialog_shadow():
    """The dimmed backdrop of a dialog; "Shadow_In" fades it in, "Shadow_Out" out (the dialog closes then)."""
    return node("Shadow", stretch(), [
        image("U_Mask", color=[0, 0, 0, 0.6]),
        tween("Shadow_In", "Alpha", 0.6, 0.2, frm=0),
        tween("Shadow_Out", "Alpha", 0, 0.2, frm=0.6),
    ])


def dialog_frame(w, h, title_key, children):
    """The dialog's panel with its title ribbon and close button; "Frame_Out" shrinks it away."""
    return node("Frame", centre(w, h), [
        image("U_Panel"),
        tween("Frame_In", "Scale", [1, 1, 1], 0.25, frm=[0.7, 0.7, 1], ease="OutBack"),
        tween("Frame_Out", "Scale", [0.7, 0.7, 1], 0.2, frm=[1, 1, 1], ease="InBack"),
    ], [dialog_title(title_key, w), close_button()] + list(children))


def dialog_title(key, frame_w):
    w = min(520, frame_w - 40)
    return node("Image_Title", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [w, 110],
                                "anchoredPosition": [0, 0]}, [image("U_Panel_Title", raycast=False)], [
        text("Text_Title", centre(w - 120, 64, 0, 8), 40, key=key),
    ])


def close_button():
    n = node("CloseButton", {"anchorMin": [1, 1], "anchorMax": [1, 1], "sizeDelta": [96, 96],
                             "anchoredPosition": [-20, -20]}, [image("U_Icon_Close")])
    n["components"].append(button(n))
    return n


# ---- the status-bar dialogs (shop, achievements, tasks, scene switching) -------------------------------

def status_bar(refs):
    """The bar where the main screen's top bar is: the player level, the coin and diamond totals on dark pills
    (each icon the label's child, with "Coin_Zoom", which a gain restarts) and the close button. Adds the
    references "LevelTitleText", "CoinText", "DiamondText" and "CloseButton" to refs."""
    def counter(name, x, w, label_name, icon_sprite, samples):
        ic = node("Image_Icon", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [88, 88],
                                 "anchoredPosition": [-40, 0]}, [
            image(icon_sprite, raycast=False),
            tween("Coin_Zoom", "Scale", [1, 1, 1], 0.3, frm=[1.35, 1.35, 1], ease="OutBack"),
        ])
        label = text(label_name, box(50, 0, w - 62, 72, (w, 72)), 36, literal="0", samples=samples, children=[ic])
        refs[label_name] = Ref(label)
        return node(name, box(x, 39, w, 72, (W, TOP_H)), [image("U_Pill", raycast=False)], [label])

    level = text("LevelTitleText", box(108, 34, 262, 60, (W, TOP_H)), 38, align="MiddleLeft",
                 samples=Samples(key="Level_Level", values=[[("{[Int]}", "12")], [("{[Int]}", "200")]]))
    close = node("CloseButton", box(960, 27, 96, 96, (W, TOP_H)), [image("U_Icon_Close")])
    close["components"].append(button(close))
    refs.update({"LevelTitleText": Ref(level), "CloseButton": Ref(close)})
    return node("Panel_Status", band("top", TOP_H), [image("U_Top_Panel")], [
        node("Image_Star", box(16, 30, 88, 88, (W, TOP_H)), [image("U_Icon_Star", raycast=False)]),
        level,
        counter("Panel_Coin", 402, 290, "CoinText", "U_Icon_Coin_1", Samples("500", "999.99ab")),
        counter("Panel_Diamond", 740, 190, "DiamondText", "U_Icon_Diamond_1", Samples("20", "99999")),
        close,
    ])


def scroll_list(name, rect_, rows=None, pad=20, gap=24):
    """A vertical scroll view: a viewport that clips the list and takes the drags between its rows, and the
    content, pinned to the top, a column that grows with its rows (those of the template, or made at run
    time). Returns (scroll view, content)."""
    content = node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]}, [
        {"type": "engine.VerticalLayoutGroup",
         "fields": {"padding": {"left": pad, "right": pad, "top": pad, "bottom": pad}, "spacing": gap,
                    "childAlignment": "UpperCenter"}},
        {"type": "engine.ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}},
    ], rows)
    viewport = node("Viewport", stretch(), [{"type": "engine.Image", "fields": {"color": [1, 1, 1, 0]}},
                                            {"type": "engine.RectMask2D"}], [content])
    view = node(name, rect_, [{"type": "engine.ScrollRect", "fields": {
        "content": Ref(content), "viewport": Ref(viewport), "horizontal": False, "vertical": True,
        "movementType": "Elastic", "elasticity": 0.1, "inertia": True, "decelerationRate": 0.135}}], [viewport])
    return view, content
