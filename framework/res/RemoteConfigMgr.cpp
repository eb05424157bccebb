/*
 * Runs the refresh of the configuration files as a chain of steps. StartChecker starts it, and
 * FinishStep moves m_CheckIndex on and calls the next entry of m_CheckFuns; a step must lead to
 * FinishStep itself, directly or from a callback, or the chain stops and the listener is never
 * told. The download step gathers the results of its files in m_IsDownloadRemoteSuccess, which
 * decides whether the time is stored and the tables are read again. The version helpers stand
 * apart from the chain.
 */
#include "framework/res/RemoteConfigMgr.h"

#include "engine/base/StringUtil.h"
#include "engine/base/WallClock.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "framework/core/Log.h"
#include "framework/core/TimeHelper.h"
#include "framework/core/Timer.h"
#include "framework/data/AppConfig.h"
#include "framework/data/FilePath.h"
#include "framework/data/ParsedTable.h"
#include "framework/data/TDRemoteConfigTable.h"
#include "framework/data/TableMgr.h"
#include "framework/res/HotUpdateRes.h"
#include "framework/res/IRemoteConfigServices.h"
#include "framework/res/ResLoader.h"
#include "framework/res/ResMgr.h"
#include "framework/res/ResUpdateConfig.h"

#include <charconv>
#include <optional>

namespace Halvern {

namespace {

constexpr std::array<std::string_view, 3> kConfigFiles = {"app_config.txt", "remote_config.txt", "ad_config.txt"};

// The table a configuration file holds, when it is one the game reads.
std::optional<TDTableMetaData> TableOfFile(std::string_view fileName) {
    if (fileName == "app_config.txt") return TDAppConfigTable::metaData();
    if (fileName == "remote_config.txt") return TDRemoteConfigTable::metaData();
    if (fileName == "ad_config.txt") {
        // Without an installed service this falls through to nullopt, and ConfigFileValidChecker
        // then tests the ad file by its first two bytes alone.
        if (IRemoteConfigServices* services = IRemoteConfigServices::Installed()) return services->adConfigTable();
    }
    return std::nullopt;
}

// The dot-separated parts as numbers; nullopt when a part is empty or not a number.
std::optional<std::vector<long long>> VersionParts(std::string_view text) {
    text = Engine::Trim(text);
    if (text.empty()) return std::nullopt;
    std::vector<long long> parts;
    while (true) {
        const std::size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        long long value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Comparing end with the end of the part rejects trailing characters, as in "2b"; the
        // other tests reject an empty part ("1..2" or "1."), a number too big for long long, and a
        // negative one.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0) return std::nullopt;
        parts.push_back(value);
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    return parts;
}

}  // namespace

RemoteConfigMgr::~RemoteConfigMgr() {
    // The wait's callback points at this checker: it must not fire after it.
    if (m_WaitTimerId >= 0) {
        if (Timer::TimeItem* item = Timer::TimeItem::GetTimeItemByID(m_WaitTimerId)) item->Cancel();
    }
    if (m_ResLoader) ResLoader::Recycle2Cache(std::move(m_ResLoader));
}

void RemoteConfigMgr::Init() {
    // Keeps a second start, or a direct call of DownloadRemoteConfigFile, from replacing a loader
    // that is already in use.
    if (m_HasInit) return;
    m_HasInit = true;
    m_ResLoader = ResLoader::Allocate("RemoteConfig");
    m_CheckFuns = {&RemoteConfigMgr::UpdateConfigFile, &RemoteConfigMgr::UpdateRemoteAdConfig};
}

void RemoteConfigMgr::StartChecker(Run<> listener) {
    Init();
    m_Listener = std::move(listener);
    if (AppConfig::S().isResUpdateActive()) {
        // FinishStep adds one before it looks up a step, so -1 makes it begin with entry 0.
        m_CheckIndex = -1;
        FinishStep();
    } else {
        // The member is emptied before the call, so a listener that calls StartChecker again can
        // store a new listener without it being wiped afterwards.
        Run<> told = std::move(m_Listener);
        m_Listener = nullptr;
        if (told) told();
    }
    AskAnalytics();
}

void RemoteConfigMgr::AddExtendConfig(const std::string& name) {
    if (!m_ExtendConfigs) m_ExtendConfigs = std::make_unique<std::vector<std::string>>();
    m_ExtendConfigs->push_back(name);
}

void RemoteConfigMgr::FinishStep() {
    ++m_CheckIndex;
    // With two steps, indexes 0 and 1 run a step and return; index 2 falls through to the end of
    // the chain.
    if (m_CheckIndex >= 0 && m_CheckIndex < static_cast<int>(m_CheckFuns.size())) {
        (this->*m_CheckFuns[static_cast<std::size_t>(m_CheckIndex)])();
        return;
    }
    // The files are let go once the chain is over, so that a later check in the same run
    // fetches them again instead of finding them loaded.
    if (m_ResLoader) m_ResLoader->ReleaseAllRes();
    Run<> told = std::move(m_Listener);
    m_Listener = nullptr;
    if (told) told();
    LOG_I("Config Update Finish.");
    AskAnalytics();
}

bool RemoteConfigMgr::CheckNeedUpdateConfigFile() const {
    const std::string stored = Engine::Preferences::GetString(KEY_LAST_UPDATE_TIME);
    // The comparison is strict: after exactly 10800 seconds the files still count as fresh, after
    // 10801 they do not.
    return stored.empty() || TimeHelper::PassSecond(stored) > kUpdateIntervalSeconds;
}

void RemoteConfigMgr::UpdateConfigFile() {
    if (CheckNeedUpdateConfigFile()) {
        DownloadRemoteConfigFile();
    } else {
        FinishStep();
    }
}

void RemoteConfigMgr::DownloadRemoteConfigFile() {
    // This method can be called without StartChecker, so the loader may not exist yet. Its end
    // still goes through FinishStep: on a fresh object m_CheckIndex goes from 0 to 1, and the wait
    // step follows.
    Init();
    std::vector<std::string> files(kConfigFiles.begin(), kConfigFiles.end());
    if (m_ExtendConfigs) files.insert(files.end(), m_ExtendConfigs->begin(), m_ExtendConfigs->end());
    for (const std::string& file : files) {
        // The same name serves to queue the resource and to look it up again, so that its path,
        // address and check are set before LoadAsync starts below.
        const std::string resName = std::string(HotUpdateRes::PREFIX_KEY) + file;
        m_ResLoader->Add2Load(resName, ResListener(this, &RemoteConfigMgr::OnConfigFileDownloadResult));
        auto* res = ResMgr::S()->GetRes<HotUpdateRes>(resName);
        if (!res) continue;
        // The check captures the file name by value because it can run after this loop, when the
        // loop's string no longer exists.
        res->SetUpdateInfo(FilePath::persistentDataPath4Res() + m_RelativePath + file, GetAssetUrl(m_RelativePath + file),
                           1000, [file](std::span<const std::uint8_t> bytes) { return ConfigFileValidChecker(file, bytes); });
    }
    // Must be reset before the load starts: a single failed file turns it false, and nothing turns
    // it back within the same download.
    m_IsDownloadRemoteSuccess = true;
    m_ResLoader->LoadAsync(Run<>(this, &RemoteConfigMgr::OnConfigDownloadFinish));
}

std::string RemoteConfigMgr::GetAssetUrl(const std::string& path) {
    IRemoteConfigServices* services = IRemoteConfigServices::Installed();
    const std::string bundleId(Engine::Trim(services ? services->bundleIDAndroid() : std::string()));
    const std::string version(Engine::Trim(AppConfig::S().resUpdateVersion()));
    std::string url = ResUpdateConfig::CONFIG_WEB_URL + "/" + bundleId + "/";
    // An empty version leaves out its slash as well, so "config/app_config.txt" directly follows
    // the bundle id's slash.
    if (!version.empty()) url += version + "/";
    return url + path;
}

bool RemoteConfigMgr::ConfigFileValidChecker(const std::string& fileName, std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 2 || bytes[0] != 'I' || bytes[1] != 'D') return false;
    const std::optional<TDTableMetaData> table = TableOfFile(fileName);
    // Extra names have no table here, so the "ID" start is all that is asked of them.
    if (!table) return true;
    // Parse into fresh contents that nothing reads: a file cut short or garbled past its
    // first line would otherwise replace a good one.
    const TableBytes copy(bytes.begin(), bytes.end());
    const std::unique_ptr<ParsedTable> parsed = table->onParse(&copy, fileName);
    if (!parsed || parsed->HasFailed() || parsed->rowCount() == 0) {
        LOG_W("Config file {0} does not parse, the current one stays: {1}", fileName,
              !parsed ? std::string("no parser") : parsed->HasFailed() ? parsed->errorText() : std::string("no rows"));
        return false;
    }
    return true;
}

void RemoteConfigMgr::OnConfigFileDownloadResult(bool result, IRes* res) {
    const std::string name = res ? res->name() : std::string();
    if (result) {
        LOG_I("Update Config Success:{0}", name);
    } else {
        m_IsDownloadRemoteSuccess = false;
        LOG_W("Update Config Error:{0}", name);
    }
}

void RemoteConfigMgr::OnConfigDownloadFinish() {
    // After a failure the stored time stays as it was, so the next check is not held back by this
    // attempt.
    if (m_IsDownloadRemoteSuccess) {
        Engine::Preferences::SetString(KEY_LAST_UPDATE_TIME, std::to_string(Engine::WallClock::NowTicks()));
        Engine::Preferences::Save();
        std::vector<TDTableMetaData> tables{TDRemoteConfigTable::metaData()};
        IRemoteConfigServices* services = IRemoteConfigServices::Installed();
        if (services) {
            if (std::optional<TDTableMetaData> ads = services->adConfigTable()) tables.push_back(*ads);
        }
        if (ResMgr* mgr = ResMgr::S()) {
            // The service is looked up again in the callback instead of being captured, as the
            // installed one may have changed by the time the tables are read.
            mgr->StartCoroutine(TableMgr::S().ReadAll(std::move(tables), Run<>([] {
                if (IRemoteConfigServices* current = IRemoteConfigServices::Installed()) current->ReInitAllAdData();
            })));
        }
    }
    // Reached after success and failure alike, and without waiting for the table reading to end.
    FinishStep();
}

void RemoteConfigMgr::UpdateRemoteAdConfig() {
    Timer* timer = Timer::S();
    if (!timer) {
        FinishStep();
        return;
    }
    m_WaitTimerId = timer->Post2Scale(Run<int>([this](int tick) {
        // The timer ticks three times, 3.0 seconds apart; ticks 1 and 2 are ignored, and the third
        // ends the step after 9 seconds.
        if (tick < 3) return;
        // Cleared before the chain goes on, so the destructor does not look up a timer that has
        // done its work.
        m_WaitTimerId = -1;
        FinishStep();
    }), 3.0f, 3);
}

void RemoteConfigMgr::AskAnalytics() {
    if (IRemoteConfigServices* services = IRemoteConfigServices::Installed()) services->CheckRemoteConfig();
}

bool RemoteConfigMgr::CheckAppHasNewVersion() const {
    const TDAppConfigTable::ConfigHandler* entry = TDAppConfigTable::GetConfigHandler(Engine::Application::GetIdentifier());
    if (!entry) return false;
    const std::string version = entry->version();
    if (version.empty()) return false;
    // A listed version that is not a number sequence sorts lowest, so it never counts as newer.
    return CompareVersion(version, Engine::Application::GetVersion()) > 0;
}

int RemoteConfigMgr::CompareVersion(std::string_view a, std::string_view b) {
    const auto left = VersionParts(a);
    const auto right = VersionParts(b);
    // Two texts that are both not versions compare as equal.
    if (!left || !right) return left ? 1 : (right ? -1 : 0);
    const std::size_t count = std::max(left->size(), right->size());
    for (std::size_t i = 0; i < count; ++i) {
        // For "1.2" against "1.2.1", count is 3 and the third round compares 0 with 1, giving -1.
        const long long x = i < left->size() ? (*left)[i] : 0;
        const long long y = i < right->size() ? (*right)[i] : 0;
        if (x != y) return x > y ? 1 : -1;
    }
    return 0;
}

float RemoteConfigMgr::SafetyParseFloat(std::string_view value) {
    const auto parts = VersionParts(value);
    if (!parts || parts->size() < 2) return 0.f;
    std::string text = std::to_string((*parts)[0]) + ".";
    // Each later part gets one "0" in front: 1.2.3 builds "1.0203". Because 1.10 builds "1.010"
    // and 1.1 builds "1.01", different versions can give the same number.
    for (std::size_t i = 1; i < parts->size(); ++i) text += "0" + std::to_string((*parts)[i]);
    float number = 0.f;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

void RemoteConfigMgr::OpenAppDownloadUrl(const TDAppConfigTable::ConfigHandler* entry) {
    if (!entry) return;
    const std::string url = entry->download_url();
    if (!url.empty()) {
        Engine::Application::OpenURL(url);
        return;
    }
    // Without an installed service, an entry that has no address opens nothing.
    if (IRemoteConfigServices* services = IRemoteConfigServices::Installed()) {
        services->OpenMarketDownloadPage(entry->identifier());
    }
}

}  // namespace Halvern
