#pragma once

#include "tests/services/sdk/ServicesFixture.h"

#include "framework/core/I18Mgr.h"
#include "services/sdk/FirebaseMgr.h"
#include "services/sdk/GgMgr.h"
#include "services/sdk/TaichiMgr.h"
#include "services/standins/Firebase.h"

#include <string>
#include <vector>

namespace Halvern::Testing {

// The services' world with the analytics hub started over the recording adapters, the UI
// language prefix "id" and launches of the game on later days (the preferences kept).
class MilestonesFixture : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        m_Language = I18Mgr::S().langugePrefix();
        I18Mgr::S().SetLang("id");
        (void)StartedHub(HubConfig());
    }
    void TearDown() override {
        I18Mgr::S().SetLang(m_Language.empty() ? "en" : m_Language);
        ServicesFixture::TearDown();
    }

    // The game closed and started again daysLater (fractions allowed): the managers and the
    // hub are made again, the platform's pending answers are gone, the records are cleared.
    void Relaunch(double daysLater) {
        DestroyManagers();
        Firebase::FirebaseStandin::NewLaunchForTest();
        Engine::WallClock::AdvanceForTest(daysLater * 86400.0);
        AdapterJournal().clear();
        StandinRecorder::Reset();
        Log().Clear();
        (void)StartedHub(HubConfig());
    }
    static void DestroyManagers() {
        for (Engine::Component* c : std::initializer_list<Engine::Component*>{
                 Engine::Object::FindObjectOfType<TaichiMgr>(), Engine::Object::FindObjectOfType<GgMgr>(),
                 Engine::Object::FindObjectOfType<FirebaseMgr>(), Engine::Object::FindObjectOfType<DataAnalysisMgr>()}) {
            if (c) Engine::Object::DestroyImmediate(c->GetGameObject());
        }
    }

    // The built-in threshold strings, in the order each manager takes them.
    static std::vector<std::string> DefaultsOf(const std::vector<std::string>& keys) {
        std::vector<std::string> values;
        for (const std::string& key : keys) {
            for (const auto& [k, v] : FirebaseMgr::RemoteDefaults()) {
                if (k == key) values.push_back(v);
            }
        }
        return values;
    }

    static void SendEcpm(float ecpm) { EventSystem::S().Send(SDKEventID::OnAdECPM, EventParam{Engine::Value(ecpm)}); }

    // What one recording adapter got as plain events ("name, label") and as maps ("name, {k=v}").
    static std::vector<std::string> EventsOf(const std::string& platform, const char* call = "CustomEvent") {
        std::vector<std::string> out;
        const std::string prefix = platform + "." + call + "(";
        for (const std::string& line : AdapterJournal()) {
            if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size(), line.size() - prefix.size() - 1));
        }
        return out;
    }
    // The events logged to the remote-configuration service's analytics.
    static std::vector<std::string> FirebaseEvents() {
        std::vector<std::string> out;
        for (const StandinRecorder::Call& call : StandinRecorder::CallsOf("firebase", "LogEvent")) out.push_back(call.args);
        return out;
    }

    std::string m_Language;
};

}  // namespace Halvern::Testing
