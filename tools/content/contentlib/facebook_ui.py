"""The Facebook panels and the account login screen: sign-in, sign-out, the player's card,
the friends' ranking with its cell, the photo view, the developer's test panel and the login
screen with its consent toggle. No panel id opens any of them in this game, so they live
under Resources/UI/Facebook/ rather than in a bundle."""
import os

from . import hub as h
from .ads import _fix_root_refs
from .out import RES

UI = "UI/Facebook"
FB_BLUE = "#4A6FD8"


def photo_view(path, name, pos, size, width=-1, height=-1):
    """A profile photo over the placeholder face; sized photos ask for width x height. path is
    where it stands under its template's root (None: it is the root)."""
    where = "" if path is None else (f"{path}/{name}" if path else name)
    return h.node(name, pos, size, [
        {"type": "RawImage", "color": "#FFFFFF", "raycastTarget": False},
        {"type": "FBPhotoView", "m_Image": {"ref": f"{where}:RawImage"}, "m_HideWhenLoading": True,
         "m_PhotoWidth": width, "m_PhotoHeight": height},
    ], [h.image("Face", "ui/fb_avatar", None, size)])


def _title(value):
    return h.node("Title", [0, 0], None, None, [
        h.image("Ribbon", "ui/frame_title", None, [560, 110], sliced=True),
        h.text("Label", value, [0, 6], [500, 80], 46),
    ])


def _place(node, pos):
    node["rect"]["pos"] = pos
    return node


def login_panel_fb():
    fields = {"type": "FBLoginPanel", "m_RetryButton": {"ref": "Box/Retry:Button"},
              "m_OKButton": {"ref": "Box/OK:Button"}, "m_CloseButton": {"ref": "Box/Close:Button"},
              "m_LoginState": {"ref": "Box/State"}}
    return h.panel("FBLoginPanel", fields, [700, 520], [
        _place(_title("Facebook"), [0, 250]),
        # The class never rewrites this line, so it reads true while waiting, after a
        # success and after a failure alike.
        h.text("State", "Sign in with Facebook to see\nyour friends' best scores.", [0, 70], [600, 140], 36, h.SOFT),
        dict(h.button("Box", "Retry", "Retry", [0, -140], (300, 100), "ui/common_btn2"), active=False),
        dict(h.button("Box", "OK", "OK", [0, -140], (300, 100), "ui/common_btn1"), active=False),
        h.close_button("Box", [315, 225]),
    ], animated=False)


def logout_panel_fb():
    fields = {"type": "FBLogoutPanel", "m_OKButton": {"ref": "Box/OK:Button"},
              "m_CloseButton": {"ref": "Box/Close:Button"}}
    return h.panel("FBLogoutPanel", fields, [700, 520], [
        _place(_title("Facebook"), [0, 250]),
        h.text("Ask", "Sign out of Facebook?\nYour friends' scores will be hidden.", [0, 60], [600, 160], 36, h.SOFT),
        h.button("Box", "OK", "Sign out", [0, -140], (320, 100), "ui/btn_red"),
        h.close_button("Box", [315, 225]),
    ], animated=False)


def player_info_panel():
    fields = {"type": "FBPlayerInfoPanel", "m_HighQualityIcon": {"ref": "Box/Photo:FBPhotoView"},
              "m_LowQualityIcon": {"ref": "Box/Badge:FBPhotoView"}, "m_CloseButton": {"ref": "Box/Close:Button"},
              "m_NameLabel": {"ref": "Box/Name:Text"}, "m_ScoreLabel": {"ref": "Box/Score/Value:Text"},
              "m_RankLabel": {"ref": "Box/Rank/Value:Text"}}

    def stat(name, label, y):
        return h.node(name, [0, y], [520, 70], [{"type": "Image", "sprite": "ui/frame_inner", "imageType": "Sliced",
                                                 "raycastTarget": False}], [
            h.text("Label", label, [-120, 0], [240, 60], 34, h.DIM, align="MiddleLeft"),
            h.text("Value", "", [120, 0], [240, 60], 38, h.GOLD, align="MiddleRight"),
        ])

    return h.panel("FBPlayerInfoPanel", fields, [700, 760], [
        _place(_title("My card"), [0, 370]),
        h.image("PhotoFrame", "ui/frame_item_gold", [0, 160], [250, 250], sliced=True),
        photo_view("Box", "Photo", [0, 160], [220, 220], 200, 200),
        photo_view("Box", "Badge", [95, 65], [70, 70]),
        h.text("Name", "", [0, -20], [600, 70], 44),
        stat("Score", "Best score", -120),
        stat("Rank", "Place", -210),
        h.close_button("Box", [315, 345]),
    ], animated=False)


def rank_cell():
    fields = {"type": "FBRankCell", "m_RankNum": {"ref": "Place:Text"}, "m_NameLabel": {"ref": "Name:Text"},
              "m_MaxScore": {"ref": "Score:Text"}, "m_Icon": {"ref": "Photo:FBPhotoView"},
              "m_SelfBackGround": {"ref": ":Image"}, "m_FirstColor": "#FFFFFF",
              "m_ScenedColor": "#C9D3F0", "m_RankIcon": {"ref": "Crown:Image"},
              "m_CrownImage": ["ui/fb_crown_1", "ui/fb_crown_2", "ui/fb_crown_3"]}
    cell = h.node("FBRankCell", None, [620, 120],
                  [{"type": "Image", "sprite": "ui/frame_inner", "imageType": "Sliced"}, fields], [
                      h.text("Place", "No.1", [-240, 0], [120, 60], 32, h.GOLD),
                      photo_view("", "Photo", [-120, 0], [96, 96], 96, 96),
                      h.image("Crown", "ui/fb_crown_1", [40, 0], [84, 84]),
                      h.text("Name", "", [40, 0], [260, 60], 32, align="MiddleLeft"),
                      h.text("Score", "0", [195, 0], [170, 60], 36, h.GOLD, align="MiddleRight"),
                  ])
    return _fix_root_refs(cell)


def rank_panel():
    # The list's own frame covers the sign-in hint whenever it shows.
    listing = h.node("List", [0, 20], [640, 800],
                     [{"type": "Image", "sprite": "ui/frame_inner", "imageType": "Sliced"},
                      {"type": "ScrollRect", "horizontal": False, "vertical": True, "inertia": True,
                       "movementType": "Elastic"},
                      {"type": "USimpleListView", "itemTemplate": {"ref": "Box/List/Item"}, "layout": "Vertical",
                       "spacing": [0, 10], "needMask": True, "alignment": "Mid"}],
                     [{"template": f"{UI}/FBRankCell", "name": "Item", "active": False}])
    fields = {"type": "FBRankPanel", "m_LoginButton": {"ref": "Box/Login:Button"},
              "m_ListView": {"ref": "Box/List:USimpleListView"}, "m_CloseButton": {"ref": "Box/Close:Button"}}
    return h.panel("FBRankPanel", fields, [700, 1040], [
        _place(_title("Friends"), [0, 510]),
        h.text("Empty", "Sign in to see how your friends score.", [0, 60], [560, 120], 34, h.DIM),
        listing,
        h.button("Box", "Login", "Connect", [0, -445], (340, 100), "ui/common_btn2"),
        h.close_button("Box", [315, 485]),
    ], animated=False)


def test_panel():
    fields = {"type": "FBTestPanel"}
    buttons = [("Login", "Log in", "m_LoginButton"), ("Invite", "Invite", "m_OpenInvitePanelButton"),
               ("Share", "Share", "m_OpenSharePanelButton"), ("Rank", "Rank", "m_OpenRankPanelButton"),
               ("Score", "Score test", "m_OpenScoreTestButton"), ("Like", "Like", "m_LikeButton")]
    children = [_place(_title("Facebook test"), [0, 380]),
                h.image("UserFrame", "ui/frame_item", [0, 210], [170, 170], sliced=True),
                h.node("UserIcon", [0, 210], [150, 150],
                       [{"type": "RawImage", "color": "#FFFFFF", "raycastTarget": False},
                        {"type": "NetImageView", "m_Image": {"ref": "Box/UserIcon:RawImage"},
                         "m_HideWhenLoading": True}],
                       [h.image("Face", "ui/fb_avatar", None, [150, 150])])]
    for i, (name, label, field) in enumerate(buttons):
        x = -160 if i % 2 == 0 else 160
        y = 20 - (i // 2) * 140
        children.append(h.button("Box", name, label, [x, y], (280, 100), "ui/common_btn2", 34))
        fields[field] = {"ref": f"Box/{name}:Button"}
    return h.panel("FBTestPanel", fields, [700, 760], children, animated=False)


def photo_view_template():
    return _fix_root_refs(photo_view(None, "FBPhotoView", None, [120, 120]))


def login_screen():
    """The account login screen: a full-screen page with the consent toggle above its buttons."""
    fields = {"type": "LoginPanel", "m_BtnLogin": {"ref": "Box/Login:Button"},
              "m_ToggleAgree": {"ref": "Box/Agree/Toggle:Toggle"},
              "m_BtnTouristLogin": {"ref": "Box/Tourist:Button"}, "m_BtnPrivacy": {"ref": "Box/Agree/Privacy:Button"},
              "m_BtnAccount": {"ref": "Box/Account:Button"}, "m_BtnUser": {"ref": "Box/Agree/User:Button"}}
    agree = h.node("Agree", [0, -340], [640, 150], None, [
        h.node("Toggle", [-280, 30], [64, 64],
               [{"type": "Image", "sprite": "ui/frame_item", "imageType": "Sliced"},
                {"type": "Toggle", "isOn": False, "targetGraphic": {"ref": "Box/Agree/Toggle:Image"},
                 "graphic": {"ref": "Box/Agree/Toggle/Check:Image"}}],
               [h.image("Check", "ui/star_on", None, [48, 48])]),
        h.text("Label", "I have read and agree to the", [30, 30], [540, 60], 30, h.SOFT, align="MiddleLeft"),
        h.node("Privacy", [-150, -35], [240, 56], [{"type": "Image", "sprite": "common/white", "color": "#00000000"}, {"type": "Button"}],
               [h.text("Label", "Privacy Policy", [0, 0], [240, 56], 30, h.GOLD)]),
        h.text("And", "and", [0, -35], [70, 56], 30, h.SOFT),
        h.node("User", [160, -35], [250, 56], [{"type": "Image", "sprite": "common/white", "color": "#00000000"}, {"type": "Button"}],
               [h.text("Label", "User Agreement", [0, 0], [250, 56], 30, h.GOLD)]),
    ])
    fields_root = [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, fields]
    box = h.node("Box", None, [720, 1000], [{"type": "Image", "sprite": "ui/frame_panel", "imageType": "Sliced",
                                             "raycastTarget": True}], [
        _place(_title("Welcome"), [0, 490]),
        h.image("Logo", "ui/fb_avatar", [0, 250], [220, 220]),
        h.button("Box", "Login", "Log in", [0, 50], (420, 110), "ui/common_btn1"),
        h.button("Box", "Tourist", "Play as guest", [0, -90], (420, 110), "ui/common_btn2"),
        h.button("Box", "Account", "Other account", [0, -205], (300, 70), "ui/common_btn7", 28),
        agree,
    ])
    back = h.node("Back", None, None, [{"type": "Image", "sprite": "common/white", "color": "#1A2240"}], full=True)
    return h.node("LoginPanel", components=fields_root, children=[back, box], full=True)


def templates():
    """Resource path (under Resources/) to template."""
    return {
        f"{UI}/FBPhotoView": photo_view_template(),
        f"{UI}/FBLoginPanel": login_panel_fb(),
        f"{UI}/FBLogoutPanel": logout_panel_fb(),
        f"{UI}/FBPlayerInfoPanel": player_info_panel(),
        f"{UI}/FBRankCell": rank_cell(),
        f"{UI}/FBRankPanel": rank_panel(),
        f"{UI}/FBTestPanel": test_panel(),
        f"{UI}/LoginPanel": login_screen(),
    }


def write(out):
    out.own(os.path.join(RES, *UI.split("/")), ".json")
    for path, template in templates().items():
        out.json(f"{path}.json", template)
