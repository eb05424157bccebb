/*
 * Maps hub calls onto GameAnalytics design and progression events. InitWithConfig supplies the
 * settings and then starts the service, while the event methods forward at once and keep no state
 * here.
 */
#include "services/analytics/GameAnalysisAdapter.h"

#include "engine/base/Format.h"
#include "services/standins/GameAnalytics.h"

#include <charconv>

namespace Halvern {

bool GameAnalysisAdapter::InitWithConfig(const SDKConfig& /*config*/, const SDKAdapterConfig& adapterConfig) {
    // Settings already present are kept. They are put in place before Initialize, which runs even
    // when the record is of another type.
    if (!GameAnalytics::SettingsGA()) {
        if (const auto* record = dynamic_cast<const GameAnalysisConfig*>(&adapterConfig)) {
            GameAnalytics::SetSettingsGA(record->setting);
        }
    }
    GameAnalytics::Initialize();
    return true;
}

void GameAnalysisAdapter::CustomEvent(const std::string& eventID, const Engine::Value& label) {
    if (label.Is<float>()) {
        // The label's text read back as the value, as the service takes it.
        const std::string text = label.ToString();
        // Stays 0 when the text does not parse as a number.
        float value = 0.f;
        std::from_chars(text.data(), text.data() + text.size(), value);
        GameAnalytics::NewDesignEvent(eventID, value);
        return;
    }
    const std::string text = label.ToString();
    // Event "shop" with label "open" becomes "shop:open"; an empty label text leaves the bare id,
    // without a trailing colon.
    GameAnalytics::NewDesignEvent(text.empty() ? eventID : Engine::Format("{0}:{1}", eventID, text));
}

void GameAnalysisAdapter::CustomEventDic(const std::string& eventID, const ValueDic* dic) {
    GameAnalytics::NewDesignEventDict(eventID, dic);
}

void GameAnalysisAdapter::LevelBegin(const std::string& levelID) {
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Start, levelID);
}

void GameAnalysisAdapter::LevelComplate(const std::string& levelID) {
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Complete, levelID);
}

void GameAnalysisAdapter::LevelFailed(const std::string& levelID, const std::string& reason) {
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Fail, levelID, reason);
}

}  // namespace Halvern
