"""The final boss's introduction (BossShowForm): over a dark shade, the boss's silhouette large behind the boss
itself in a red glow, the challenge's title and the boss's name. The clip "Boss_Intro" of the Animation on the
root brings them in, holds them and shrinks them away; its last event calls OnBossShrinkCompleted, which closes
the dialog. The containers start at scale 0, so nothing shows before the clip runs."""
import os

from forms.boss_form import boss_image, boss_names
from widgets import (FORMS, Ref, Samples, centre, form_components, image, node, resolve, stretch, text,
                     tween)

LENGTH = 2.9


def scale_curve(path, keys):
    return {"path": path, "property": "Scale", "keys": [{"time": t, "value": [s, s, 1]} for t, s in keys]}


def intro_clip():
    hold = 2.3
    return {
        "name": "Boss_Intro", "length": LENGTH, "wrapMode": "Once",
        "curves": [
            scale_curve("Panel_Show/Image_Glow", [(0, 0.2), (0.4, 1), (hold, 1.1), (2.7, 0)]),
            scale_curve("Panel_Show/BossShadeContainer", [(0, 0), (0.25, 3), (0.45, 2.6), (hold, 2.6), (2.7, 0)]),
            scale_curve("Panel_Show/BossContainer", [(0, 0), (0.1, 0), (0.45, 2.2), (0.6, 2), (hold, 2), (2.7, 0)]),
            scale_curve("Panel_Show/Image_Title", [(0, 0), (0.3, 0), (0.55, 1.1), (0.65, 1), (hold, 1), (2.6, 0)]),
            scale_curve("Panel_Show/Image_Name", [(0, 0), (0.45, 0), (0.7, 1.1), (0.8, 1), (hold, 1), (2.6, 0)]),
        ],
        "events": [{"time": LENGTH, "function": "OnBossShrinkCompleted"}],
    }


def boss_show_form():
    name = text("TxtBossName", centre(700, 110, 0, 4), 56, samples=Samples(*boss_names()))
    shade = node("BossShadeContainer", centre(200, 330, 0, 130), None, scale=[0, 0, 1])
    boss = node("BossContainer", centre(200, 330, 0, 60), None, scale=[0, 0, 1])
    panel = node("Panel_Show", stretch(), None, [
        node("Image_Glow", centre(900, 900, 0, 80), [boss_image("B_Show_Glow")], scale=[0, 0, 1]),
        shade, boss,
        node("Image_Title", centre(660, 120, 0, 640), [boss_image("B_Ribbon")], [
            text("Text_Title", centre(500, 70, 0, 10), 42, key="Title_Boss"),
        ], scale=[0, 0, 1]),
        node("Image_Name", centre(780, 150, 0, -520), [boss_image("B_Show_Plate")], [name], scale=[0, 0, 1]),
    ])
    components = form_components("Quillory.BossShowForm", {"BossShadeContainer": Ref(shade),
                                                           "BossContainer": Ref(boss), "TxtBossName": Ref(name)})
    components.append({"type": "engine.Animation", "fields": {"clip": "Boss_Intro", "clips": [intro_clip()]}})
    shadow = node("Shadow", stretch(), [
        image("U_Mask", color=[0, 0, 0, 0.75]),
        tween("Shadow_In", "Alpha", 0.75, 0.25, frm=0),
    ])
    return resolve(node("BossShowForm", stretch(), components, [shadow, panel]))


def documents():
    return {os.path.join(FORMS, "BossShowForm.prefab"): boss_show_form()}
