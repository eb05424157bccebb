#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "engine/effects/EffectPool.h"
#include "framework/res/ResLoader.h"
#include "game/battle/BattleEffectComponents.h"
#include "game/battle/EffectControl.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace Fenmark::Game::Testing {

// The effect and camera templates of these tests, next to them (BattleFx/...).
inline std::string BattleFxFolder() {
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
}

// A fixture effect's load name through the battle loader.
inline std::string Fx(const std::string& name) { return "Resources/BattleFx/" + name; }

// The headless engine with the fixture effects and the effect control set up on its own
// loader, as the gameplay start does.
class BattleEffectsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(BattleFxFolder()));
        RegisterBattleEffectComponents(Engine::ComponentRegistry::Get());
        m_Loader = Halvern::ResLoader::Allocate("Gameplay");
        Effects().InitEffectControl(m_Loader.get());
    }
    void TearDown() override {
        EngineTest::TearDown();
        Halvern::ResLoader::Recycle2Cache(std::move(m_Loader));
        Engine::Resources::SetProvider(nullptr);
    }

    static EffectControl& Effects() { return *EffectControl::S(); }
    Halvern::ResLoader& Loader() { return *m_Loader; }

    // Frames of game time (the default frame) until `seconds` have passed.
    void RunFor(float seconds) {
        const float dt = Engine::HeadlessDriver::kDefaultDeltaSeconds;
        for (float t = 0.f; t < seconds - 1e-4f; t += dt) Step(dt);
    }

private:
    std::unique_ptr<Halvern::ResLoader> m_Loader;
};

}  // namespace Fenmark::Game::Testing
