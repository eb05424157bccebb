"""The battle scene ("Scenes/Gaming"): the camera rig, the fight's roots and stand points, the
battle manager with its wave timer, and the board below.

The frame is 16:9 portrait, 19.2 units tall (the cameras' orthographic size 9.6): the fight
takes the top half, the board the bottom half. Heroes stand in a row in element order (Water,
Wood, Holy, Dark, Fire); the monsters' formation hangs around the monster root above them.
"""

BATTLE_EFF_LAYER = 9  # "BattleEff": the flying orbs, drawn by the effect camera only
ELEMENTS = ["Water", "Wood", "Holy", "Dark", "Fire"]
FRIEND_ROW_Y = 1.8
FRIEND_XS = [-3.6, -1.8, 0.0, 1.8, 3.6]
MONSTER_ROOT = [0.3, 5.6]
SCENE_ROOT = [0, 4.8]  # the level's scene model (its background) is centred here


def _camera(name, depth, culling, tag=None):
    node = {"name": name, "transform": {"position": [0, 0, -10]},
            "components": [{"type": "Camera", "orthographicSize": 9.6, "depth": depth, "cullingMask": culling,
                            "backgroundColor": "#1B2236"}]}
    if tag:
        node = {"name": name, "tag": tag, **{k: v for k, v in node.items() if k != "name"}}
    return node


def gaming():
    everything_but_effects = -1 & ~(1 << BATTLE_EFF_LAYER)
    rig = {
        "name": "CameraRig",
        "components": [{"type": "GameCamMgr", "m_Cam": {"ref": "CameraRig/Shaker/Main Camera:Camera"},
                        "m_EffCam": {"ref": "CameraRig/Shaker/Effect Camera:Camera"}}],
        "children": [{
            "name": "Shaker",
            "components": [{"type": "CameraShaker"}],
            "children": [_camera("Main Camera", 0, everything_but_effects, tag="MainCamera"),
                         _camera("Effect Camera", 1, 1 << BATTLE_EFF_LAYER)],
        }],
    }
    friend_pos = [{"name": e, "transform": {"position": [x, FRIEND_ROW_Y]}} for e, x in zip(ELEMENTS, FRIEND_XS)]
    battle = {
        "name": "Battle",
        "components": [{
            "type": "BattleMgr",
            "trsSceneRoot": {"ref": "Battle/SceneRoot:Transform"},
            "lstTrsFriendPos": [{"ref": f"Battle/FriendPos/{e}:Transform"} for e in ELEMENTS],
            "trsFriendRoot": {"ref": "Battle/FriendRoot:Transform"},
            "trsMonsterRoot": {"ref": "Battle/MonsterRoot:Transform"},
            "trsEffectRoot": {"ref": "Battle/EffectRoot:Transform"},
        }],
        "children": [
            {"name": "SceneRoot", "transform": {"position": SCENE_ROOT}},
            {"name": "FriendPos", "children": friend_pos},
            {"name": "FriendRoot"},
            {"name": "MonsterRoot", "transform": {"position": MONSTER_ROOT}},
            {"name": "EffectRoot", "layer": BATTLE_EFF_LAYER},
            {"name": "ProgressCtrller", "components": [{"type": "BattleProgressCtrller"}]},
        ],
    }
    return {
        "name": "Gaming",
        "children": [
            rig,
            battle,
            {"template": "Board/Board", "name": "Board"},
            {"name": "EventSystem", "components": [{"type": "UIEventSystem"}]},
        ],
    }
