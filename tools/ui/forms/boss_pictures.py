"""The boss pictures the boss dialogs, the boss introduction and the album make at run time: one UI item per
boss card of atlas BossUI ("UIBoss1_Small1", "UIBoss1_Small1_Shade", "UIBoss1_Big", "UIBoss1_Big_Block",
"UIBoss1_Big_Shade", ...), an image of the card at its own size, centred in the object it is made under."""
import json
import os

from widgets import ATLASES, GAME, centre, node

ITEMS = os.path.join(GAME, "UI", "UIItems")


def boss_picture(name, w, h):
    return node(name, centre(w, h), [{"type": "engine.Image",
                                      "fields": {"sprite": "BossUI/" + name, "raycastTarget": False}}])


def documents():
    with open(os.path.join(ATLASES, "BossUI.spriteatlas"), encoding="utf-8") as f:
        atlas = json.load(f)
    return {os.path.join(ITEMS, name + ".prefab"): boss_picture(name, *atlas[name]["rect"][2:])
            for name in sorted(atlas) if name.startswith("UIBoss")}
