#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/setup/EngineSetup.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "engine/base/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/core/ObjectPool.h"
#include "framework/data/ProjectPathConfig.h"
#include "framework/ui/AbstractAnimPanel.h"
#include "framework/ui/AbstractPage.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/FrameworkUiComponents.h"
#include "framework/ui/PanelInfo.h"
#include "framework/ui/UIDataTable.h"
#include "framework/ui/UIMgr.h"
#include "framework/ui/UIRoot.h"
#include "tests/support/EngineTest.h"

namespace UITest {

// One line per hook any recording panel or page ran, in the order they ran: "Name.Hook".
inline std::vector<std::string>& HookLog() {
    static std::vector<std::string> log;
    return log;
}

inline std::string JoinArgs(const Halvern::EventParam& args) {
    std::string text;
    for (const Engine::Value& v : args) {
        if (!text.empty()) text += ",";
        text += v.ToString();
    }
    return text;
}

// Writes the page hooks every page and panel has to the hook log ("Name.Hook").
template <class Base>
class HookRecorder : public Base {
public:
    [[nodiscard]] std::string Name() const { return this->GetGameObject()->GetName(); }

protected:
    void OnUIInit() override { Write("OnUIInit"); }
    void OnOpen() override { Write("OnOpen"); }
    void OnClose() override { Write("OnClose"); }
    void OnParamUpdate() override { Write("OnParamUpdate"); }
    void OnSortingLayerUpdate() override { Write("OnSortingLayerUpdate"); }
    void OnViewEvent(Halvern::ViewEvent e, const Halvern::EventParam& args) override {
        Write("OnViewEvent(" + Engine::Value(e).ToString() + ")");
        Base::OnViewEvent(e, args);
    }
    void BeforDestroy() override {
        Write("BeforDestroy");
        Base::BeforDestroy();
    }
    void Write(const std::string& hook) const { HookLog().push_back(Name() + "." + hook); }
};

// A panel that records every hook and lets a test script its answers.
class RecordingPanel : public HookRecorder<Halvern::AbstractPanel> {
public:
    // Scripted open hooks by panel name (a panel that opens another inside its open hook).
    using OpenAction = std::function<void(RecordingPanel&, const Halvern::EventParam&)>;
    static std::map<std::string, OpenAction>& OpenActions() {
        static std::map<std::string, OpenAction> actions;
        return actions;
    }

    [[nodiscard]] int sortIndex() const override { return m_OwnSortIndex; }
    void SetBackKeyResult(Halvern::BackKeyCodeResult result) { m_BackKeyResult = result; }
    [[nodiscard]] const Halvern::EventParam& lastArgs() const { return m_LastArgs; }

    static void RegisterComponent(Engine::ComponentRegistry& registry) {
        registry.Add<RecordingPanel>().Base<Halvern::AbstractPanel>().Field("m_OwnSortIndex", &RecordingPanel::m_OwnSortIndex);
    }

protected:
    void OnPanelOpen(const Halvern::EventParam& args) override {
        m_LastArgs = args;
        Write("OnPanelOpen(" + JoinArgs(args) + ")");
        const auto it = OpenActions().find(Name());
        if (it != OpenActions().end()) it->second(*this, args);
    }
    void OnBecomeVisible() override { Write("OnBecomeVisible"); }
    void OnBecomeHide() override { Write("OnBecomeHide"); }
    Halvern::BackKeyCodeResult OnBackKeyDown() override {
        Write("OnBackKeyDown");
        return m_BackKeyResult;
    }

private:
    int m_OwnSortIndex = -1;
    Halvern::BackKeyCodeResult m_BackKeyResult = Halvern::BackKeyCodeResult::NONE;
    Halvern::EventParam m_LastArgs;
};

// An animated panel that records its hooks, the four animation moments included; it
// closes itself when its hide animation has finished, as game panels do.
class RecordingAnimPanel : public HookRecorder<Halvern::AbstractAnimPanel> {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry) {
        registry.Add<RecordingAnimPanel>().Base<Halvern::AbstractAnimPanel>();
    }

protected:
    void OnPanelShowBegin() override { Write("OnPanelShowBegin"); }
    void OnPanelShowComplete() override { Write("OnPanelShowComplete"); }
    void OnPanelHideBegin() override { Write("OnPanelHideBegin"); }
    void OnPanelHideComplete() override {
        Write("OnPanelHideComplete");
        CloseSelfPanel();
    }
    void OnPanelOpen(const Halvern::EventParam& args) override { Write("OnPanelOpen(" + JoinArgs(args) + ")"); }
    void OnBecomeVisible() override { Write("OnBecomeVisible"); }
    void OnBecomeHide() override { Write("OnBecomeHide"); }
};

// A page that records its hooks.
class RecordingPage : public HookRecorder<Halvern::AbstractPage> {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry) {
        registry.Add<RecordingPage>().Base<Halvern::AbstractPage>();
    }
};

inline std::string SourceDataFolder() {
    return (std::filesystem::path(__FILE__).parent_path() / "../../../data").lexically_normal().string();
}

// A headless engine whose built-in resources are a folder of the test holding the shipped
// UI root and project configuration; panel templates are written by the tests under
// "UI/Panels/". The panel registry starts empty with the game's prefixes, built-in mode.
class UIFixture : public Engine::Testing::EngineTest {
protected:
    using PanelInfo = Halvern::UIMgr::PanelInfo;

    void SetUp() override {
        EngineTest::SetUp();
        m_Root = DataFolder() + "/Resources";
        std::filesystem::create_directories(m_Root);
        CopyShipped("Resources/UI/UIRoot.json", "UI/UIRoot.json");
        CopyShipped("Resources/Config/ProjectConfig.txt", "Config/ProjectConfig.txt");
        Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(m_Root));
        Halvern::ProjectPathConfig::Reset();
        Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
        Engine::RegisterAllEngineComponents(registry);
        Halvern::RegisterFrameworkUiComponents(registry);
        registry.Register<RecordingPanel>();
        registry.Register<RecordingPage>();
        registry.Register<RecordingAnimPanel>();
        Halvern::UIDataTable::ResetForTest();
        Halvern::UIMgr::SetGamePanelIDs({});
        Halvern::PanelData::SetPrefixPath("Resources/UI/Panels/{0}");
        Halvern::PageData::SetPrefixPath("Resources/UI/Panels/{0}");
        HookLog().clear();
        RecordingPanel::OpenActions().clear();
    }
    void TearDown() override {
        EngineTest::TearDown();
        HookLog().clear();
        RecordingPanel::OpenActions().clear();
        Halvern::UIDataTable::ResetForTest();
        Halvern::UIMgr::SetGamePanelIDs({});
        Halvern::PanelData::SetPrefixPath({});
        Halvern::PageData::SetPrefixPath({});
        Halvern::ProjectPathConfig::Reset();
        Engine::Resources::SetProvider(nullptr);
    }

    // --- content
    void Write(const std::string& file, const std::string& text) const {
        const std::filesystem::path path = std::filesystem::path(m_Root) / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    void CopyShipped(const std::string& from, const std::string& to) const {
        std::ifstream in(SourceDataFolder() + "/" + from, std::ios::binary);
        ASSERT_TRUE(in) << "shipped file missing: " << from;
        Write(to, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // A recording panel template "UI/Panels/<name>.json" (its object named after the last
    // part of name) with a canvas on its root and
    // extraCanvases more on children; extra is appended to the root's components.
    void WritePanel(const std::string& name, int extraCanvases = 0, const std::string& rootFields = "",
                    const std::string& type = "RecordingPanel") const {
        std::string children;
        for (int i = 0; i < extraCanvases; ++i) {
            if (!children.empty()) children += ",";
            children += R"({ "name": "Part)" + std::to_string(i) +
                        R"(", "rect": {}, "components": [ { "type": "Canvas" }, { "type": "GraphicRaycaster" } ] })";
        }
        Write("UI/Panels/" + name + ".json",
              R"({ "name": ")" + Halvern::UIData::GenerateShortName(name) + R"(", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
                   "components": [ { "type": "Canvas" }, { "type": "GraphicRaycaster" },
                                   { "type": ")" + type + "\"" + rootFields + R"( } ],
                   "children": [ )" + children + " ] }");
    }
    // Registers a built-in panel of the recording class under its own name.
    static void Register(int uiID, const std::string& name, bool singleton = true, int cacheCount = 0) {
        Halvern::UIDataTable::AddPanelData(uiID, &typeid(RecordingPanel), name, singleton, cacheCount);
    }
    void WriteAndRegister(int uiID, const std::string& name, bool singleton = true, int cacheCount = 0) const {
        WritePanel(name);
        Register(uiID, name, singleton, cacheCount);
    }

    // --- the manager
    static Halvern::UIMgr& Mgr() { return *Halvern::UIMgr::S(); }
    static RecordingPanel* Panel(int uiID) { return dynamic_cast<RecordingPanel*>(Mgr().FindPanel(uiID)); }
    static PanelInfo* InfoOf(const Halvern::AbstractPanel* panel) {
        return panel ? Mgr().FindPanelInfoByPanelID(panel->panelID()) : nullptr;
    }
    static PanelInfo* InfoOf(int uiID) { return InfoOf(Mgr().FindPanel(uiID)); }
    // UI ids of the live records, bottom to top.
    static std::vector<int> Stack() {
        std::vector<int> ids;
        for (int i = 0; i < Mgr().activePanelCount(); ++i) ids.push_back(Mgr().GetActivePanelInfo(i)->uiID());
        return ids;
    }
    // The hook log since the last call.
    static std::vector<std::string> TakeLog() {
        std::vector<std::string> log = std::move(HookLog());
        HookLog().clear();
        return log;
    }

    std::string m_Root;
};

}  // namespace UITest
