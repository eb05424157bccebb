"""The ads' tables: ad units ("ad_config") of every interface at several prices, the
placements the game and its views ask through ("ad_placement"), the sizes of the mixed
ads ("ad_native_view"). The ad limits live in the hand-written "remote_config"."""
from .out import cols

AD_CONFIG_COLUMNS = cols("Id:s AdType:i AdInterface:s AdPlatform:s Ecpm:i Keyword:s Gender:i Birthday:s "
                         "ForFamilies:b ForChild:b UnitIDAndroid:s UnitIDIos:s")
AD_PLACEMENT_COLUMNS = cols("Id:s AdInterface0:s AdInterface1:s IsEnable:b RewardWhenDisable:b DisplayPrecent:i "
                            "TimeInterval:i TimeIntervalGroup:i MaxWaitTime:i")
AD_NATIVE_COLUMNS = cols("Id:s LayoutName:s WidthType:s Width:f InteractiveArea:s HeightType:s Height:f")

PLATFORM = "orvkit"

# Ad interfaces: name, ad type (0 banner, 1 interstitial, 2 rewarded, 4 splash, 7 mixed view,
# 8 mixed full screen), units (id, eCPM). The waterfall asks the dearest idle unit first.
AD_INTERFACES = [
    ("Banner0", 0, [("banner_high", 30), ("banner_low", 10)]),
    ("Inter0", 1, [("inter_top", 180), ("inter_high", 120), ("inter_mid", 70), ("inter_low", 40)]),
    ("Reward0", 2, [("reward_top", 300), ("reward_high", 200), ("reward_mid", 120), ("reward_low", 80)]),
    ("Splash0", 4, [("splash_1", 60)]),
    ("Mix0", 7, [("mix_high", 90), ("mix_low", 30)]),
    ("MixFull0", 8, [("mixfull_1", 70)]),
]

# Placements: id, first and second interface, interval (s), pacing group (negative: its
# own), wait for a late ad (s). Interstitial-like placements share group 0, the mixed views
# group 1.
AD_PLACEMENTS = [
    ("MainReward", "Reward0", "", 0, -1, 8),
    ("MainInter", "Inter0", "Reward0", 60, 0, 3),
    ("MainBanner", "Banner0", "", 0, -1, 0),
    ("SplashMixView", "Mix0", "", 0, -1, 3),
    ("LevelMixView", "Mix0", "", 30, 1, 0),
    ("InfoMixView", "Mix0", "", 30, 1, 0),
    ("FailMixView", "Mix0", "", 30, 1, 0),
    ("RedMixView", "Mix0", "", 30, 1, 0),
    ("FakeRedMixView", "Mix0", "", 30, 1, 0),
    ("FakeLevelMixView", "Mix0", "", 30, 1, 0),
    ("ActMixView", "MixFull0", "Mix0", 60, 2, 0),
]

# Mixed ads: interface, layout, width kind and value, clickable parts, height kind and value.
AD_NATIVE_VIEWS = [
    ("Mix0", "mix_card", "Ratio", 0.9, "title|button|image", "Pixel", 320.0),
    ("MixFull0", "mix_full", "Ratio", 1.0, "button|image", "Ratio", 1.0),
]


def ad_rows():
    config = []
    for interface, ad_type, units in AD_INTERFACES:
        for unit, ecpm in units:
            config.append([unit, ad_type, interface, PLATFORM, ecpm, "", 0, "", False, False,
                           f"fenmark-{unit}", f"fenmark-ios-{unit}"])
    placements = [[pid, a0, a1, True, pid == "MainReward", 100, interval, group, wait]
                  for pid, a0, a1, interval, group, wait in AD_PLACEMENTS]
    native = [list(row) for row in AD_NATIVE_VIEWS]
    return config, placements, native


def write_tables(out):
    config, placements, native = ad_rows()
    out.table("ad_config", "Ad units", AD_CONFIG_COLUMNS, config)
    out.table("ad_placement", "Ad placements", AD_PLACEMENT_COLUMNS, placements)
    out.table("ad_native_view", "Mixed ads", AD_NATIVE_COLUMNS, native)


# --- templates of the ad panels and views (built-in, under Resources/UI/Ads) ---------------
# The native ad panel, the native ad view, the rewarded-video test panel with its item and
# the ad test panel, the start-up splash. The game registers none of them with its UI manager;
# they are there for testers, for a native ad source and for a splash the game does not open.

ADS_UI = "UI/Ads"


def _hub():
    from . import hub  # the home screen's node helpers: one look for every framed panel
    return hub


def _join(*parts):
    return "/".join(part for part in parts if part)


def _fix_root_refs(template):
    """Parts of a template's root are referenced without a leading slash."""
    import json
    return json.loads(json.dumps(template).replace('"ref": "/', '"ref": "'))


def native_ad_view(path=""):
    """A card: cover on top, icon, title, social line and a call-to-action button under one
    body (registered for impressions); a spinner turns while there is no ad. path is where
    the view stands under its template's root."""
    h = _hub()
    body = _join(path, "Body")
    fields = {"type": "NativeAdView", "m_AdName": "NativeAd0", "m_AutoShowOnEnable": True, "m_RefreshTime": 30,
              "m_TitleLabel": {"ref": f"{body}/Title:Text"},
              "m_SocialContextLabel": {"ref": f"{body}/Social:Text"},
              "m_CallToActionLabel": {"ref": f"{body}/Action/Label:Text"},
              "m_CoverImage": {"ref": f"{body}/Cover:Image"},
              "m_IconImage": {"ref": f"{body}/Icon:Image"},
              "m_Root": {"ref": body},
              "m_ActionButton": {"ref": f"{body}/Action:Button"},
              "m_LoadingAnim": {"ref": _join(path, "Loading")}}
    children = [
        h.node("Body", None, None, None, [
            h.image("Cover", "ui/frame_panel", [0, 110], [560, 220], sliced=True),
            h.image("Icon", "ui/frame_panel", [-220, -70], [100, 100], sliced=True),
            h.text("Title", "", [50, -50], [420, 60], 38, align="MiddleLeft"),
            h.text("Social", "", [50, -100], [420, 40], 28, h.DIM, align="MiddleLeft"),
            h.button(body, "Action", "Install", [0, -190], (360, 90), "ui/btn_orange", 36),
        ], full=True),
        h.node("Loading", [0, 0], [120, 120], [{"type": "Image", "sprite": "ui/star_on", "raycastTarget": False}]),
        h.text("Tag", "Ad", [250, 220], [80, 40], 26, h.DIM),
    ]
    return fields, children


def native_ad_view_template():
    h = _hub()
    fields, children = native_ad_view()
    return h.node("NativeAdView", None, [600, 520],
                  [{"type": "Image", "sprite": "ui/frame_panel", "imageType": "Sliced"}, fields], children)


def native_ad_panel():
    h = _hub()
    fields, children = native_ad_view("Box/View")
    view = h.node("View", [0, -20], [600, 520],
                  [{"type": "Image", "sprite": "ui/frame_panel", "imageType": "Sliced"}, fields], children)
    panel_fields = {"type": "NativeAdPanel", "m_NativeAdView": {"ref": "Box/View:NativeAdView"}}
    return h.panel("NativeAdPanel", panel_fields, [680, 700], [
        h.text("Title", "Sponsored", [0, 290], [600, 70], 44),
        view,
    ], animated=False)


def video_item():
    h = _hub()
    fields = {"type": "VideoItem", "m_RequestButton": {"ref": "Load:Button"}, "m_ShowButton": {"ref": "Show:Button"},
              "m_Platform": {"ref": "Platform:Text"}, "m_State": {"ref": "State:Text"}}
    return h.node("VideoItem", None, [620, 110],
                  [{"type": "Image", "sprite": "ui/frame_panel", "imageType": "Sliced"}, fields], [
                      h.text("Platform", "orvkit", [-200, 18], [200, 50], 32, align="MiddleLeft"),
                      h.text("State", "False", [-200, -24], [200, 40], 26, h.DIM, align="MiddleLeft"),
                      h.button("", "Load", "Load", [60, 0], (150, 80), "ui/common_btn2", 30),
                      h.button("", "Show", "Show", [220, 0], (150, 80), "ui/btn_orange", 30),
                  ])


def ad_video_panel():
    h = _hub()
    listing = h.node("List", [0, 40], [640, 560],
                     [{"type": "Image", "sprite": "common/white", "color": "#00000030"},
                      {"type": "ScrollRect", "horizontal": False, "vertical": True, "inertia": True,
                       "movementType": "Elastic"},
                      {"type": "USimpleListView", "itemTemplate": {"ref": "Box/List/Item"}, "layout": "Vertical",
                       "spacing": [0, 10], "needMask": True, "alignment": "Mid"}],
                     [{"template": f"{ADS_UI}/VideoItem", "name": "Item", "active": False}])
    fields = {"type": "ADVideoPanel", "m_PlatformTemplate": {"ref": "Box/List/Item"},
              "m_ListVideo": {"ref": "Box/List:USimpleListView"}, "m_ProcessText": {"ref": "Box/Process:Text"},
              "m_ShowProcessButton": {"ref": "Box/Progress:Button"}, "m_BackButton": {"ref": "Box/Close:Button"}}
    return h.panel("ADVideoPanel", fields, [700, 960], [
        h.text("Title", "Rewarded units", [0, 410], [600, 70], 46),
        listing,
        h.text("Process", "", [0, -300], [640, 90], 28, h.SOFT),
        h.button("Box", "Progress", "Views", [0, -400], (300, 90)),
        h.close_button("Box", [310, 440]),
    ], animated=False)


def _test_row(name, y, field_default, labels):
    h = _hub()
    base = f"Box/{name}"
    buttons = [h.button(base, f"{label}Btn", label, [80 + 150 * i, 20], (140, 70), "ui/common_btn2", 28)
               for i, label in enumerate(labels)]
    return h.node(name, [0, y], [660, 170], None, [
        h.text("Kind", name, [-200, 78], [260, 40], 30, h.GOLD, align="MiddleLeft"),
        h.node("Input", [-150, 20], [300, 64],
               [{"type": "Image", "sprite": "ui/bar_back", "imageType": "Sliced"},
                {"type": "InputField", "text": field_default, "textComponent": {"ref": f"{base}/Input/Text:Text"},
                 "targetGraphic": {"ref": f"{base}/Input:Image"}}],
               [h.text("Text", field_default, [0, 0], [280, 56], 26, align="MiddleLeft")]),
        *buttons,
        h.text("State", "NONE", [-150, -45], [300, 40], 26, h.DIM, align="MiddleLeft"),
        h.text("Data", "", [150, -45], [300, 40], 26, h.DIM, align="MiddleLeft"),
    ])


def ad_test_panel():
    h = _hub()
    toggles = []
    for i in range(3):
        path = f"Box/Adapters/Adapter{i}"
        toggles.append(h.node(f"Adapter{i}", [-200 + 200 * i, 0], [180, 70],
                              [{"type": "Image", "sprite": "ui/bar_back", "imageType": "Sliced"},
                               {"type": "Toggle", "isOn": i == 0, "targetGraphic": {"ref": f"{path}:Image"},
                                "graphic": {"ref": f"{path}/On:Image"}}],
                              [h.image("On", "ui/bar_energy", [0, 0], [170, 60], sliced=True),
                               h.text("Label", f"adapter {i}", [0, 0], [170, 60], 26)]))
    fields = {"type": "AdTestPanel",
              "m_CloseButton": {"ref": "Box/Close:Button"},
              "m_OpenNativeBannerTestButton": {"ref": "Box/NativeBanner:Button"},
              "m_AdapterToggles": [{"ref": f"Box/Adapters/Adapter{i}:Toggle"} for i in range(3)],
              "m_BannerInputField": {"ref": "Box/Banner/Input:InputField"},
              "m_ShowBannerButton": {"ref": "Box/Banner/ShowBtn:Button"},
              "m_HideBannerButton": {"ref": "Box/Banner/HideBtn:Button"},
              "m_BannerStateLabel": {"ref": "Box/Banner/State:Text"},
              "m_BannerDataLabel": {"ref": "Box/Banner/Data:Text"},
              "m_InterstitialAdInputField": {"ref": "Box/Interstitial/Input:InputField"},
              "m_ShowInterstitialAdButton": {"ref": "Box/Interstitial/ShowBtn:Button"},
              "m_LoadInterstitialAdButton": {"ref": "Box/Interstitial/LoadBtn:Button"},
              "m_InterstitialStateLabel": {"ref": "Box/Interstitial/State:Text"},
              "m_InterstitialDataLabel": {"ref": "Box/Interstitial/Data:Text"},
              "m_RewardVideoAdInputField": {"ref": "Box/Reward/Input:InputField"},
              "m_ShowRewardVideoAdButton": {"ref": "Box/Reward/ShowBtn:Button"},
              "m_LoadRewardVideoAdButton": {"ref": "Box/Reward/LoadBtn:Button"},
              "m_RewardStateLabel": {"ref": "Box/Reward/State:Text"},
              "m_RewardVideoDataLabel": {"ref": "Box/Reward/Data:Text"}}
    return h.panel("AdTestPanel", fields, [700, 1000], [
        h.text("Title", "Ad test", [0, 430], [600, 70], 46),
        h.node("Adapters", [0, 330], [660, 80], None, toggles),
        _test_row("Banner", 170, "MainBanner", ["Show", "Hide"]),
        _test_row("Interstitial", -10, "MainInternitial", ["Show", "Load"]),
        _test_row("Reward", -190, "MainRewardVideo", ["Show", "Load"]),
        h.button("Box", "NativeBanner", "Native banner test", [0, -400], (440, 90), "ui/common_btn1", 32),
        h.close_button("Box", [310, 460]),
    ], animated=False)


def splash_panel():
    """The start-up splash: a mixed ad in the middle with its background, the countdown and
    a close button in the top corner."""
    h = _hub()
    view = h.node("AdView", [0, -120], [980, 1100],
                  [{"type": "AdMixViewView", "m_ObjViewbg": {"ref": "Box/AdView/Back"}, "m_AdPlacementName": "SplashMixView"}],
                  [h.node("Back", [0, 0], [980, 1100],
                          [{"type": "Image", "sprite": "ui/frame_panel", "imageType": "Sliced", "raycastTarget": False}],
                          [h.text("Tag", "Ad", [420, 520], [100, 50], 30, h.DIM)])])
    fields = {"type": "SplashPanel", "m_BtnClose": {"ref": "Box/Close:Button"},
              "m_TxtClose": {"ref": "Box/Countdown:Text"}, "m_CloseDuration": 3,
              "m_AdView": {"ref": "Box/AdView:AdMixViewView"}}
    return h.panel("SplashPanel", fields, [1040, 1500], [
        h.text("Title", "Fenmark", [0, 620], [800, 90], 60),
        view,
        h.text("Countdown", "3", [0, -720], [200, 70], 48, h.GOLD),
        h.close_button("Box", [470, 700]),
    ], animated=False)


def templates():
    """Resource path (under Resources/) to template."""
    return {
        f"{ADS_UI}/SplashPanel": splash_panel(),
        f"{ADS_UI}/NativeAdView": native_ad_view_template(),
        f"{ADS_UI}/NativeAdPanel": native_ad_panel(),
        f"{ADS_UI}/VideoItem": _fix_root_refs(video_item()),
        f"{ADS_UI}/ADVideoPanel": ad_video_panel(),
        f"{ADS_UI}/AdTestPanel": ad_test_panel(),
    }


def write_templates(out):
    import os
    from .out import RES
    out.own(os.path.join(RES, *ADS_UI.split("/")), ".json")
    for path, template in templates().items():
        out.json(f"{path}.json", template)
