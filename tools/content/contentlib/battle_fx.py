"""The battle's effect templates: one per particle effect of the fight (the art's
"Effects/Roles/<name>" and "Effects/Battle/<name>", this script's "Effects/Board/<name>"),
packed in the "battle/effects" bundle under the effect's own name, which is the name the
tables, the roles and the battle play it by.

Each draws its particle descriptor; the power orbs, which fly as bullets, also leave a trail.
"""
import os

from . import effects
from .out import DATA, RES

BUNDLE = os.path.join(DATA, "bundles", "battle", "effects")
# The folders of the art's descriptors, in the order a name is looked for.
ART_FOLDERS = ("Roles", "Battle")


def descriptor_names():
    """(folder, name) of every particle descriptor of the fight, by name."""
    found = {}
    for folder in ART_FOLDERS:
        path = os.path.join(RES, "Effects", folder)
        for file in sorted(os.listdir(path)):
            if file.endswith(".particles.json"):
                found.setdefault(file[: -len(".particles.json")], folder)
    for name in effects.EFFECTS:  # written by this same run
        found.setdefault(name, "Board")
    return sorted((folder, name) for name, folder in found.items())


def is_flying(name):
    return name.endswith("Power")


def template(folder, name):
    components = [
        {"type": "ParticleSystemRenderer", "sortingOrder": 0},
        {"type": "ParticleSystem", "descriptor": f"Effects/{folder}/{name}"},
    ]
    node = {"name": name, "components": components}
    if is_flying(name):
        components.append({"type": "Bullet", "m_TrailRenderer": {"ref": "Trail:TrailRenderer"}})
        node["children"] = [{"name": "Trail", "components": [{"type": "TrailRenderer", "time": 0.1}]}]
    return node


def templates():
    """Bundle file name -> template."""
    return {f"{name}.json": template(folder, name) for folder, name in descriptor_names()}
