#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/package/ApplicationPackage.h"
#include "engine/package/PackageResourceProvider.h"
#include "engine/package/ZipArchive.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "framework/core/OnEvent.h"
#include "framework/data/FileMgr.h"
#include "framework/data/FilePath.h"
#include "framework/data/ProjectPathConfig.h"
#include "framework/data/SaveCipherSettings.h"
#include "framework/data/TableMgr.h"
#include "framework/res/AssetDataTable.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/FrameworkComponents.h"
#include "framework/ui/UIDataTable.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/GameBootHooks.h"
#include "game/boot/GameComponents.h"
#include "game/boot/GameMgr.h"
#include "game/boot/GameScenes.h"
#include "game/boot/GameplayMgr.h"
#include "game/boot/LogoPanel.h"
#include "game/boot/SceneLogicMgr.h"
#include "game/core/EventID.h"
#include "game/core/GameTempDataMgr.h"
#include "game/core/UIID.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TableModule.h"
#include "tests/game/tables/GameTableTest.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {

// A headless world over the package the build made from data/ (scenes, panels, bundles),
// the game's fixture tables found first, the framework's and the game's process-wide state
// fresh, and the boot's outside hooks empty (a test scripts them). Boot() opens the first
// scene, whose loader starts the game. The bus events the boot sends are recorded in order
// with whether the gameplay had started ("OnIsControlChanged started=0").
class BootFixture : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetDataPath(FM_BUILD_PACKAGE);
        Engine::Application::SetStreamingAssetsPath(Engine::ApplicationPackage::StreamingAssetsPathOf(FM_BUILD_PACKAGE));
        Engine::ApplicationPackage::ResetForTest();
        Halvern::FilePath::ResetForTest();
        Halvern::SaveCipherSettings::ResetForTest();
        (void)Halvern::FileMgr::ResetInstance();
        Halvern::FileMgr::S().AddSearchPath(GameFixtureFolder());
        Halvern::TableMgr::ResetInstance();
        (void)Halvern::AssetDataTable::ResetInstance();
        Halvern::ProjectPathConfig::Reset();
        Halvern::UIDataTable::ResetForTest();
        PlayerInfoMgr::ResetForTest();
        GameBootHooks::Reset();
        LogoPanel::SetShowTimeOverride(-1.f);
        GameplayMgr::SetAttributionTimeout(GameplayMgr::kDefaultAttributionTimeoutSeconds);
        GameTempDataMgr::S().SetIsGameLose(false);
        auto archive = Engine::ZipArchive::Open(FM_BUILD_PACKAGE);
        ASSERT_TRUE(archive) << FM_BUILD_PACKAGE;
        Engine::Resources::SetProvider(std::make_shared<Engine::PackageResourceProvider>(std::move(archive)));
        Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
        Engine::RegisterAllEngineComponents(registry);
        Halvern::RegisterFrameworkComponents(registry);
        RegisterGameComponents(registry);
        RegisterScenes();
        for (int id : RecordedEvents()) Halvern::EventSystem::S().Register(id, m_Recorder);
    }
    void TearDown() override {
        if (HasFailure()) {
            // The boot's own account of what went wrong, for the failure report.
            for (const Engine::LogLine& line : Log().Lines()) {
                if (line.kind != Engine::LogKind::kInfo) std::fprintf(stderr, "  log: %s\n", line.text.c_str());
            }
        }
        for (int id : RecordedEvents()) Halvern::EventSystem::S().UnRegister(id, m_Recorder);
        EngineTest::TearDown();
        GameBootHooks::Reset();
        LogoPanel::SetShowTimeOverride(-1.f);
        GameplayMgr::SetAttributionTimeout(GameplayMgr::kDefaultAttributionTimeoutSeconds);
        PlayerInfoMgr::ResetForTest();
        Halvern::UIDataTable::ResetForTest();
        Halvern::ProjectPathConfig::Reset();
        Engine::Resources::SetProvider(nullptr);
        Engine::ApplicationPackage::ResetForTest();
        Halvern::FilePath::ResetForTest();
    }

    // The scenes this world has.
    virtual void RegisterScenes() { GameScenes::RegisterAll(); }

    // The referrer as the boot sees it through its hooks.
    void ScriptReferrer(bool isAnswered, bool isNonOrganic) {
        m_IsReferrerAnswered = isAnswered;
        m_IsNonOrganic = isNonOrganic;
        GameBootHooks& hooks = GameBootHooks::Get();
        hooks.isInstallReferrerInit = [this] { return m_IsReferrerAnswered; };
        hooks.isNonOrganicUser = [this] { return m_IsNonOrganic; };
        hooks.smallPaymentInit = [this] { m_Sequence.push_back("SmallPaymentInit"); };
        hooks.setSmallPaymentActive = [this](bool isActive) { m_Sequence.push_back(isActive ? "LadderOn" : "LadderOff"); };
    }

    // Opens the first scene; its loader starts the game in the frame after.
    void Boot() { ASSERT_TRUE(GameScenes::LoadFirstScene()); }
    // Boots and runs until the home scene's main panel is open.
    bool BootToHome(int maxFrames = 600) {
        Boot();
        if (!WaitForTables()) return false;
        return RunUntil([] { return IsPanelOpen(UIID::MainPanel); }, maxFrames);
    }
    // A stored organic install (no referrer waited for) with scene loads that reach 0.9 in
    // their first frame, booted to its home screen.
    bool BootOrganicToHome() {
        Engine::Preferences::SetString(GameplayMgr::kAttributionPreference, "organic");
        ScriptReferrer(false, false);
        Engine::SceneManager::SetAsyncLoadFrames(1);
        return BootToHome();
    }
    // Runs until the table module is there and lets the worker finish its reading, so the
    // frames that follow do not race the worker's real time.
    bool WaitForTables() {
        if (!RunUntil([] { return GameMgr::Find() && GameMgr::Find()->GetModule<TableModule>(); })) return false;
        return Halvern::TableMgr::S().WaitForWorkers();
    }

    static Halvern::AbstractPanel* FindPanel(UIID id) {
        Halvern::UIMgr* uiMgr = Halvern::UIMgr::Find();
        return uiMgr ? uiMgr->FindPanel(id) : nullptr;
    }
    // Any text under the float-message panel reads this.
    static bool FloatMessageShows(const std::string& message) {
        Halvern::AbstractPanel* panel = Halvern::UIMgr::Find()->FindPanel(Halvern::EngineUI::FloatMessagePanel);
        if (!panel) return false;
        for (const Engine::Text* text : panel->GetGameObject()->GetComponentsInChildren<Engine::Text>(true)) {
            if (text->GetText() == message) return true;
        }
        return false;
    }
    static bool IsPanelOpen(UIID id) {
        const Halvern::AbstractPanel* panel = FindPanel(id);
        return panel != nullptr && panel->hasOpen();
    }
    static GameplayMgr* Gameplay() {
        return Engine::Object::FindObjectOfType<GameplayMgr>();
    }
    static SceneLogicMgr* Flow() { return Engine::Object::FindObjectOfType<SceneLogicMgr>(); }
    static bool IsGameplayStarted() {
        const GameplayMgr* gameplay = Gameplay();
        return gameplay != nullptr && gameplay->isGameplayStarted();
    }
    // The information lines, in order, that start with one of the prefixes.
    std::vector<std::string> InfoLines(const std::vector<std::string>& prefixes) {
        std::vector<std::string> lines;
        for (const Engine::LogLine& line : Log().Lines()) {
            if (line.kind != Engine::LogKind::kInfo) continue;
            for (const std::string& prefix : prefixes) {
                if (line.text.starts_with(prefix)) {
                    lines.push_back(line.text);
                    break;
                }
            }
        }
        return lines;
    }

    // Error and exception lines of the boot, its panels, scenes and the resources they name
    // (the fixture tables' own broken rows are other tests' business).
    // Errors of the boot and the scene flow, and resources the game asked for by a name no
    // bundle holds. A test whose fixture tables send it into a fight leaves the last out: those
    // tables name fight effects and models that only the shipped content has.
    std::vector<std::string> BootErrors(bool countMissingResources = true) {
        std::vector<std::string> errors;
        for (const Engine::LogLine& line : Log().Lines()) {
            if (line.kind == Engine::LogKind::kException) errors.push_back(line.text);
            if (line.kind != Engine::LogKind::kError) continue;
            for (const char* owner : {"GameplayMgr", "SceneLogicMgr", "GameScenes", "Failed to load panel"}) {
                if (line.text.find(owner) != std::string::npos) errors.push_back(line.text);
            }
            if (countMissingResources && line.text.find("Not Find ResCreate For Res:") != std::string::npos) {
                errors.push_back(line.text);
            }
        }
        return errors;
    }

    std::vector<std::string> m_Sequence;  // hook calls and recorded events, in order
    bool m_IsReferrerAnswered = false;
    bool m_IsNonOrganic = false;

private:
    static std::vector<int> RecordedEvents() {
        return {static_cast<int>(EventID::OnIsControlChanged), static_cast<int>(EventID::OnSceneLoaded),
                static_cast<int>(EventID::OnPanelClose), static_cast<int>(EventID::OnLeaveLevelMap)};
    }
    void OnRecorded(int key, const Halvern::EventParam& /*args*/) {
        m_Sequence.push_back(Engine::EnumName(static_cast<EventID>(key)) + " started=" + (IsGameplayStarted() ? "1" : "0"));
    }
    Halvern::OnEvent m_Recorder{this, &BootFixture::OnRecorded};
};

}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
