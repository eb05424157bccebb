"""The battle's effect templates: one per particle effect the art draws for the fight
("Effects/Roles/<name>", "Effects/Battle/<name>"), packed in the "battle/effects" bundle under
the effect's own name, which is the name the tables and the roles play it by.

Each draws its particle descriptor; the power orbs, which fly as bullets, also leave a trail.
"""
import os

from .out import DATA, RES

BUNDLE = os.path.join(DATA, "bundles", "battle", "effects")
# The descriptor folders, in the order a name is looked for.
FOLDERS = ("Roles", "Battle")


def descriptor_names():
    """(folder, name) of every particle descriptor of the fight, by name."""
    found = {}
    for folder in FOLDERS:
        path = os.path.join(RES, "Effects", folder)
        for file in sorted(os.listdir(path)):
            if file.endswith(".particles.json"):
                found.setdefault(file[: -len(".particles.json")], folder)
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
