#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/board/kit/BoardEnums.h"
#include "game/board/kit/TileEntity.h"

namespace Engine {
class SpriteRenderer;
}

namespace Tessan::Game::Common {

// A tile that is a block: a colour, a hole, a ball, a stone or a collectable (its type is
// set on the template). Its first child's sprite shows the booster its group would leave.
// A refill block stays invisible while it falls from above the board and fades in once it
// passes below world Y = 0, where the board lies. Owned by its object; main thread only.
class Block : public TileEntity {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    BlockType type = BlockType::Block1;
    BlockCombineType combineType = BlockCombineType::None;  // the booster the mark now shows

    // Makes the sprite fully transparent and, with check, waits for the fall below Y = 0.
    void SetCheckPosition(bool check);
    void ShowCombinePrediction(const Engine::Sprite& sprite, BlockCombineType combine);
    void HideCombinePrediction();
    [[nodiscard]] bool IsCheckingPos() const { return m_IsCheckingPos; }
    [[nodiscard]] Engine::SpriteRenderer* GetAddonRenderer() const { return m_AddonRenderer.Get(); }

    void OnDeactivated() override;

protected:
    void Awake() override;
    void Update() override;

private:
    bool m_IsCheckingPos = false;
    Engine::Ref<Engine::SpriteRenderer> m_Renderer;       // the block's own sprite while it is checked
    Engine::Ref<Engine::SpriteRenderer> m_AddonRenderer;  // the prediction mark on the first child
};

}  // namespace Tessan::Game::Common
