#pragma once

namespace Engine {

// The layers UI objects live on. Graphics on the hidden-UI layer are not drawn
// but still take raycasts (parked panels, invisible touch areas).
struct UILayers {
    static constexpr int kUI = 5;
    static constexpr int kHiddenUI = 10;
};

}  // namespace Engine
