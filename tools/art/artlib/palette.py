"""The element palette: the one place the game's element colours are written down.

Keys are the element suffixes the sprite names use ("chooseFriend_bg_light" is Holy).
`table` is the element's tint as the hero table's colour getter gives it (r, g, b of 255).
"""

ELEMENTS = {
    "water": dict(index=0, title="Water", symbol="drop", base="#3C9BF0", light="#A9DBFF", dark="#1A5DB4",
                  deep="#0B2F66", glow="#7FE3FF", table=(130, 186, 248)),
    "wood": dict(index=1, title="Wood", symbol="leaf", base="#4DBE3C", light="#BDF29A", dark="#237A25",
                 deep="#0F4414", glow="#D8FF7A", table=(137, 243, 109)),
    "light": dict(index=2, title="Holy", symbol="star", base="#F2BE2A", light="#FFF2A8", dark="#B47E0C",
                  deep="#5E4104", glow="#FFFBD6", table=(255, 244, 126)),
    "dark": dict(index=3, title="Dark", symbol="moon", base="#8A57E0", light="#D2B8FF", dark="#532A9E",
                 deep="#240F4D", glow="#FF7BE0", table=(159, 121, 243)),
    "fire": dict(index=4, title="Fire", symbol="flame", base="#EE4B36", light="#FFB48C", dark="#A8200F",
                 deep="#560A04", glow="#FFD84A", table=(243, 85, 77)),
}

ORDER = ["water", "wood", "light", "dark", "fire"]

# The sixth block colour, which no element powers; pink with a heart.
SIXTH = dict(index=5, title="Heart", symbol="heart", base="#EC5FAE", light="#FFC4E6", dark="#A82A74",
             deep="#4F0D33", glow="#FFE0F2")

# Skin, hair-free neutrals and the ink every outline uses.
INK = "#2A2238"
SKINS = ["#FFD9B8", "#F5C39A", "#E2A878", "#C8875A"]
GOLD = "#F6C640"
GOLD_DARK = "#A8740E"
SILVER = "#D9E2EC"
STEEL = "#8C9BB0"
WOOD_BROWN = "#9A6335"
UI_NAVY = "#24304F"
UI_NAVY_DARK = "#141B30"


def element(key):
    return SIXTH if key == "sixth" else ELEMENTS[key]
