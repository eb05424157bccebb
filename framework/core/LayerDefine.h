#pragma once

namespace Halvern {

// The engine render layers the framework and the game put objects on.
struct LayerDefine {
    static constexpr int LAYER_UI = 5;            // visible panels
    static constexpr int LAYER_FLOOR = 8;         // floor objects
    static constexpr int LAYER_AVATAR_SHOW = 9;   // 3D model shows rendered into UI images
    static constexpr int LAYER_HIDE_UI = 10;      // hidden panels and invisible raycast areas
    static constexpr int LAYER_NPC = 11;          // non-player characters
    static constexpr int LAYER_PLAYER = 12;       // the player
    static constexpr int LAYER_AR = 20;           // augmented-reality content
};

}  // namespace Halvern
