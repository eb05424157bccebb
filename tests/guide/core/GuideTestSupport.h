#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/platform/Preferences.h"
#include "framework/core/ServiceHooks.h"
#include "framework/data/DataRecord.h"
#include "framework/data/DataRecord_Default.h"
#include "framework/data/TDTableMetaData.h"
#include "guide/core/AbstractGuideCommand.h"
#include "guide/core/GuideMgr.h"
#include "guide/core/ITrigger.h"
#include "guide/core/UINodeFinder.h"
#include "guide/tables/TDGuideStepTable.h"
#include "guide/tables/TDGuideTable.h"
#include "tests/framework/ui/UIFixture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace GuideTest {

// Triggers and commands a test scripts by name: "ScriptTrigger:a" is ready while the switch
// "a" is on; "ScriptCommand:x" writes "start x" / "finish x" / "clean x" to the script log,
// and ends its step when the test calls Finish("x") ("ScriptCommand:x,now" inside its start).
class Script {
public:
    static Script& S() {
        static Script s_Script;
        return s_Script;
    }
    void Reset() {
        m_Switches.clear();
        m_Log.clear();
    }
    // Turns a switch on or off and lets every started trigger of it report.
    void Set(const std::string& name, bool isOn);
    [[nodiscard]] bool IsOn(const std::string& name) const {
        const auto it = m_Switches.find(name);
        return it != m_Switches.end() && it->second;
    }
    // Ends the step of every running command of that name.
    void Finish(const std::string& name);
    std::vector<std::string>& Log() { return m_Log; }
    // The command runs only ("start a", "finish a", "clean a"), taking the whole log.
    std::vector<std::string> TakeRuns() {
        std::vector<std::string> runs;
        for (std::string& line : TakeLog()) {
            if (line.rfind("start ", 0) == 0 || line.rfind("finish ", 0) == 0 || line.rfind("clean ", 0) == 0) {
                runs.push_back(std::move(line));
            }
        }
        return runs;
    }
    std::vector<std::string> TakeLog() {
        std::vector<std::string> log = std::move(m_Log);
        m_Log.clear();
        return log;
    }

    class Trigger;
    class Command;
    std::vector<Trigger*> triggers;
    std::vector<Command*> commands;

private:
    std::map<std::string, bool> m_Switches;
    std::vector<std::string> m_Log;
};

inline std::string Describe(const Halvern::GuideArgs& args);

class Script::Trigger : public Halvern::ITrigger {
public:
    Trigger() { Script::S().triggers.push_back(this); }
    ~Trigger() override { std::erase(Script::S().triggers, this); }
    [[nodiscard]] bool isReady() override { return Script::S().IsOn(m_Name); }
    void SetParam(const Halvern::GuideArgs& args) override {
        m_Name = std::string(Halvern::GuideArg::TextOr(args, 0));
        Script::S().Log().push_back("trigger " + Describe(args));
    }
    void Start(const Listener& listener) override {
        m_Listener = listener;
        if (m_Listener) m_Listener(isReady(), this);
    }
    void Stop() override { m_Listener = nullptr; }
    void Report() {
        if (m_Listener) m_Listener(isReady(), this);
    }
    const std::string& name() const { return m_Name; }

private:
    std::string m_Name;
    Listener m_Listener;
};

class Script::Command : public Halvern::AbstractGuideCommand {
public:
    Command() { Script::S().commands.push_back(this); }
    ~Command() override { std::erase(Script::S().commands, this); }
    void SetParam(const Halvern::GuideArgs& args) override {
        m_Name = std::string(Halvern::GuideArg::TextOr(args, 0));
        m_IsAtOnce = Halvern::GuideArg::TextOr(args, 1) == "now";
        Script::S().Log().push_back("command " + Describe(args));
    }
    void End() { FinishStep(); }
    const std::string& name() const { return m_Name; }

protected:
    void OnStart() override {
        Script::S().Log().push_back("start " + m_Name);
        if (m_IsAtOnce) FinishStep();
    }
    void OnFinish(bool forceClean) override { Script::S().Log().push_back((forceClean ? "clean " : "finish ") + m_Name); }

private:
    std::string m_Name;
    bool m_IsAtOnce = false;
};

inline void Script::Set(const std::string& name, bool isOn) {
    m_Switches[name] = isOn;
    const std::vector<Trigger*> snapshot = triggers;
    for (Trigger* trigger : snapshot) {
        if (std::find(triggers.begin(), triggers.end(), trigger) != triggers.end() && trigger->name() == name) {
            trigger->Report();
        }
    }
}

inline void Script::Finish(const std::string& name) {
    const std::vector<Command*> snapshot = commands;
    for (Command* command : snapshot) {
        if (std::find(commands.begin(), commands.end(), command) == commands.end()) continue;
        if (command->name() == name && command->isRunning()) command->End();
    }
}

// An argument array as text: "none", or its items joined by "," (an object by its text form, an
// empty item as "null").
inline std::string Describe(const Halvern::GuideArgs& args) {
    if (!args) return "none";
    std::string text = "[";
    for (std::size_t i = 0; i < args->size(); ++i) {
        if (i > 0) text += ",";
        const Engine::Value& item = (*args)[i];
        if (item.IsNull()) {
            text += "null";
        } else if (const std::string* s = item.AsString()) {
            text += "'" + *s + "'";
        } else if (const auto finder = Halvern::GuideArg::As<Halvern::UINodeFinder>(args, i)) {
            text += "finder(" + finder->ToString() + ")";
        } else {
            text += "object";
        }
    }
    return text + "]";
}

// A table text: a note line (as many cells as columns), the type line, the column line, then the rows (cells joined
// by tabs, every line ended).
inline std::string TableText(const std::string& types, const std::string& columns, const std::vector<std::string>& rows) {
    // The note line's cells set the column count.
    std::string text = "Test table" + std::string(static_cast<std::size_t>(std::count(types.begin(), types.end(), '\t')), '\t') +
                       "\n" + types + "\n" + columns + "\n";
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

// The UI manager over a test's own templates, a fresh key-value record, the guide tables
// a test writes, the scripted trigger and command classes, and the "Guide" analytics
// recorded ("Start_101").
class GuideFixture : public UITest::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        FreshRecord();
        Script::S().Reset();
        (void)Mgr();  // the framework's classes join the registries with the first manager
        RegisterScriptClasses();
        Halvern::ServiceHooks::SetAnalytics(&m_AnalyticsHook);
        Log().Clear();
    }
    void TearDown() override {
        Halvern::ServiceHooks::SetAnalytics(nullptr);
        UIFixture::TearDown();
        Script::S().Reset();
        Guides("");
        Steps("");
    }

    static void RegisterScriptClasses() {
        if (!Halvern::GuideTriggerFactory::S().Contains("ScriptTrigger")) {
            Halvern::GuideTriggerFactory::S().RegisterCreator("ScriptTrigger",
                                                              [] { return std::make_unique<Script::Trigger>(); });
        }
        if (!Halvern::GuideCommandFactory::S().Contains("ScriptCommand")) {
            Halvern::GuideCommandFactory::S().RegisterCreator("ScriptCommand",
                                                              [] { return std::make_unique<Script::Command>(); });
        }
    }
    // A new key-value record over the current preferences (a restart reads what was saved).
    static void FreshRecord() {
        auto record = std::make_unique<Halvern::DataRecord_Default>();
        record->Init();
        Halvern::DataRecord::SetInstance(std::move(record));
    }
    // The next run of the game: unsaved preferences dropped, the record read again, a new manager.
    void Restart() {
        if (Halvern::GuideMgr* mgr = Halvern::GuideMgr::Live()) Engine::Object::DestroyImmediate(mgr->GetGameObject());
        Engine::Preferences::ReloadForTest();
        FreshRecord();
        Script::S().Log().clear();
        m_Analytics.clear();
        Log().Clear();
    }

    // Rows "Id\tTrigger\tCommonParam\tRequireGuideId\tJumpTrigger".
    static void Guides(const std::string& rows) {
        std::vector<std::string> lines;
        if (!rows.empty()) lines = Split(rows);
        const std::string text = lines.empty() ? std::string()
                                               : TableText("int\tstring\tstring\tint\tstring",
                                                           "Id\tTrigger\tCommonParam\tRequireGuideId\tJumpTrigger", lines);
        const Halvern::TableBytes bytes(text.begin(), text.end());
        Halvern::TDGuideTable::Parse(&bytes);
    }
    // Rows "Id\tGuideID\tTrigger\tCommand\tCommonParam\tRequireStepId\tKeyFrame".
    static void Steps(const std::string& rows) {
        std::vector<std::string> lines;
        if (!rows.empty()) lines = Split(rows);
        const std::string text =
            lines.empty() ? std::string()
                          : TableText("int\tint\tstring\tstring\tstring\tint\tbool",
                                      "Id\tGuideID\tTrigger\tCommand\tCommonParam\tRequireStepId\tKeyFrame", lines);
        const Halvern::TableBytes bytes(text.begin(), text.end());
        Halvern::TDGuideStepTable::Parse(&bytes);
    }
    static std::vector<std::string> Split(const std::string& rows) {
        std::vector<std::string> lines;
        std::string::size_type start = 0;
        while (start <= rows.size()) {
            const auto end = rows.find('\n', start);
            lines.push_back(rows.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return lines;
    }

    static Halvern::GuideMgr& Mgr() { return *Halvern::GuideMgr::S(); }
    static bool IsFinished(int guideID) { return Halvern::GuideMgr::IsGuideFinish(guideID); }
    static int StoredKeyStep(int guideID) {
        return Halvern::DataRecord::S().GetInt(Halvern::GuideMgr::GetLastKeyStepKey(guideID), 0);
    }
    std::vector<std::string> TakeAnalytics() {
        std::vector<std::string> events = std::move(m_Analytics);
        m_Analytics.clear();
        return events;
    }
    // Info lines of the guide's own progress ("#GuideStep Start:101"), in order.
    std::vector<std::string> Progress() {
        std::vector<std::string> lines;
        for (const auto& line : Log().Lines()) {
            if (line.text.rfind("#Guide", 0) == 0) lines.push_back(line.text);
        }
        return lines;
    }

    std::vector<std::string> m_Analytics;  // "name:label" of every event sent, in order
    // Records what reaches the framework's analytics hook.
    struct RecordingAnalytics : Halvern::IAnalyticsHook {
        explicit RecordingAnalytics(std::vector<std::string>& events) : events(events) {}
        void CustomEvent(const std::string& name, const std::string& label) override { events.push_back(name + ":" + label); }
        std::vector<std::string>& events;
    } m_AnalyticsHook{m_Analytics};
};

}  // namespace GuideTest
