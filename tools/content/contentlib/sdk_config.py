"""The SDK configuration asset (Resources/Config/SDKConfig): one block per outside service.

Every analytics block names the adapter class the hub creates for it. The application ids
and keys are the desktop stand-ins' own values: the stand-ins accept any text, and a real
build puts the services' values here (never in the code). Blocks of services this build
does not carry (Firebase analytics, the event SDK) are switched off. The attribution block
stays off too: the embedded publisher SDK runs attribution itself (enableAF), and the hub
then leaves that block out.
"""

from .embed_sdk import embed_sdk_config


def adapter(class_name, enable=True, priority=1, **fields):
    block = {"isEnable": enable, "isDebugMode": False, "priority": priority,
             "adapterClassName": "Halvern." + class_name}
    block.update(fields)
    return block


def sdk_config():
    return {
        "bundleIDIos": "com.fenmark.blockheroes",
        "bundleIDAndroid": "com.fenmark.blockheroes",
        "iosAppID": "1000000001",
        "channelID": "googleplay",
        "dataAnalysisConfig": {
            "isEnable": True,
            "appsflyerConfig": adapter("AppsflyerDataAdapter", enable=False, appKey=""),
            "facebookConfig": adapter("FacebookDataAdapter"),
            "firebaseConfig": adapter("FirebaseDataAdapter", enable=False),
            "talkingDataConfig": adapter("TalkingDataAdapter", appId="STANDIN-TALKINGDATA-APP"),
            "tenjinConfig": adapter("TenjinDataAdapter", isCustomEvent=True,
                                    apiKey="STANDINTENJINKEY0000000000000001", deeplink=""),
            "ttEvtConfig": adapter("TTEvtAdapter", enable=False),
            "rangersConfig": adapter("RangersAdapter", appId="100001", channel=""),
            "embedsdkConfig": embed_sdk_config(adapter),
            "gaConfig": adapter("GameAnalysisAdapter",
                                setting={"gameKey": "standin-game-key", "secretKey": "standin-secret",
                                         "build": "1.0.0"}),
        },
        "adsConfig": {
            "isEnable": True,
            "interstitialAdCoolingTime": 30,
            "rewardedVideoAdCoolingTime": 30,
            "taurusXAdAdsConfig": {"isEnable": True, "isDebugMode": False, "priority": 1,
                                   "adapterClassName": "Halvern.TaurusXAdsAdapter",
                                   "appIDAndroid": "standin-ads-app", "appIDIos": ""},
        },
        "socialConfig": {
            "isEnable": True,
            "fbConfig": {"appLinkAndroid": "", "appLinkiOS": "", "previewImageAndroid": "",
                         "previewImageiOS": "", "shareLink": ""},
        },
        "richOXConfig": {
            "isEnable": True,
            "debug": False,
            "strategyId": 1,
            "platformId": "",
            "wechatAppId": "",
            "customDeviceID": True,
            "roxH5Config": {"enable": False},
            "roxShareConfig": {"enable": False, "shareUrl": ""},
            "roxSectConfig": {"enable": False},
            "roxChatConfig": {"enable": False, "interval": 10},
        },
    }
