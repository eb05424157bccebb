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
    ("SplashMixView", "Splash0", "", 0, -1, 3),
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
