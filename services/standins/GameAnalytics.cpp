/*
 * Turns each analytics call into one line of text for StandinRecorder and keeps the settings last
 * given. Calls that reach the SDK go through Send, which records first and may then throw, so a
 * failing call still shows in the record.
 */
#include "services/standins/GameAnalytics.h"

#include "engine/base/Format.h"
#include "services/standins/StandinRecorder.h"

namespace Halvern {

namespace {
constexpr const char* kService = "gameanalytics";

std::optional<GameAnalyticsSettings>& Settings() {
    // Allocated and not deleted, so the reference stays valid even while other statics are being
    // destroyed at exit.
    static auto* s_Settings = new std::optional<GameAnalyticsSettings>();
    return *s_Settings;
}

void Send(std::string_view method, std::string args) {
    StandinRecorder::Record(kService, method, std::move(args));
    StandinRecorder::ThrowIfFailing(kService, method);
}
}  // namespace

const std::optional<GameAnalyticsSettings>& GameAnalytics::SettingsGA() { return Settings(); }

void GameAnalytics::SetSettingsGA(const GameAnalyticsSettings& settings) {
    // Stored before Send, so the settings hold even when Send throws.
    Settings() = settings;
    Send("SetSettingsGA", settings.gameKey + ", " + settings.build);
}

void GameAnalytics::Initialize() { Send("Initialize", {}); }

void GameAnalytics::NewDesignEvent(const std::string& name) { Send("NewDesignEvent", name); }

void GameAnalytics::NewDesignEvent(const std::string& name, float value) {
    Send("NewDesignEvent", Engine::Format("{0}, {1}", name, value));
}

void GameAnalytics::NewDesignEventDict(const std::string& name, const ValueDic* fields) {
    // A null dictionary is allowed and written as "null".
    Send("NewDesignEventDict", name + ", " + (fields ? DicText(*fields) : std::string("null")));
}

void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, const std::string& progression) {
    // The status is written as its number: Complete for "w1" gives "2, w1".
    Send("NewProgressionEvent", Engine::Format("{0}, {1}", static_cast<int>(status), progression));
}

void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, const std::string& progression,
                                        const std::string& reason) {
    Send("NewProgressionEvent", Engine::Format("{0}, {1}, {2}", static_cast<int>(status), progression, reason));
}

void GameAnalytics::ResetForTest() { Settings().reset(); }

}  // namespace Halvern
