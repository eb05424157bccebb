#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/WorldUIBindPos.h"

namespace Engine {
class Button;
}

namespace Fenmark::Game {

// A coin that pops up over a fixed point of the scene and bobs until it is hidden; its button
// is the caller's to listen to. Returns itself to the world panel's pool. Main thread only.
class WorldUI_PopCoin : public Halvern::WorldUIBindPos {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // Pops in from scale 0, then bobs up and back for ever.
    void Show(int reward);
    // Stops it and returns it to the pool.
    void Hide();

    [[nodiscard]] Engine::Button* btnCoin() const { return m_BtnCoin.Get(); }
    [[nodiscard]] int reward() const { return m_Reward; }
    [[nodiscard]] bool clicked() const { return m_Clicked; }
    void SetClicked(bool clicked) { m_Clicked = clicked; }

protected:
    void OnDisable() override;

private:
    Engine::Ref<Engine::Button> m_BtnCoin;
    bool m_Clicked = false;
    int m_Reward = 0;
};

}  // namespace Fenmark::Game
