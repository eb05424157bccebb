#include "services/ads/AdEventLogger.h"

#include "services/ads/AdDefine.h"
#include "services/ads/TDAdConfigTable.h"

namespace Halvern {

namespace {
constexpr std::size_t kJournalLimit = 256;  // a long run keeps its recent events only
}

void AdEventLogger::Note(std::string entry) {
    if (!m_IsEnable) return;
    if (m_Journal.size() >= kJournalLimit) m_Journal.erase(m_Journal.begin(), m_Journal.begin() + kJournalLimit / 2);
    m_Journal.push_back(std::move(entry));
}

void AdEventLogger::Log(std::string_view label) { Note(std::string(label)); }

void AdEventLogger::LogRequest(const TDAdConfig* row) {
    Note("request:" + std::string(row ? row->id() : std::string_view{}));
}

void AdEventLogger::LogFill(const TDAdConfig* row) { Note("fill:" + std::string(row ? row->id() : std::string_view{})); }

void AdEventLogger::LogIPU(const TDAdConfig* row) { Note("ipu:" + std::string(row ? row->id() : std::string_view{})); }

void AdEventLogger::LogIPUInit() { Note("ipu_init"); }

}  // namespace Halvern
