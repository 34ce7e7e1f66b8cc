"""The tasks dialog (TaskForm, logic Quillory.TaskForm) and its row (UI/UIItems/Item_Task, Quillory.TaskListItem),
one per task chain in the dialog's scroll list.

The dialog: the status bar where the main screen's top bar is; below it the frame with the title and the page
(the scene-switching dialog's pictures); the list "Panel_TaskList" lies over the page as a child of the root, since
the tutorial's hand looks for the first row's button at "Panel_TaskList/Viewport/Content/Item_Task(Clone)/
Image_Button"; the page holds the text shown when every task is done. A row: the task's picture in a round slot
(with the scene's badge for an upgrade task), the chain's plate, the description, the progress bar with its
"v/T", the reward on a dark pill and the claim button, which pulses while it can be claimed."""
import os

from widgets import (DARK, FITS, FORMS, GAME, H, W, Ref, Samples, box, button, centre, dialog_shadow, dialog_title,
                     form_components, image, load_dictionaries, node, resolve, scroll_list, status_bar, stretch,
                     text, tween)

UI_ITEMS = os.path.join(GAME, "UI", "UIItems")
TABLES = os.path.join(GAME, "DataTables")

ITEM = "Item_Task"
SCREEN = (W, H)
FRAME = (1048, 1740)
FRAME_Y = 164
PAGE = (1008, 1580)
PAGE_Y = 130
ROW = (968, 280)
SLOT = (200, 200)
LABEL = (236, 52)
DESC = (680, 78)
BAR = (420, 44)
REWARD = (236, 64)
BUTTON = (236, 96)
COLUMN_X = 264
RIGHT_X = 714

DESC_SIZE = 32
# The highest targets of the chains: player level, line level, burger level, special count.
TARGETS = {"Task_Desc_PlayerLevel": "200", "Task_Desc_Vip": "5", "Task_Desc_SuperBurger": "5"}
NAMED_TARGET = "180"


def table_column(name, column):
    values = []
    with open(os.path.join(TABLES, name + ".txt"), encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                values.append(line.rstrip("\n").split("\t")[column])
    return values


def longest_names(keys):
    """Per language the longest of the names the keys give: a description is measured with each of them."""
    names = set()
    for strings in load_dictionaries().values():
        names.add(max((strings.get(k, k) for k in keys), key=len))
    return sorted(names)


def description_samples():
    """What the row writes into its description: every description key, its target at the chains' highest, and
    the longest scene or burger name of every language in the named ones."""
    scenes = longest_names(table_column("Scene", 7))
    burgers = longest_names(table_column("Burger", 4))
    samples = []
    for key in sorted(set(table_column("Task", 7))):
        if key in TARGETS:
            samples.append(Samples(key=key, values=[[("{[Int]}", TARGETS[key])]]))
        else:
            names = burgers if key == "Task_Desc_BurgerLevel" else scenes
            samples.append(Samples(key=key, values=[[("{[0:String]}", n), ("{[1:Int]}", NAMED_TARGET)]
                                                    for n in names]))
    return samples


# ---- the row -----------------------------------------------------------------------------------------

def picture(refs):
    """The task's picture in its slot, the scene's badge over the slot's corner."""
    icon = node("ImgIcon", centre(136, 136), [image("T_Icon_Level", raycast=False)])
    scene = node("ImgScene", box(122, 122, 84, 84, SLOT), [image("T_Scene_1", raycast=False)], active=False)
    refs.update({"ImgIcon": Ref(icon), "ImgScene": Ref(scene)})
    return node("Image_IconSlot", box(32, 36, *SLOT, ROW), [image("U_Task_Icon_Slot", raycast=False)],
                [icon, scene])


def chain_label(refs):
    plate = node("ImgType", box(COLUMN_X, 26, *LABEL, ROW), [image("U_Task_Label", raycast=False)], [
        text("Text", box(10, 0, LABEL[0] - 20, LABEL[1] - 8, LABEL), 28, key="Task_Label_Player"),
    ])
    for key in ("Task_Label_Upgrade", "Task_Label_Burger", "Task_Label_Special"):
        FITS.append(("ImgType/Text", key, "", None, 28, LABEL[0] - 20, LABEL[1] - 8, False))
    refs["ImgType"] = Ref(plate)
    return plate


def description(refs):
    desc = text("TextDesc", box(COLUMN_X, 82, *DESC, ROW), DESC_SIZE, literal="", colour=DARK, align="MiddleLeft",
                wrap=True)
    for samples in description_samples():
        FITS.append(("TextDesc", None, "", samples, DESC_SIZE, DESC[0], DESC[1], True))
    refs["TextDesc"] = Ref(desc)
    return desc


def progress(refs):
    fill = node("Fill", stretch(), [image("U_Task_Bar_Fill", raycast=False)])
    label = text("Text", stretch(), 28, literal="0/1", samples=Samples("200/200", "99/100", "0/5"), extent=BAR)
    bar = node("Slider", box(COLUMN_X, 190, *BAR, ROW), None, [
        node("Background", stretch(), [image("U_Task_Bar_BG", raycast=False)]),
        node("Fill Area", stretch(), None, [fill]),
        label,
    ])
    bar["components"] = [{"type": "engine.Slider", "fields": {"interactable": False, "value": 0,
                                                              "fillRect": Ref(fill)}}]
    refs["Slider"] = Ref(bar)
    return bar


def reward(refs):
    icon = node("ImgReward", box(0, -6, 76, 76, REWARD), [image("U_Icon_Coin_1", raycast=False)])
    # The table's rewards in short form reach "310.00aa" (and "6.78ab").
    amount = text("RewardText", box(76, 0, REWARD[0] - 86, REWARD[1] - 4, REWARD), 28, literal="0",
                  samples=Samples("888.88aa", "6.78ab", "55"))
    refs.update({"ImgReward": Ref(icon), "RewardText": Ref(amount)})
    return node("Image_Reward", box(RIGHT_X, 22, *REWARD, ROW), [image("U_Task_Reward", raycast=False)],
                [icon, amount])


def claim_button(refs):
    """The claim button below its parent "Image_Button", which pulses ("Button_Zoom") while it can be claimed."""
    btn = node("Button", stretch(), [image("U_Task_Button")], [
        text("Text", box(12, 0, BUTTON[0] - 24, BUTTON[1] - 12, BUTTON), 34, key="Button_Claim"),
    ])
    btn["components"].append(button(btn))
    refs["BtnGet"] = Ref(btn)
    return node("Image_Button", box(RIGHT_X, 164, *BUTTON, ROW), [
        tween("Button_Zoom", "Scale", [1.08, 1.08, 1], 0.45, frm=[1, 1, 1], ease="InOutQuad", loops=-1, yoyo=True),
    ], [btn])


def task_item():
    refs = {}
    root = node(ITEM, {"sizeDelta": list(ROW)}, [
        image("U_Task_Card"),
        # Out and back again: the refilled row (or the next opening) finds it at rest.
        tween("Task_Zoom", "Scale", [1.06, 1.06, 1], 0.14, frm=[1, 1, 1], ease="OutQuad", loops=2, yoyo=True),
    ], [picture(refs), chain_label(refs), description(refs), progress(refs), reward(refs), claim_button(refs)])
    root["components"].append({"type": "Quillory.TaskListItem", "fields": refs})
    return resolve(root)


# ---- the dialog ---------------------------------------------------------------------------------------

def frame_in():
    return tween("Frame_In", "Scale", [1, 1, 1], 0.22, frm=[0.92, 0.92, 1], ease="OutBack")


def completed(refs):
    """Every chain finished, or every current task waiting for a level: a badge and the line, mid-page."""
    done = text("TextCompleted", box(104, 760, 800, 150, PAGE), 44, key="Task_Completed", colour=DARK, wrap=True,
                children=[node("Image_Done", box(280, -280, 240, 240, (800, 150)),
                               [image("U_Task_Done", raycast=False)])], active=False)
    refs["TextCompleted"] = Ref(done)
    return done


def task_form():
    refs = {}
    title = dialog_title("Title_Task", FRAME[0])
    title["rectTransform"]["anchoredPosition"] = [0, -58]
    frame = node("Frame", box(16, FRAME_Y, *FRAME, SCREEN, anchor=(0.5, 0.5)), [image("U_Scene_Frame"), frame_in()], [
        title,
        node("Page", box(20, PAGE_Y, *PAGE, FRAME), [image("U_Scene_Page")], [completed(refs)]),
    ])
    view, _ = scroll_list("Panel_TaskList", box(16 + 20, FRAME_Y + PAGE_Y, *PAGE, SCREEN, anchor=(0.5, 0.5)))
    view["components"].append(frame_in())
    refs["ScrollView"] = Ref(view)
    bar = status_bar(refs)
    return resolve(node("TaskForm", stretch(), form_components("Quillory.TaskForm", refs),
                        [dialog_shadow(), frame, view, bar]))


def documents():
    return {os.path.join(FORMS, "TaskForm.prefab"): task_form(),
            os.path.join(UI_ITEMS, ITEM + ".prefab"): task_item()}
