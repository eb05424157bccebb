"""The embedded publisher SDK's block of the SDK configuration (embedsdkConfig).

The SDK runs the attribution SDK itself (enableAF), so the analytics hub leaves its own
attribution block out; afAppKey is the attribution SDK's developer key used then, 22 letters
and digits (the stand-in's value here; a real build puts the publisher's key in this setting).
"""

EMBED_AF_APP_KEY = "STANDINAFKEY0000000001"


def embed_sdk_config(adapter):
    """The block, built with the configuration's common adapter fields."""
    return adapter("EmbedSDKAdapter", enableAF=True, afAppKey=EMBED_AF_APP_KEY)
