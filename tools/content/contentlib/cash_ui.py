"""The cash-out panels: the small cash-out panel with its item, the warning and success panels,
the review and store-link panels, and the withdrawal forms (DANA/OVO for Indonesia, PayPal
elsewhere).

Templates go to data/bundles/ui/cashout/. Each form is a full-screen canvas with a dimmed
background button, a framed box holding the entries, and a success group laid over the box
that the form shows once the service has paid the tier.
"""
import os

from . import texts
from .hub import DIM, GOLD, SOFT, WHITE, button, close_button, image, node, panel, text
from .out import DATA

CASHOUT = os.path.join(DATA, "bundles", "ui", "cashout")
INK = "#2B3550"

# The message when a payout request had no answer in time; behind both forms' prefixes.
TIMEOUT_TEXT = ("No answer yet. Check your network and try again.", "Belum ada jawaban. Periksa jaringan lalu coba lagi.",
                "Ainda sem resposta. Verifique a rede e tente de novo.", "暂无回应，请检查网络后重试。")
for _prefix in ("EN_", "ID_"):
    texts.TEXTS[_prefix + "Enter_account_timeout"] = TIMEOUT_TEXT


def _dim_background():
    """A full-screen dark button behind the box (a tap closes the form)."""
    return node("Bg", components=[{"type": "Image", "sprite": "common/white", "color": "#000000B4"},
                                  {"type": "Button", "targetGraphic": {"ref": "Bg:Image"}, "transition": "None"}],
                full=True)


def _input(path, name, y, hint, notice_text):
    """A labelled one-line entry: the notice above, the field (with its grey hint) below."""
    base = f"{path}/{name}"
    return node(name, [0, y], [600, 150], None, [
        text("Notice", notice_text, [0, 45], [600, 50], 30, SOFT, "MiddleLeft"),
        node("Input", [0, -25], [600, 84],
             [{"type": "Image", "sprite": "ui/frame_inner", "imageType": "Sliced", "color": "#F4F6FB"},
              {"type": "InputField", "characterLimit": 64, "textComponent": {"ref": f"{base}/Input/Text:Text"},
               "placeholder": {"ref": f"{base}/Input/Hint:Text"}, "targetGraphic": {"ref": f"{base}/Input:Image"}}],
             [text("Text", "", [0, 0], [560, 70], 34, INK, "MiddleLeft"),
              text("Hint", hint, [0, 0], [560, 70], 30, "#9AA3B8", "MiddleLeft")]),
    ])


def _success_group(path):
    """Laid over the whole form; its background, close and tomorrow buttons close the form."""
    base = f"{path}/Success"
    return node("Success", components=[], full=True, children=[
        node("Bg2", components=[{"type": "Image", "sprite": "common/white", "color": "#000000C8"},
                                {"type": "Button", "targetGraphic": {"ref": f"{base}/Bg2:Image"},
                                 "transition": "None"}], full=True),
        node("Box", None, [640, 620], [{"type": "Image", "sprite": "ui/frame_panel", "imageType": "Sliced",
                                        "raycastTarget": True}], [
            image("Icon", "ui/icon_cash", [0, 170], [160, 160]),
            text("SucDesc", "Cash-out sent!", [0, 40], [560, 80], 46, GOLD),
            text("GoView", "It reaches your account within a few days.", [0, -50], [560, 100], 32, SOFT),
            button(f"{base}/Box", "Tommow", "", [0, -200], (400, 110), "ui/btn_orange"),
            text("Tomorrow", "Come back tomorrow", [0, -196], [380, 90], 36),
            {**close_button(f"{base}/Box", [280, 270]), "name": "Close2"},
        ]),
    ])


def _fix_close2(node_):
    # close_button names its graphic "Close"; the success group's button is "Close2".
    for comp in node_["components"]:
        if comp.get("type") == "Button":
            comp["targetGraphic"]["ref"] = comp["targetGraphic"]["ref"].replace("/Close:Image", "/Close2:Image")
    return node_


def _form(name, fields, box_height, box_children, with_success_texts):
    success = _success_group_rooted(_success_group(""))
    root_components = [{"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"}, fields]
    box = node("Box", None, [680, box_height], [{"type": "Image", "sprite": "ui/frame_panel", "imageType": "Sliced",
                                                 "raycastTarget": True}], box_children)
    return node(name, components=root_components, children=[_dim_background(), box, success], full=True)


def _success_group_rooted(group):
    """Repoints the group's own references (built with an empty path) at the panel root."""
    def walk(n):
        for comp in n.get("components", []):
            for value in comp.values():
                if isinstance(value, dict) and "ref" in value and value["ref"].startswith("/"):
                    value["ref"] = value["ref"][1:]
        for child in n.get("children", []):
            walk(child)
    walk(group)
    close2 = group["children"][1]["children"][-1]
    _fix_close2(close2)
    group["active"] = False
    return group


SUCCESS_FIELDS = {
    "m_CashOutSucGo": {"ref": "Success"},
    "m_TextSucDesc": {"ref": "Success/Box/SucDesc:Text"},
    "m_TextGoView": {"ref": "Success/Box/GoView:Text"},
    "m_TextTomorrow": {"ref": "Success/Box/Tomorrow:Text"},
    "m_BtnBg2": {"ref": "Success/Bg2:Button"},
    "m_BtnClose2": {"ref": "Success/Box/Close2:Button"},
    "m_BtnTommow": {"ref": "Success/Box/Tommow:Button"},
}


def _channel_toggle(index, name, label):
    base = f"Box/Channels/{name}"
    return node(name, [-150 + 300 * index, 0], [270, 90],
                [{"type": "Image", "sprite": "ui/tab_off", "imageType": "Sliced"},
                 {"type": "Toggle", "isOn": index == 0, "targetGraphic": {"ref": f"{base}:Image"},
                  "graphic": {"ref": f"{base}/On:Image"}, "group": {"ref": "Box/Channels:ToggleGroup"}}],
                [image("On", "ui/tab_on", [0, 0], [270, 90], sliced=True),
                 text("Label", label, [0, 0], [250, 80], 38)])


def dana_ovo_panel():
    fields = {"type": "CashoutPanelDanaOvo",
              "m_TxtTitle": {"ref": "Box/Title:Text"},
              "m_TxtDesc": {"ref": "Box/Desc:Text"},
              "m_TxtChannel": {"ref": "Box/Channel:Text"},
              "m_TxtInputNameNotice": {"ref": "Box/Name/Notice:Text"},
              "m_TxtInputIdNotice": {"ref": "Box/Id/Notice:Text"},
              "m_TxtInputIdNoticeAgain": {"ref": "Box/IdAgain/Notice:Text"},
              "m_TxtBtnCashOut": {"ref": "Box/CashOut/Label:Text"},
              "m_ChannelToggleList": [{"ref": "Box/Channels/Dana:Toggle"}, {"ref": "Box/Channels/Ovo:Toggle"}],
              "m_InputName": {"ref": "Box/Name/Input:InputField"},
              "m_InputNameGo": {"ref": "Box/Name"},
              "m_InputId": {"ref": "Box/Id/Input:InputField"},
              "m_InputIdAgain": {"ref": "Box/IdAgain/Input:InputField"},
              "m_BtnBg": {"ref": "Bg:Button"},
              "m_BtnCashOut": {"ref": "Box/CashOut:Button"},
              "m_BtnClose": {"ref": "Box/Close:Button"},
              **SUCCESS_FIELDS}
    name_entry = _input("Box", "Name", -170, "Nama pemilik akun", "Account name")
    name_entry["active"] = False  # DANA is chosen first
    return _form("CashoutPanelDanaOvo", fields, 1160, [
        text("Title", "Cash out", [0, 510], [560, 80], 52),
        text("Desc", "Enter the account that receives the money.", [0, 430], [600, 70], 30, SOFT),
        text("Channel", "Channel", [0, 355], [600, 50], 30, SOFT, "MiddleLeft"),
        node("Channels", [0, 280], [600, 100], [{"type": "ToggleGroup"}],
             [_channel_toggle(0, "Dana", "DANA"), _channel_toggle(1, "Ovo", "OVO")]),
        name_entry,
        _input("Box", "Id", 150, "08xx-xxxx-xxxx", "Account"),
        _input("Box", "IdAgain", -10, "08xx-xxxx-xxxx", "Account again"),
        button("Box", "CashOut", "Rp0", [0, -440], (420, 120), "ui/btn_orange", 46),
        close_button("Box", [300, 540]),
    ], True)


def paypal_panel():
    fields = {"type": "CashoutPanelPaypal",
              "m_TxtTitle": {"ref": "Box/Title:Text"},
              "m_TxtDesc": {"ref": "Box/Desc:Text"},
              "m_TxtChannel": {"ref": "Box/Channel:Text"},
              "m_TxtInputIdNotice": {"ref": "Box/Id/Notice:Text"},
              "m_TxtInputIdAgainNotice": {"ref": "Box/IdAgain/Notice:Text"},
              "m_InputId": {"ref": "Box/Id/Input:InputField"},
              "m_InputIdAgain": {"ref": "Box/IdAgain/Input:InputField"},
              "m_BtnBg": {"ref": "Bg:Button"},
              "m_BtnCancel": {"ref": "Box/Cancel:Button"},
              "m_BtnConfirm": {"ref": "Box/Confirm:Button"},
              **SUCCESS_FIELDS}
    return _form("CashoutPanelPaypal", fields, 900, [
        text("Title", "Cash out", [0, 380], [560, 80], 52),
        text("Desc", "Enter the account that receives the money.", [0, 300], [600, 70], 30, SOFT),
        node("Channel", [0, 215], [600, 70], [{"type": "Text", "text": "PayPal", "fontSize": 40, "alignment": "MiddleCenter",
                                              "color": WHITE, "raycastTarget": False}]),
        _input("Box", "Id", 80, "name@example.com", "Account"),
        _input("Box", "IdAgain", -90, "name@example.com", "Account again"),
        button("Box", "Cancel", "Cancel", [-160, -340], (280, 110), "ui/common_btn2", 38),
        button("Box", "Confirm", "Confirm", [160, -340], (280, 110), "ui/btn_orange", 38),
    ], False)


# The store-link panel asks for a wallet before the first cash-out.
texts.TEXTS["Register_title"] = ("Get your wallet", "Siapkan dompetmu", "Prepare sua carteira", "准备好你的钱包")
texts.TEXTS["Register_description"] = (
    "Your cash-out is paid to an e-wallet. Get one now so the money can reach you.",
    "Penarikan dibayar ke dompet digital. Pasang DANA atau OVO agar uang bisa sampai.",
    "Seu saque é pago numa carteira digital. Vincule a sua para receber o dinheiro.",
    "提现将打入电子钱包。请先准备好钱包以便收款。")
texts.TEXTS["Register_button"] = ("Continue", "Lanjut", "Continuar", "继续")


def _bar(path, name, pos, width, fill_text):
    """A progress bar: its back, the horizontal fill (an Image's fill amount) and the count."""
    return node(name, pos, [width, 56], [{"type": "Image", "sprite": "ui/bar_back", "imageType": "Sliced"}], [
        node("Fill", None, [width - 12, 44], [{"type": "Image", "sprite": "ui/bar_energy", "imageType": "Filled",
                                               "fillMethod": "Horizontal", "fillAmount": 0, "raycastTarget": False}]),
        text("Num", fill_text, [0, 2], [width - 20, 50], 32),
    ])


def _payment_item():
    """One tier: a framed card with the cash amount, the sign-day tip and the selection mark."""
    base = "Box/List/ItemTemplate"
    return node("ItemTemplate", None, [145, 190],
                [{"type": "Image", "sprite": "ui/frame_item", "imageType": "Sliced"},
                 {"type": "Button", "targetGraphic": {"ref": f"{base}:Image"}},
                 {"type": "SmallPaymentItem", "m_TextTip": {"ref": f"{base}/Tip/Text:Text"},
                  "m_TextNum": {"ref": f"{base}/Num:Text"}, "m_On": {"ref": f"{base}/On"},
                  "m_Btn": {"ref": f"{base}:Button"}}],
                [dict(image("On", "ui/frame_item_gold", [0, 0], [155, 200], sliced=True), active=False),
                 image("Icon", "ui/icon_cash", [0, 45], [80, 80]),
                 text("Num", "$0", [0, -22], [140, 44], 32, GOLD),
                 node("Tip", [0, -66], [138, 50], [{"type": "Image", "sprite": "ui/frame_inner", "imageType": "Sliced",
                                                    "color": "#2B3550", "raycastTarget": False}],
                      [text("Text", "Sign-in days: 1", [0, 0], [134, 48], 15, SOFT)])])


def small_payment_panel():
    fields = {"type": "SmallPaymentPanel",
              "m_ItemTemplate": {"ref": "Box/List/ItemTemplate"},
              "m_BtnBack": {"ref": "Box/Close:Button"},
              "m_BtnClaim": {"ref": "Box/Claim:Button"},
              "m_BtnWallet": {"ref": "Box/Wallet:Button"},
              "m_Layout": {"ref": "Box/List/Grid:Transform"},
              "m_Slider": {"ref": "Box/Info/Bar/Fill:Image"},
              "m_TextProgressInfoNum": {"ref": "Box/Info/Bar/Num:Text"},
              "m_TextBalanceNum": {"ref": "Box/Balance/Num:Text"},
              "m_TextInfoContent": {"ref": "Box/Info/Content:Text"}}
    item = _payment_item()
    item["active"] = False
    return panel("SmallPaymentPanel", fields, [700, 1180], [
        text("Title", "Cash out", [0, 530], [560, 80], 54),
        node("Balance", [0, 440], [600, 80], [{"type": "Image", "sprite": "ui/frame_inner", "imageType": "Sliced",
                                                "color": "#2B3550"}], [
            text("Label", "Money", [-150, 0], [260, 70], 34, SOFT, "MiddleLeft"),
            image("Icon", "ui/icon_cash", [30, 0], [60, 60]),
            text("Num", "0", [180, 0], [200, 70], 40, GOLD, "MiddleLeft"),
        ]),
        node("List", [0, 140], [640, 500], None, [
            node("Grid", None, [640, 500], [{"type": "GridLayoutGroup", "cellSize": [145, 190], "spacing": [12, 20],
                                             "childAlignment": "UpperCenter", "constraint": "FixedColumnCount",
                                             "constraintCount": 4}]),
            item,
        ]),
        node("Info", [0, -230], [620, 200], [{"type": "Image", "sprite": "ui/frame_inner", "imageType": "Sliced",
                                              "color": "#2B3550"}], [
            text("Content", "Sign-in days needed: 1", [0, 45], [580, 70], 36),
            _bar("Box/Info", "Bar", [0, -45], 540, "0/1"),
        ]),
        button("Box", "Claim", "Cash out", [0, -430], (420, 120), "ui/btn_orange", 46),
        dict(button("Box", "Wallet", "", [270, -430], (90, 90), "ui/btn_plus"), active=False),
        close_button("Box", [310, 550]),
    ])


def cashout_warn_panel():
    fields = {"type": "CashoutWarnPanel",
              "m_BtnClose": {"ref": "Box/Close:Button"},
              "m_BtnGet": {"ref": "Box/Get:Button"},
              "m_TxtTitle": {"ref": "Box/Title:Text"},
              "m_IconProgress": {"ref": "Box/Icon"},
              "m_TxtInfo": {"ref": "Box/Info:Text"},
              "m_Progress": {"ref": "Box/Bar/Fill:Image"},
              "m_TextProgress": {"ref": "Box/Bar/Num:Text"}}
    return panel("CashoutWarnPanel", fields, [640, 600], [
        text("Title", "Not yet", [0, 220], [560, 80], 52),
        image("Icon", "ui/warn_mark", [0, 110], [110, 110]),
        text("Info", "Sign-in days needed: 1", [0, 0], [580, 80], 38),
        _bar("Box", "Bar", [0, -90], 500, "0/1"),
        button("Box", "Get", "Keep playing", [0, -210], (380, 110), "ui/btn_orange", 40),
        close_button("Box", [280, 260]),
    ])


def cashout_success_panel():
    fields = {"type": "CashOutSuccessPanel",
              "m_TextSucDesc": {"ref": "Box/SucDesc:Text"},
              "m_TextGoView": {"ref": "Box/GoView:Text"},
              "m_TextTomorrow": {"ref": "Box/Tommow/Label:Text"},
              "m_BtnBg2": {"ref": "Bg2:Button"},
              "m_BtnClose2": {"ref": "Box/Close2:Button"},
              "m_BtnTommow": {"ref": "Box/Tommow:Button"}}
    root = panel("CashOutSuccessPanel", fields, [640, 620], [
        image("Icon", "ui/icon_cash", [0, 170], [160, 160]),
        text("SucDesc", "Cash-out sent!", [0, 40], [560, 80], 46, GOLD),
        text("GoView", "It reaches your account within a few days.", [0, -50], [560, 100], 32, SOFT),
        button("Box", "Tommow", "Come back tomorrow", [0, -200], (420, 110), "ui/btn_orange", 36),
        {**close_button("Box", [280, 270]), "name": "Close2"},
    ], animated=False)
    _fix_close2(root["children"][0]["children"][-1])
    bg = node("Bg2", components=[{"type": "Image", "sprite": "common/white", "color": "#000000B4"},
                                 {"type": "Button", "targetGraphic": {"ref": "Bg2:Image"}, "transition": "None"}],
              full=True)
    root["children"].insert(0, bg)
    return root


def _star(path, i):
    return node(f"Star{i + 1}", [-220 + 110 * i, 0], [100, 100],
                [{"type": "Image", "sprite": "ui/star_off"},
                 {"type": "Toggle", "isOn": False, "targetGraphic": {"ref": f"{path}/Star{i + 1}:Image"},
                  "graphic": {"ref": f"{path}/Star{i + 1}/On:Image"}}],
                [image("On", "ui/star_on", [0, 0], [100, 100])])


def review_panel():
    fields = {"type": "ReviewPanel",
              "m_StarToggles": [{"ref": f"Box/Stars/Star{i + 1}:Toggle"} for i in range(5)],
              "m_BtnClose": {"ref": "Box/Close:Button"},
              "m_BtnSure": {"ref": "Box/Sure:Button"}}
    return panel("ReviewPanel", fields, [640, 620], [
        text("Title", "Before you cash out", [0, 230], [560, 80], 46),
        text("Body", "How do you like the game? Rate it with the stars.", [0, 130], [560, 100], 32, SOFT),
        node("Stars", [0, 0], [560, 110], None, [_star("Box/Stars", i) for i in range(5)]),
        button("Box", "Sure", "Confirm", [0, -200], (380, 110), "ui/btn_orange", 40),
        close_button("Box", [280, 270]),
    ], animated=False)


def store_link_panel():
    fields = {"type": "GuideStoreLinkPanel",
              "m_StarToggles": [],
              "m_BtnClose": {"ref": "Box/Close:Button"},
              "m_BtnSure": {"ref": "Box/Sure:Button"},
              "m_BtnDana": {"ref": "Box/Dana:Button"},
              "m_BtnOvo": {"ref": "Box/Ovo:Button"},
              "m_BtnWallet": {"ref": "Box/Wallet:Button"},
              "m_TextInfo": {"ref": "Box/Info:Text"},
              "m_TextTitle": {"ref": "Box/Title:Text"},
              "m_TextBtn": {"ref": "Box/Sure/Label:Text"},
              "dataURL": "market://details?id=id.dana",
              "ovoURL": "market://details?id=ovo.id"}
    return panel("GuideStoreLinkPanel", fields, [640, 720], [
        text("Title", "Get your wallet", [0, 280], [560, 80], 48),
        text("Info", "Your cash-out is paid to an e-wallet.", [0, 160], [560, 140], 32, SOFT),
        button("Box", "Dana", "DANA", [-140, 10], (240, 110), "ui/common_btn1", 40),
        button("Box", "Ovo", "OVO", [140, 10], (240, 110), "ui/common_btn1", 40),
        button("Box", "Wallet", "Bind wallet", [0, 10], (360, 110), "ui/common_btn1", 40),
        button("Box", "Sure", "Continue", [0, -220], (380, 110), "ui/btn_orange", 40),
        close_button("Box", [280, 320]),
    ], animated=False)


def templates():
    return {t["name"]: t for t in (small_payment_panel(), cashout_warn_panel(), cashout_success_panel(),
                                   review_panel(), store_link_panel(), dana_ovo_panel(), paypal_panel())}


def write(out):
    out.own(CASHOUT, ".json")
    for name, template in templates().items():
        out.json(f"{name}.json", template, root=CASHOUT)
