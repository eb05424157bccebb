#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Halvern {

class TDAdConfig;

// The ad events of one interface: labels, requests, fills and impressions. It keeps, in
// order, what it was handed while enabled; impressions ("IPU") and the interface's start
// are reported to analytics under the event names of its ad type (interstitial, rewarded
// video, mixed), state labels, fills and requests report nothing further. Owned by its
// interface. Main thread.
class AdEventLogger {
public:
    explicit AdEventLogger(int adType);

    // --- settings
    [[nodiscard]] bool isEnable() const { return m_IsEnable; }
    void SetIsEnable(bool isEnable) { m_IsEnable = isEnable; }
    [[nodiscard]] const std::string& adPlacement() const { return m_AdPlacement; }
    void SetAdPlacement(std::string placement) { m_AdPlacement = std::move(placement); }
    [[nodiscard]] const std::string& adTag() const { return m_AdTag; }
    void SetAdTag(std::string tag) { m_AdTag = std::move(tag); }
    [[nodiscard]] const std::string& adInterface() const { return m_AdInterface; }
    void SetAdInterface(std::string name) { m_AdInterface = std::move(name); }
    [[nodiscard]] int adType() const { return m_AdType; }
    // The analytics names of the ad type ("InterstitialState", "IPU_Interstitial",
    // "Impression_Inter" ...); null for a type that reports nothing.
    [[nodiscard]] const char* stateEventKey() const { return m_StateEventKey; }
    [[nodiscard]] const char* ipuEventKey() const { return m_IPUEventKey; }
    [[nodiscard]] const char* impressionKey() const { return m_ImpressionKey; }

    // --- events
    void Log(std::string_view label);
    void LogRequest(const TDAdConfig* row);
    void LogFill(const TDAdConfig* row);
    // An impression of the row's unit (null: a mixed view opened).
    void LogIPU(const TDAdConfig* row);
    void LogIPUInit();

    // What it was handed, oldest first ("reward", "ipu:reward_high", "request:inter_low").
    [[nodiscard]] const std::vector<std::string>& journal() const { return m_Journal; }

private:
    void Note(std::string entry);

    bool m_IsEnable = true;
    std::string m_AdPlacement;  // the listener's placement id; empty without a listener
    std::string m_AdTag;
    std::string m_AdInterface;
    int m_AdType = 0;
    const char* m_StateEventKey = nullptr;  // by ad type; null for types that report nothing
    const char* m_IPUEventKey = nullptr;
    const char* m_ImpressionKey = nullptr;
    std::vector<std::string> m_Journal;  // bounded: the oldest half goes past kJournalLimit
};

}  // namespace Halvern
