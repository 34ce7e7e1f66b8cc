"""The loading screen (LoadingForm): the splash backdrop and logo with a turning burger and "Loading...";
"Shadow_In" on its root fades it in."""
import os

from widgets import FORMS, centre, form_components, node, resolve, stretch, text, tween


def action_image(sprite):
    return {"type": "engine.Image", "fields": {"sprite": "Action/" + sprite, "raycastTarget": False}}


def loading_form():
    components = form_components("Quillory.LoadingForm", {})
    components.append(tween("Shadow_In", "Alpha", 1, 0.3, frm=0))
    spinner = node("Image_Burger", centre(140, 140, 0, -360), [
        {"type": "engine.Image", "fields": {"sprite": "UI/U_Icon_Burger", "raycastTarget": False}},
        tween("Loading_Spin", "Rotation", [0, 0, -360], 1.2, frm=[0, 0, 0], ease="Linear", loops=-1, auto=True),
    ])
    root = node("LoadingForm", stretch(), components, [
        node("Image_Background", stretch(), [{"type": "engine.Image",
                                              "fields": {"sprite": "Action/A_Splash_Background"}}]),
        node("Image_Logo", centre(720, 720, 0, 160), [action_image("A_Splash_Logo")]),
        spinner,
        text("Text_Loading", centre(700, 80, 0, -480), 46, key="Loading"),
    ])
    return resolve(root)


def documents():
    return {os.path.join(FORMS, "LoadingForm.prefab"): loading_form()}
