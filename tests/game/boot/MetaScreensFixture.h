#pragma once

#include "tests/game/boot/BootFixture.h"

#include "engine/backend/headless/HeadlessInput.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "tests/framework/data/TableTestSupport.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "framework/core/OnEvent.h"
#include "game/boot/SceneLevelMapCtrller.h"
#include "game/meta/StaminaMgr.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDDungeonConfigTable.h"
#include "game/tables/TDLevelConfigTable.h"
#include "tests/framework/data/TableTestSupport.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {

// The folder of the meta screens' tables: two chapters (levels 1-3 and 4-5), the story level,
// two dungeons of three difficulties (levels 3011-3013 and 3021-3023).
inline std::string MetaFixtureFolder() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "meta" / "fixtures").string();
}

// The game booted to its home screen over the shipped package, with the meta screens'
// tables found before the game's fixture tables. Events of the map, the guide and the
// entry panel are recorded with their arguments.
class MetaScreensFixture : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        (void)Halvern::FileMgr::ResetInstance();
        Halvern::FileMgr::S().AddSearchPath(MetaFixtureFolder());
        Halvern::FileMgr::S().AddSearchPath(GameFixtureFolder());
        TDLevelConfigTable::ForgetChapterLevels();
        StaminaMgr::ResetForTest();
        Engine::Preferences::SetString(GameplayMgr::kAttributionPreference, "organic");
        ScriptReferrer(false, false);
        Engine::SceneManager::SetAsyncLoadFrames(1);
        ASSERT_TRUE(BootToHome());
        StepFrames(20);
        for (EventID id : Watched()) Halvern::EventSystem::S().Register(id, m_Watch);
        m_Events.clear();
    }
    void TearDown() override {
        for (EventID id : Watched()) Halvern::EventSystem::S().UnRegister(id, m_Watch);
        StaminaMgr::ResetForTest();
        BootFixture::TearDown();
        TDLevelConfigTable::ForgetChapterLevels();
    }

    static GameData& Data() { return *PlayerInfoMgr::data(); }
    // Progress as the battle leaves it: the current level and the stars of passed levels.
    static void SetProgress(int currentLevel, const std::vector<std::pair<int, int>>& stars = {}) {
        Data().currentLevel = currentLevel;
        for (const auto& [level, count] : stars) Data().SetLevelStar(level, count);
    }
    bool RunUntilIdle() {
        return RunUntil([] { return !Flow()->isLoading() && FindPanel(UIID::LoadingPanel) == nullptr; }, 900);
    }
    bool GoTo(SceneEnum scene, const Halvern::EventParam& args = {}) {
        Flow()->ChangeScene(scene, false, args);
        return RunUntilIdle();
    }
    static SceneLevelMapCtrller* Map() { return Engine::Object::FindObjectOfType<SceneLevelMapCtrller>(); }
    Engine::HeadlessInput& Input() {
        if (!m_Input) m_Input = std::make_unique<Engine::HeadlessInput>(Driver());
        return *m_Input;
    }
    // The full name of an image's sprite ("" without one).
    static std::string SpriteOf(const Engine::Image* image) {
        const Engine::Sprite* sprite = image ? image->GetSprite() : nullptr;
        return sprite ? sprite->GetFullName() : std::string();
    }
    // Waits out show and hide animations.
    void Settle() { StepFrames(30, 0.05f); }

    // --- tables and texts put in place by a test
    static std::string ReadText(const std::string& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    template <class Table>
    static void ParseTable(const std::string& text) {
        const Halvern::TableBytes bytes = Halvern::TableTesting::Bytes(text);
        ASSERT_TRUE(Table::Parse(&bytes));
    }
    // The save tests' table folder (items with every kind of route).
    static std::string SaveTableFolder() {
        return (std::filesystem::path(__FILE__).parent_path().parent_path() / "save" / "fixtures" / "config").string();
    }

    // --- a panel's parts by path from the scene root ("StarBoxPanel/Box/Tips"), shown or not
    static Engine::GameObject* Part(const std::string& path) {
        const std::size_t slash = path.find('/');
        Engine::GameObject* root = Engine::GameObject::Find(path.substr(0, slash));
        if (root == nullptr || slash == std::string::npos) return root;
        Engine::Transform* node = root->GetTransform()->Find(path.substr(slash + 1));
        return node ? node->GetGameObject() : nullptr;
    }
    static bool Shown(const std::string& path) {
        Engine::GameObject* go = Part(path);
        return go != nullptr && go->IsActiveInHierarchy();
    }
    static std::string TextAt(const std::string& path) {
        Engine::GameObject* go = Part(path);
        const Engine::Text* text = go ? go->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }

    // --- recorded events: "OnChapterChoose 2", "OnLeaveLevelMap"
    static std::vector<EventID> Watched() {
        return {EventID::OnChapterChoose,     EventID::OnChapterCloseBegin, EventID::OnChapterCloseEnd,
                EventID::OnLeaveChapterMap,   EventID::OnLeaveLevelMap,     EventID::OnChapterBtnFounded,
                EventID::OnLevelBtnFounded,   EventID::OnChapterSelected,   EventID::OnEnterDungeon,
                EventID::OnRefreshMenuButton, EventID::OnClickDungeonItem};
    }
    void OnWatched(int key, const Halvern::EventParam& args) {
        std::string text = Engine::EnumName(static_cast<EventID>(key));
        for (const Engine::Value& v : args) text += " " + (v.AsObject() ? std::string("<transform>") : v.ToString());
        m_Events.push_back(text);
    }
    [[nodiscard]] int CountOf(const std::string& event) const {
        return static_cast<int>(std::count(m_Events.begin(), m_Events.end(), event));
    }

    std::vector<std::string> m_Events;
    std::unique_ptr<Engine::HeadlessInput> m_Input;

private:
    Halvern::OnEvent m_Watch{this, &MetaScreensFixture::OnWatched};
};

}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
