/*
 * Runs a block's two visual states: the late fade-in of a refill block and the prediction mark on
 * its first child. SetCheckPosition hides the sprite and arms the check, Update fades it in and
 * disarms, and OnDeactivated clears the check so that a reused object does not start armed.
 * Setting the mark also sets combineType, which the board reads to choose the next direction of a
 * line group.
 */
#include "game/board/kit/Block.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/RenderTweens.h"

namespace Tessan::Game::Common {
namespace {

constexpr float kFadeInSeconds = 0.2f;

}  // namespace

void Block::RegisterComponent(Engine::ComponentRegistry& registry) {
    // "type" names the component class in a template, so the block's own type is "blockType".
    registry.Add<Block>().Base<TileEntity>().Field("blockType", &Block::type).Field("combineType", &Block::combineType);
}

void Block::Awake() {
    Engine::GameObject* go = GetGameObject();
    m_AddonRenderer = go->GetChildCount() > 0 ? go->GetChild(0)->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

void Block::OnDeactivated() {
    TileEntity::OnDeactivated();
    m_Renderer = nullptr;
    m_IsCheckingPos = false;
}

void Block::SetCheckPosition(bool check) {
    m_Renderer = GetComponent<Engine::SpriteRenderer>();
    if (Engine::SpriteRenderer* renderer = m_Renderer.Get()) {
        renderer->SetColor({0.f, 0.f, 0.f, 0.f});
        m_IsCheckingPos = check;
    }
    HideCombinePrediction();
}

void Block::Update() {
    if (!m_IsCheckingPos || GetTransform()->GetPosition().y >= 0.f) return;
    // Disarmed before the fade starts; otherwise every later frame below zero would start a new
    // one.
    m_IsCheckingPos = false;
    if (Engine::SpriteRenderer* renderer = m_Renderer.Get()) {
        Engine::RenderTweens::Color(renderer, Engine::Color::White(), kFadeInSeconds);
    }
}

void Block::ShowCombinePrediction(const Engine::Sprite& sprite, BlockCombineType combine) {
    // Set even when there is no child to show the mark.
    combineType = combine;
    if (Engine::SpriteRenderer* addon = m_AddonRenderer.Get()) {
        addon->SetSprite(sprite);
        addon->GetGameObject()->SetActive(true);
    }
}

void Block::HideCombinePrediction() {
    combineType = BlockCombineType::None;
    if (Engine::SpriteRenderer* addon = m_AddonRenderer.Get()) {
        addon->GetGameObject()->SetActive(false);
        addon->ClearSprite();
    }
}

}  // namespace Tessan::Game::Common
