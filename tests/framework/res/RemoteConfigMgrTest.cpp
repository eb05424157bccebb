/*
 * Drives the remote config chain against a local HTTP server and checks what it requests, writes,
 * stores and reports. A typical test sets the app config and the served files first, then calls
 * StartChecker: frames deliver the downloads while checkIndex is 0, the table workers finish, and
 * stepped game time carries the chain through its closing wait. Files, preferences, fake services
 * and the request list are compared afterwards. The manager, app config, clock and services
 * pointer are process-wide, so the fixture resets them before the next test can see them.
 */
#include "framework/res/RemoteConfigMgr.h"

#include "engine/assets/Resources.h"
#include "engine/base/WallClock.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "framework/core/TimeHelper.h"
#include "framework/data/AppConfig.h"
#include "framework/data/FilePath.h"
#include "framework/data/TDRemoteConfigTable.h"
#include "framework/data/TableMgr.h"
#include "framework/res/IRemoteConfigServices.h"
#include "framework/res/ResUpdateConfig.h"
#include "tests/framework/res/DownloadFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using Halvern::RemoteConfigMgr;

namespace {

constexpr const char* kBundleId = "com.test.blocks";

// Records what the checker asks of the services.
class FakeServices final : public Halvern::IRemoteConfigServices {
public:
    void CheckRemoteConfig() override { ++analyticsChecks; }
    void ReInitAllAdData() override { ++adReInits; }
    // The spaces are deliberate: ServerPath uses the bare id, so requests match only if the id is
    // trimmed before it goes into an address.
    [[nodiscard]] std::string bundleIDAndroid() const override { return std::string(" ") + kBundleId + " "; }
    // Even without ad table metadata, a full run is expected to request ad_config.txt.
    [[nodiscard]] std::optional<Halvern::TDTableMetaData> adConfigTable() const override { return std::nullopt; }
    void OpenMarketDownloadPage(const std::string& appId) override { marketPages.push_back(appId); }

    int analyticsChecks = 0;
    int adReInits = 0;
    std::vector<std::string> marketPages;
};

// Puts the three header lines in front of the rows. Table("ad_wait\t42\n") is a four-line file,
// while Table("") has headers and no rows, which the parsing test expects to be refused.
std::string Table(const std::string& rows) { return "ID\tValue\nstring\tstring\nId\tValue\n" + rows; }

class RemoteConfigMgrTest : public ResTesting::DownloadTest {
protected:
    void SetUp() override {
        DownloadTest::SetUp();
        // Sets test time from the real clock before anything is stored, so StoreLastUpdate and
        // AdvanceForTest count from the same moment.
        Engine::WallClock::SetNowForTest(Engine::WallClock::UtcNowTicks());
        UseAppConfig(true, "");
        Halvern::ResUpdateConfig::CONFIG_WEB_URL = Url("");
        // Addresses are expected as base, slash, bundle id, so a slash left at the end of the base
        // would be doubled. The empty check comes first because back() on an empty string is
        // undefined.
        if (!Halvern::ResUpdateConfig::CONFIG_WEB_URL.empty() && Halvern::ResUpdateConfig::CONFIG_WEB_URL.back() == '/') {
            Halvern::ResUpdateConfig::CONFIG_WEB_URL.pop_back();
        }
        // The services are a member of the fixture and only their address is installed, so
        // TearDown has to take the pointer out again before the fixture dies.
        Halvern::IRemoteConfigServices::Install(&m_Services);
        RemoteConfigMgr::ResetInstance();
        m_Folder = Halvern::FilePath::persistentDataPath4Res() + "config/";
    }
    void TearDown() override {
        // The manager goes before the services pointer is cleared, and the app config and clock
        // are put back last, after the base fixture has shut down.
        RemoteConfigMgr::ResetInstance();
        Halvern::IRemoteConfigServices::Install(nullptr);
        Halvern::ResUpdateConfig::CONFIG_WEB_URL.clear();
        DownloadTest::TearDown();
        Halvern::AppConfig::Reset();
        Engine::WallClock::ResetForTest();
    }
    // Writes both built-in config files and then drops the cached resources and the parsed
    // AppConfig. Without both resets, a second call within one test could still answer with the
    // earlier settings.
    void UseAppConfig(bool isActive, const std::string& version) {
        WriteBuiltIn("Config/ProjectConfig.txt", "{}");
        WriteBuiltIn("Config/AppConfig.txt", std::string("{\"m_IsResUpdateActive\": ") + (isActive ? "true" : "false") +
                                                 ", \"m_ResUpdateVersion\": \"" + version + "\"}");
        Engine::Resources::ClearCache();
        Halvern::AppConfig::Reset();
    }
    static std::string ServerPath(const std::string& file) { return std::string("/") + kBundleId + "/config/" + file; }
    // Only the value of ad_wait varies between calls. Serving a path again replaces its answer,
    // which lets a test change 42 to 43 between two runs.
    void ServeAll(const std::string& remoteValue) {
        Serve(ServerPath("app_config.txt"), Table("app\tAndroid\n"));
        Serve(ServerPath("remote_config.txt"), Table("ad_wait\t" + remoteValue + "\n"));
        Serve(ServerPath("ad_config.txt"), Table("banner\t1\n"));
    }
    static void StoreLastUpdate(std::int64_t secondsAgo) {
        // The moment is stored as text in ticks of 100 ns, ten million to the second: 10801
        // seconds ago is now minus 108,010,000,000 ticks.
        Engine::Preferences::SetString(RemoteConfigMgr::KEY_LAST_UPDATE_TIME,
                                       std::to_string(Engine::WallClock::NowTicks() - secondsAgo * 10'000'000LL));
    }
    // Starts the chain and runs it to its end: downloads, table reading and the 9 s wait.
    bool RunChecker() {
        bool isTold = false;
        RemoteConfigMgr::S().StartChecker([&isTold] { isTold = true; });
        // Six deliveries are more than the three standard files and one extra need. The loop stops
        // as soon as checkIndex leaves 0, the sign that the download step is over.
        for (int i = 0; i < 6 && RemoteConfigMgr::S().checkIndex() == 0; ++i) Deliver();
        // Tables are read on worker threads, so they are waited for before the frames that let the
        // main thread take up the results.
        Halvern::TableMgr::S().WaitForWorkers();
        StepFrames(3);
        EXPECT_FALSE(isTold) << "the chain waits 9 s of game time after the download";
        // Fifteen frames of one second go well past the 9 s wait, with room for timer firings that
        // come a little late.
        StepFrames(15, 1.0f);
        return isTold;
    }
    [[nodiscard]] std::vector<std::string> ConfigRequests() {
        std::vector<std::string> found;
        for (const std::string& path : Requests()) {
            if (path.find("/config/") != std::string::npos) found.push_back(path);
        }
        return found;
    }

    FakeServices m_Services;
    std::string m_Folder;
};

// The files come again only when more than 3 hours have passed since the last full download.
TEST_F(RemoteConfigMgrTest, FilesRefreshAtMostEveryThreeHours) {
    // The limit is 3 × 3600 = 10800 seconds and is exclusive: 10800 keeps the files, 10801 fetches
    // them.
    struct Case {
        const char* label;
        std::int64_t secondsAgo;  // negative: nothing stored
        bool isDownloaded;
    } cases[] = {
        {"first run", -1, true},
        {"exactly 3 hours ago", 10800, false},
        {"3 hours and a second ago", 10801, true},
        {"an hour ago", 3600, false},
    };
    ServeAll("7");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RemoteConfigMgr::ResetInstance();
        // Removes the moment stored by the previous row; a negative secondsAgo then leaves the key
        // absent, as on a first run.
        Engine::Preferences::DeleteKey(RemoteConfigMgr::KEY_LAST_UPDATE_TIME);
        if (c.secondsAgo >= 0) StoreLastUpdate(c.secondsAgo);
        // The server's request list grows over all rows, so each row is judged by the difference:
        // three files or none.
        const std::size_t before = ConfigRequests().size();
        EXPECT_EQ(RemoteConfigMgr::S().CheckNeedUpdateConfigFile(), c.isDownloaded);
        EXPECT_TRUE(RunChecker());
        EXPECT_EQ(ConfigRequests().size() - before, c.isDownloaded ? 3u : 0u);
    }
}

// A clean run writes the files, stores the moment, re-reads the tables and tells the ads
// service; the listener hears once at the end and the analytics service is asked twice.
TEST_F(RemoteConfigMgrTest, ACleanRunReplacesTheFilesAndReReadsTheTables) {
    ServeAll("42");
    // Must come before StartChecker and on the same instance, since ResetInstance would start with
    // a manager that has not been given the extra file.
    RemoteConfigMgr::S().AddExtendConfig("extra.txt");
    // One line is enough for an extra file to be accepted, although the same shape is refused for
    // remote_config.txt in the parsing test.
    Serve(ServerPath("extra.txt"), "ID\tanything");
    ASSERT_TRUE(RunChecker());
    EXPECT_EQ(ReadFile(m_Folder + "remote_config.txt"), Table("ad_wait\t42\n"));
    EXPECT_EQ(ReadFile(m_Folder + "extra.txt"), "ID\tanything");
    // The download queue starts the first task at once and then takes the newest. Queued as app,
    // remote, ad, extra, the files are therefore requested as app, extra, ad, remote.
    EXPECT_EQ(ConfigRequests(), (std::vector<std::string>{ServerPath("app_config.txt"), ServerPath("extra.txt"),
                                                          ServerPath("ad_config.txt"), ServerPath("remote_config.txt")}));
    EXPECT_EQ(Halvern::TDRemoteConfigTable::QueryInt("ad_wait", 0), 42);
    EXPECT_EQ(m_Services.adReInits, 1);
    EXPECT_EQ(m_Services.analyticsChecks, 2);
    const std::string stored = Engine::Preferences::GetString(RemoteConfigMgr::KEY_LAST_UPDATE_TIME);
    // The stored text must be readable by TimeHelper; zero seconds passed is also why the next
    // check finds nothing to update.
    EXPECT_EQ(Halvern::TimeHelper::PassSecond(stored), 0);
    EXPECT_FALSE(RemoteConfigMgr::S().CheckNeedUpdateConfigFile());
}

// A later check in the same run, once 3 hours have passed, fetches the files again rather
// than finding the first run's copies still loaded.
TEST_F(RemoteConfigMgrTest, ALaterCheckInTheSameRunFetchesTheFilesAgain) {
    ServeAll("42");
    ASSERT_TRUE(RunChecker());
    ASSERT_EQ(ConfigRequests().size(), 3u);
    ServeAll("43");
    // One second beyond the limit of 10800. The manager is not reset, so the second run has to
    // start its chain again on the used instance.
    Engine::WallClock::AdvanceForTest(10801);
    ASSERT_TRUE(RunChecker());
    // Requests add up over both runs: three files twice.
    EXPECT_EQ(ConfigRequests().size(), 6u);
    EXPECT_EQ(ReadFile(m_Folder + "remote_config.txt"), Table("ad_wait\t43\n"));
    EXPECT_EQ(Halvern::TDRemoteConfigTable::QueryInt("ad_wait", 0), 43);
    EXPECT_EQ(m_Services.adReInits, 2);
}

// A file that is not a whole table leaves the current one in place; nothing is stored or
// re-read, so the next start tries again.
TEST_F(RemoteConfigMgrTest, AFileThatDoesNotParseKeepsTheCurrentOne) {
    struct Case {
        const char* label;
        std::string served;  // as remote_config.txt
        bool isExtraMissing = false;  // an extra file the server does not have
    } cases[] = {
        {"an error page", "<html>gateway</html>"},
        {"a table of no rows", Table("")},
        {"a table without its header lines", "ID\tValue\n"},
        {"an empty answer", ""},
        {"another file missing on the server", Table("ad_wait\t42\n"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RemoteConfigMgr::ResetInstance();
        Engine::Preferences::DeleteKey(RemoteConfigMgr::KEY_LAST_UPDATE_TIME);
        // The fake services live for the whole test, so the count has to start again for each row.
        m_Services.adReInits = 0;
        // A recognisable old value: 5 can only come from this file, since the server offers 42 or
        // something unreadable.
        WriteFile(m_Folder + "remote_config.txt", Table("ad_wait\t5\n"));
        ServeAll("42");
        // Replaces the good answer ServeAll has just set up, so this has to follow it.
        Serve(ServerPath("remote_config.txt"), c.served);
        if (c.isExtraMissing) RemoteConfigMgr::S().AddExtendConfig("missing.txt");
        EXPECT_TRUE(RunChecker());
        // In the row with the missing extra file, remote_config.txt itself is good, so its old
        // content is not expected to stay.
        if (!c.isExtraMissing) {
            EXPECT_EQ(ReadFile(m_Folder + "remote_config.txt"), Table("ad_wait\t5\n"));
        }
        EXPECT_EQ(ReadFile(m_Folder + "app_config.txt"), Table("app\tAndroid\n")) << "the good files are taken";
        // One bad or missing file is enough to keep the moment from being stored, even though the
        // good files were written.
        EXPECT_FALSE(Engine::Preferences::HasKey(RemoteConfigMgr::KEY_LAST_UPDATE_TIME));
        EXPECT_EQ(m_Services.adReInits, 0);
        EXPECT_TRUE(RemoteConfigMgr::S().CheckNeedUpdateConfigFile());
    }
}

// After the download step the chain waits three firings of a 3 s game-time timer.
TEST_F(RemoteConfigMgrTest, TheChainEndsNineSecondsOfGameTimeAfterTheDownload) {
    ServeAll("42");
    bool isTold = false;
    RemoteConfigMgr::S().StartChecker([&isTold] { isTold = true; });
    for (int i = 0; i < 6 && RemoteConfigMgr::S().checkIndex() == 0; ++i) Deliver();
    // Checked before time is stepped, so the seconds below are counted from the end of the
    // download step.
    ASSERT_EQ(RemoteConfigMgr::S().checkIndex(), 1);
    Halvern::TableMgr::S().WaitForWorkers();
    // Frames of 0.1 s: each firing may come up to a frame late.
    for (int frame = 0; frame < 85; ++frame) Step(0.1f, 0.1f);
    EXPECT_FALSE(isTold) << "8.5 s of game time";
    // 200 frames add 20 s of real time and no game time, so the chain stays at 8.5 s.
    for (int frame = 0; frame < 200; ++frame) Step(0.0f, 0.1f);
    EXPECT_FALSE(isTold) << "real time alone does not count";
    // Ten more frames bring game time to 9.5 s. Three firings that are each up to 0.1 s late end
    // by 9.3 s at the latest.
    for (int frame = 0; frame < 10; ++frame) Step(0.1f, 0.1f);
    EXPECT_TRUE(isTold);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Config Update Finish."));
}

TEST_F(RemoteConfigMgrTest, WithResourceUpdateOffTheListenerHearsAtOnce) {
    UseAppConfig(false, "");
    ServeAll("42");
    bool isTold = false;
    RemoteConfigMgr::S().StartChecker([&isTold] { isTold = true; });
    // The listener is called inside StartChecker, before a single frame has run.
    EXPECT_TRUE(isTold);
    EXPECT_EQ(m_Services.analyticsChecks, 1);
    // Gives a request that was wrongly started the frames to reach the server before the list is
    // checked.
    StepFrames(3);
    EXPECT_TRUE(ConfigRequests().empty());
}

TEST_F(RemoteConfigMgrTest, TheAddressNamesTheVersionOnlyWhenThereIsOne) {
    const std::string base = Halvern::ResUpdateConfig::CONFIG_WEB_URL;
    struct Case {
        const char* version;
        std::string expected;
    } cases[] = {
        {"", base + "/" + kBundleId + "/config/app_config.txt"},
        {" 2.1 ", base + "/" + kBundleId + "/2.1/config/app_config.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        UseAppConfig(true, c.version);
        EXPECT_EQ(RemoteConfigMgr::GetAssetUrl("config/app_config.txt"), c.expected);
    }
}

// Versions compare part by part as whole numbers.
TEST(RemoteConfigVersionTest, VersionsCompareByTheirNumbers) {
    // A missing part counts as zero, so 1.2 equals 1.2.0, and 1.10 beats 1.9 because 10 is more
    // than 9. A version with an empty or non-numeric part ranks below a proper one whatever its
    // other parts say: 1..2 is below 0.1.
    struct Case {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {"1.10", "1.9", 1},     {"1.2.10", "1.2.3", 1}, {"1.2", "1.2.0", 0}, {"2.0", "10.0", -1},
        {"1.0.1", "1.0", 1},    {"1.2", "1.2", 0},      {"", "1.0", -1},     {"1.x", "1.0", -1},
        {"1..2", "0.1", -1},    {" 1.3 ", "1.2", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(RemoteConfigMgr::CompareVersion(c.a, c.b), c.expected);
        // Swapping the arguments must flip the sign, which also tests malformed text on the other
        // side.
        EXPECT_EQ(RemoteConfigMgr::CompareVersion(c.b, c.a), -c.expected);
    }
    // Each part after the first takes two decimal places: 1 + 2/100 + 3/10000 = 1.0203, and 1.9
    // becomes 1.09.
    EXPECT_FLOAT_EQ(RemoteConfigMgr::SafetyParseFloat("1.2.3"), 1.0203f);
    EXPECT_FLOAT_EQ(RemoteConfigMgr::SafetyParseFloat("1.9"), 1.09f);
    // Text without a dot gives zero, not its number.
    EXPECT_FLOAT_EQ(RemoteConfigMgr::SafetyParseFloat("7"), 0.f);
}

TEST_F(RemoteConfigMgrTest, TheAppEntryTellsOfANewerVersionAndWhereToGetIt) {
    Engine::Application::SetVersion("1.9");
    struct Case {
        const char* rows;
        bool hasNew;
        std::vector<std::string> urls;
        std::vector<std::string> pages;
    } cases[] = {
        {"me\tAndroid\nme.version\t1.10\nme.download_android\thttps://get.invalid/me\n", true, {"https://get.invalid/me"}, {}},
        {"me\tAndroid\nme.version\t1.8\n", false, {}, {"me"}},
        {"me\tAndroid\n", false, {}, {"me"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        // Clears the addresses opened by the previous row; version and identifier are set again
        // after it because the reset may take them too.
        Engine::Application::ResetForTest();
        Engine::Application::SetVersion("1.9");
        Engine::Application::SetIdentifier("me");
        m_Services.marketPages.clear();
        // The text is a named local so that both iterators come from one string; two calls of
        // Table would give iterators into different temporaries.
        const Halvern::TableBytes bytes = [&] {
            const std::string text = Table(c.rows);
            return Halvern::TableBytes(text.begin(), text.end());
        }();
        ASSERT_TRUE(Halvern::TDAppConfigTable::Parse(&bytes));
        Halvern::TDAppConfigTable::Reset();
        EXPECT_EQ(RemoteConfigMgr::S().CheckAppHasNewVersion(), c.hasNew);
        // Called whether or not a newer version was found. An entry with a download address opens
        // that address, and one without it goes to the market page of its app id.
        RemoteConfigMgr::OpenAppDownloadUrl(Halvern::TDAppConfigTable::GetConfigHandler("me"));
        // A null entry opens nothing: the lists below hold no more than the call above put there.
        RemoteConfigMgr::OpenAppDownloadUrl(nullptr);
        EXPECT_EQ(Engine::Application::GetOpenedUrls(), c.urls);
        EXPECT_EQ(m_Services.marketPages, c.pages);
    }
    Halvern::TDAppConfigTable::Reset();
    Engine::Application::ResetForTest();
}

}  // namespace
