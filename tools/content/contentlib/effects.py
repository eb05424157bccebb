"""The particle effects the board and the battle play by name, beside the role and element
effects the art script draws: "Effects/Board/<name>" particle descriptors.

Each is a short burst in the art's fx sprites and colours, so a player sees the booster line,
the reshuffle, the coin box breaking and the shields come and go.
"""

# name: (sprite, start colour, end colour, burst, lifetime, speed, size, gravity)
EFFECTS = {
    "HorizontalRemoveLV3": ("fx/slash", "#FFFFFF", "#7FE3FF00", 18, 0.45, 6.0, 0.45, 0),
    "VerticalRemoveLV3": ("fx/slash", "#FFFFFF", "#FFD84A00", 18, 0.45, 6.0, 0.45, 0),
    "Vortex": ("fx/wisp", "#D2B8FF", "#8A57E000", 30, 1.2, 2.0, 0.35, -0.5),
    "CurseExplosion": ("fx/star", "#FFF2A8", "#F6C64000", 24, 0.7, 4.0, 0.3, 4),
    "PhysicalShieldAppear": ("fx/ring", "#F6C640", "#B47E0C00", 10, 0.5, 1.2, 0.6, 0),
    "PhysicalShieldEnd": ("fx/shard", "#F6C640", "#B47E0C00", 14, 0.5, 3.0, 0.25, 5),
    "MagicalShieldAppear": ("fx/ring", "#A9DBFF", "#3C9BF000", 10, 0.5, 1.2, 0.6, 0),
    "MagicalShieldEnd": ("fx/shard", "#A9DBFF", "#3C9BF000", 14, 0.5, 3.0, 0.25, 5),
}


def particles():
    out = {}
    for name, (sprite, start, end, burst, lifetime, speed, size, gravity) in EFFECTS.items():
        out[name] = {
            "duration": 0.3,
            "loop": False,
            "lifetime": lifetime,
            "emissionRate": 0,
            "burst": burst,
            "maxParticles": burst + 2,
            "startSpeed": speed,
            "startSize": size,
            "endSize": round(size / 4, 3),
            "startColor": start,
            "endColor": end,
            "gravity": gravity,
            "sprite": sprite,
        }
    return out
