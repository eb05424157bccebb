#pragma once

#include <memory>

#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "game/ui/GameUiComponents.h"
#include "tests/framework/ui/UIFixture.h"
#include "tests/framework/ui/WidgetCanvasFixture.h"

namespace GameUITest {

// A full-screen 1080 x 1920 canvas with the engine's, framework's and game's UI components
// registered and the shipped sprite sets readable, for widgets built from template text.
class GameWidgetFixture : public Halvern::Testing::WidgetCanvasFixture {
protected:
    void SetUp() override {
        WidgetCanvasFixture::SetUp();
        Fenmark::Game::RegisterGameUiComponents(Engine::ComponentRegistry::Get());
        Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(UITest::SourceDataFolder() + "/Resources"));
        Driver().SetScreenSize(1080, 1920);
    }
    void TearDown() override {
        WidgetCanvasFixture::TearDown();
        Engine::Resources::SetProvider(nullptr);
    }
};

}  // namespace GameUITest
