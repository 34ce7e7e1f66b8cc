"""The reward effects that fly to the coin and diamond icons of a status bar (P_GetReward_Coin, _Diamond)."""
import os

from widgets import EFFECTS, node


def reward_effect(name, colour):
    """A burst of twelve particles that ParMove pulls to the icon; in canvas pixels, so it lives under a form."""
    return node(name, None, [
        {"type": "engine.ParticleSystem", "fields": {
            "duration": 0.5, "looping": False, "startLifetime": [2.6, 3.0], "startSpeed": [180, 380],
            "startSize": [18, 26], "startColor": colour, "maxParticles": 12, "simulationSpace": "World",
            "playOnAwake": False, "bursts": [{"time": 0, "count": 12}]}},
        {"type": "Quillory.ParMove"},
    ])


def documents():
    return {os.path.join(EFFECTS, "P_GetReward_Coin.prefab"): reward_effect("P_GetReward_Coin", "#FFD23F"),
            os.path.join(EFFECTS, "P_GetReward_Diamond.prefab"): reward_effect("P_GetReward_Diamond", "#5AD0FF")}
