#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/UIDataTable.h"
#include "game/core/UIID.h"
#include "guide/core/GuideArgs.h"
#include "guide/core/UINodeFinder.h"
#include "guide/ui/GuideWordsPanel.h"
#include "guide/ui/MyGuideWordsPanel.h"
#include "guide/ui/SimpleGuideHandPanel.h"
#include "tests/guide/core/GuideUITestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace GuideTest {

// The shipped words, tip and pointing-hand panels over the test's main panel, which is open.
// Open lists are written as the words commands hand them: texts, and "@Name" for a finder
// of the main panel's node Name.
class WordsPanelsFixture : public GuideUIFixture {
protected:
    void SetUp() override {
        GuideUIFixture::SetUp();
        using namespace Fenmark::Game;
        for (const char* name : {"GuideWordsPanel", "MyGuideWordsPanel", "SimpleGuideHandPanel"}) {
            CopyShipped(std::string("bundles/ui/guide_words/") + name + ".json", std::string("UI/Panels/") + name + ".json");
        }
        CopyShipped("Resources/Sprites/guide.sprites.json", "Sprites/guide.sprites.json");
        Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
        GuideWordsPanel::RegisterComponent(registry);
        MyGuideWordsPanel::RegisterComponent(registry);
        SimpleGuideHandPanel::RegisterComponent(registry);
        Halvern::UIDataTable::AddPanelData(UIID::GuideWordsPanel, &typeid(GuideWordsPanel), "GuideWordsPanel", true, 0);
        Halvern::UIDataTable::AddPanelData(UIID::MyGuideWordsPanel, &typeid(MyGuideWordsPanel), "MyGuideWordsPanel", true,
                                           0);
        // Cached, so that a second opening meets the panel its close left.
        Halvern::UIDataTable::AddPanelData(UIID::SimpleGuideHandPanel, &typeid(SimpleGuideHandPanel),
                                           "SimpleGuideHandPanel", true, 1);
        Open(kMainPanel);
        Log().Clear();
    }

    static Halvern::EventParam List(const std::vector<std::string>& entries) {
        Halvern::EventParam list;
        for (const std::string& entry : entries) {
            if (entry.starts_with("@")) {
                auto finder = std::make_shared<Halvern::UINodeFinder>();
                finder->SetParam(Halvern::GuideParams{Engine::Value("MainPanel"), Engine::Value(entry.substr(1))});
                list.push_back(Halvern::GuideArg::Of(finder));
            } else {
                list.emplace_back(entry);
            }
        }
        return list;
    }
    template <class P>
    P* OpenWith(Fenmark::Game::UIID id, const Halvern::EventParam& args) {
        Mgr().OpenPanel(id, args);
        Step();
        return dynamic_cast<P*>(Mgr().FindPanel(id));
    }
};

}  // namespace GuideTest
