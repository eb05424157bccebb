#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Halvern {

class TDAdConfig;

// The ad events of one interface: labels, requests, fills and impressions. It keeps, in
// order, what it was handed while enabled, so the pacing and impression reports can read
// it; state labels, fills and requests report nothing further. Owned by its interface.
// Main thread.
class AdEventLogger {
public:
    explicit AdEventLogger(int adType) : m_AdType(adType) {}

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
    std::vector<std::string> m_Journal;  // bounded: the oldest half goes past kJournalLimit
};

}  // namespace Halvern
