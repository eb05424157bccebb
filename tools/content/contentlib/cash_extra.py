"""Cash screens the game does not open and the cash-reward debug screen. Templates go to
data/bundles/ui/cash_extra/: the balance panel, the withdrawal item and the "RichOXDemo"
screen. The cash-out grade panel's load name ("CashoutSuccessPanel") folds to the success
panel's ("CashOutSuccessPanel") in the bundle index, so its template (grade_panel) is kept
here but not written."""
import os

from .out import DATA

CASH_EXTRA = os.path.join(DATA, "bundles", "ui", "cash_extra")


def _hub():
    from . import hub
    return hub


def grade_panel():
    h = _hub()
    stars = []
    for i in range(5):
        path = f"Box/Stars/Star{i}"
        stars.append(h.node(f"Star{i}", [-200 + 100 * i, 0], [90, 90],
                            [{"type": "Image", "sprite": "ui/star_off"},
                             {"type": "Button", "targetGraphic": {"ref": f"{path}:Image"}}],
                            [dict(h.image("Off", "ui/star_on", [0, 0], [80, 80]), active=False)]))
    fields = {"type": "CashoutGradePanel",
              "m_BtnClose": {"ref": "Box/Close:Button"},
              "m_BtnGet": {"ref": "Box/Get:Button"},
              "m_BtnStarList": [{"ref": f"Box/Stars/Star{i}:Button"} for i in range(5)]}
    return h.panel("CashoutSuccessPanel", fields, [680, 640], [
        h.text("Title", "Rate your cash-out", [0, 230], [600, 80], 48),
        h.text("Body", "How was your cash-out?", [0, 120], [600, 60], 34, h.SOFT),
        h.node("Stars", [0, 10], [560, 100], None, stars),
        h.button("Box", "Get", "Continue", [0, -200]),
        h.close_button("Box", [300, 280]),
    ])


def balance_panel():
    h = _hub()
    fields = {"type": "BalancePanel",
              "m_CloseBtn": {"ref": "Box/Close:Button"},
              "m_CashBtn": {"ref": "Box/Cash:Button"},
              "m_CashValueText": {"ref": "Box/Value:Text"}}
    return h.panel("BalancePanel", fields, [640, 560], [
        h.text("Title", "Balance", [0, 200], [560, 80], 48),
        h.text("Value", "Rp555k", [0, 60], [560, 100], 72, h.GOLD),
        h.button("Box", "Cash", "Cash out", [0, -160]),
        h.close_button("Box", [280, 240]),
    ], animated=False)


def withdrawal_item():
    h = _hub()
    return h.node("WithdrawalItem", None, [200, 240],
                  [{"type": "Image", "sprite": "ui/bar_back", "imageType": "Sliced"},
                   {"type": "WithdrawalItem", "m_TxtCount": {"ref": "Count:Text"},
                    "m_ImgIcon": {"ref": "Icon:Image"}, "m_BtnChoose": {"ref": "Choose:Button"}}],
                  [h.image("Icon", "ui/icon_cash", [0, 40], [120, 120]),
                   h.text("Count", "x0", [0, -50], [180, 50], 34),
                   h.node("Choose", [0, 0], [200, 240],
                          [{"type": "Image", "sprite": "ui/bar_back", "color": "#FFFFFF00"},
                           {"type": "Button", "targetGraphic": {"ref": "Choose:Image"}}])])


# The debug screen's request buttons, in order ("button", "button1" ... "button16").
DEMO_BUTTONS = ["User info", "Strategy", "Var. mission", "Mission", "Assets", "Extreme w/d", "Withdraw",
                "Var. transform", "Transform", "Mission record", "Sect info", "Sect settings", "All records",
                "Install params", "Share link", "Piggy banks", "Piggy w/d"]
DEMO_FIELDS = [("taskIDInputField", "TaskId", "task id"), ("realNameInputField", "RealName", "name / amount"),
               ("cardInputField", "Card", "card"), ("phoneInputField", "Phone", "phone / amount")]


def _field(name, hint, y):
    h = _hub()
    base = f"Group/{name}"
    return h.node(name, [0, y], [600, 64],
                  [{"type": "Image", "sprite": "ui/bar_back", "imageType": "Sliced"},
                   {"type": "InputField", "text": "", "textComponent": {"ref": f"{base}/Text:Text"},
                    "targetGraphic": {"ref": f"{base}:Image"}}],
                  [h.text("Text", "", [0, 0], [580, 56], 28, align="MiddleLeft"),
                   h.text("Hint", hint, [0, 0], [580, 56], 24, h.DIM, align="MiddleRight")])


def demo_screen():
    h = _hub()
    fields = {"type": "RichOXDemo", "demoBtn": {"ref": "Toggle:Button"}, "demoGroup": {"ref": "Group:CanvasGroup"}}
    children = []
    for i, (field, node_name, hint) in enumerate(DEMO_FIELDS):
        fields[field] = {"ref": f"Group/{node_name}:InputField"}
        children.append(_field(node_name, hint, 560 - 80 * i))
    for i, label in enumerate(DEMO_BUTTONS):
        name = "button" if i == 0 else f"button{i}"
        fields[name] = {"ref": f"Group/{name}:Button"}
        col, row = i % 3, i // 3
        children.append(h.button("Group", name, label, [-210 + 210 * col, 200 - 100 * row], (200, 84),
                                 "ui/common_btn2", 24))
    group = h.node("Group", [0, 0], [680, 1280],
                   [{"type": "Image", "sprite": "ui/frame_panel", "imageType": "Sliced", "raycastTarget": True},
                    {"type": "CanvasGroup"}], children)
    toggle = h.node("Toggle", [290, 710], [100, 100],
                    [{"type": "Image", "sprite": "ui/common_btn1", "imageType": "Sliced"},
                     {"type": "Button", "targetGraphic": {"ref": "Toggle:Image"}}],
                    [h.text("Label", "OX", [0, 4], [80, 80], 30)])
    return h.node("RichOXDemo", components=[{"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"},
                                            fields], children=[group, toggle], full=True)


def templates():
    return {"BalancePanel": balance_panel(),
            "WithdrawalItem": withdrawal_item(), "RichOXDemo": demo_screen()}


def write(out):
    out.own(CASH_EXTRA, ".json")
    for name, template in templates().items():
        out.json(f"{name}.json", template, root=CASH_EXTRA)
