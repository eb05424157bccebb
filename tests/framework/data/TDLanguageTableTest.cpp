/*
 * Follows a language table from file or cloud text to the lookups that use it. Local reads go
 * through TableMgr with the metadata chosen for the current language, while a cloud copy is parsed
 * on arrival and replaces the live texts if it is complete. The order of these steps decides which
 * source wins, so several tests change the language, deliver a cloud text and start a read in a
 * set order. OnLanguageTableSwitchFinish is counted to tell when a cloud copy went live. The
 * second fixture adds a scripted HTTP client to cover the requests themselves.
 */
#include "framework/data/TDLanguageTable.h"

#include "framework/core/DateFormatHelper.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/Http.h"
#include "framework/core/I18Mgr.h"
#include "framework/data/AppConfig.h"
#include "framework/data/ProjectPathConfig.h"
#include "tests/framework/data/TableTestSupport.h"

#include <gtest/gtest.h>

namespace Halvern::TableTesting {
namespace {

using Engine::LogKind;

class TDLanguageTableTest : public TableTest {
protected:
    // The default table is read before the listener is registered, so the count starts from zero
    // with texts already in use. The assertions on Hello rely on this table.
    void SetUp() override {
        TableTest::SetUp();
        ASSERT_TRUE(TableReadThreadWork::ReadSync(TDLanguageTable::metaData().onParse, "language"));
        EventSystem::S().Register(EngineEventID::OnLanguageTableSwitchFinish, m_Listener);
        Log().Clear();
    }
    void TearDown() override {
        // The listener is bound to this fixture, so it must leave the bus before the fixture is
        // destroyed.
        EventSystem::S().UnRegister(EngineEventID::OnLanguageTableSwitchFinish, m_Listener);
        TableTest::TearDown();
    }
    void OnSwitchFinish(int, const EventParam&) { ++m_SwitchFinishCount; }

    OnEvent m_Listener{this, &TDLanguageTableTest::OnSwitchFinish};
    int m_SwitchFinishCount = 0;
};

TEST_F(TDLanguageTableTest, TextsAreFoundByKeyAndMissingKeysShowThemselves) {
    struct Case {
        const char* key;
        const char* text;
        bool warns;
    };
    // An empty key, -1 and both spellings of null mean no text: they give an empty string without
    // a warning. An unknown key is returned as its own text, so the gap is visible on screen.
    const Case cases[] = {
        {"hello", "Hello", false},
        {"two_lines", "first\nsecond", false},
        {"", "", false},
        {"-1", "", false},
        {"NULL", "", false},
        {"null", "", false},
        {"no_such_text", "no_such_text", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Log().Clear();
        EXPECT_EQ(TDLanguageTable::Get(c.key), c.text);
        EXPECT_EQ(Log().Count(LogKind::kWarning), c.warns ? 1 : 0);
    }
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "Can't find key no_such_text in TDLanguage"));

    // Starting from stale text and then from a successful lookup shows that TryGet overwrites the
    // value in both outcomes and empties it on failure. Unlike Get, it does not warn.
    std::string value = "stale";
    EXPECT_TRUE(TDLanguageTable::TryGet("hello", value));
    EXPECT_EQ(value, "Hello");
    Log().Clear();
    EXPECT_FALSE(TDLanguageTable::TryGet("no_such_text", value));
    EXPECT_TRUE(value.empty());
    EXPECT_EQ(Log().Count(LogKind::kWarning), 0);
}

TEST_F(TDLanguageTableTest, FormatTextsNeverThrow) {
    // The stored text is {0}: +{1}, so Gold and 5 fill the two places.
    EXPECT_EQ(TDLanguageTable::GetFormat("gain", "Gold", 5), "Gold: +5");
    // An absent key formats the key itself.
    EXPECT_EQ(TDLanguageTable::GetFormat("left {0}", 3), "left 3");
    // A text asking for more arguments than given keeps the item as written, with a warning.
    Log().Clear();
    std::string text;
    EXPECT_NO_THROW(text = TDLanguageTable::GetFormat("broken_format", 2));
    EXPECT_EQ(text, "You have 2 of {1}");
    EXPECT_GE(Log().Count(LogKind::kWarning), 1);
    // For an unbalanced brace just the absence of an exception is required; the resulting text is
    // left open.
    EXPECT_NO_THROW(text = TDLanguageTable::GetFormat("unbalanced {0", 1));
    EXPECT_EQ(TDLanguageTable::GetFormat("", 1), "");
}

TEST_F(TDLanguageTableTest, TheLanguagesOwnFileIsReadWhenItExistsElseTheDefault) {
    struct Case {
        const char* prefix;
        const char* tableName;
        const char* hello;
    };
    const Case cases[] = {
        {"pt", "language_pt", "Olá"},  // its header names other columns: read by position
        {"de", "language", "Hello"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        I18Mgr::S().SetLang(c.prefix);
        // The metadata depends on the language at the time of the call, so SetLang has to come
        // first. pt has a file of its own, while de has none and falls back to the table named
        // language.
        const TDTableMetaData table = TDLanguageTable::GetLanguageMetaData();
        EXPECT_EQ(table.tableName, c.tableName);
        int done = 0;
        Start(TableMgr::S().ReadAll({table}, Halvern::Run<>([&] { ++done; })));
        FinishBatches();
    ASSERT_EQ(done, 1);
        EXPECT_EQ(TDLanguageTable::Get("hello"), c.hello);
        EXPECT_FALSE(TableMgr::S().lastReport().HasFailures());
    }
    EXPECT_EQ(TDLanguageTable::FormatTableName("language", "en"), "language_en");
}

// Once the language table is read, duration texts take their unit words from it instead of
// showing the bare keys.
TEST_F(TDLanguageTableTest, DurationTextsTakeTheirUnitWordsFromTheLanguageTable) {
    // The lookup is shared by the whole process. Clearing it first shows the bare key, giving
    // 59Second; the read below then installs the table's lookup, giving 59sec.
    DateFormatHelper::SetTextLookup(nullptr);
    EXPECT_EQ(DateFormatHelper::FormatRemainTime(59), "59Second");
    I18Mgr::S().SetLang("de");
    int done = 0;
    Start(TableMgr::S().ReadAll({TDLanguageTable::GetLanguageMetaData()}, Halvern::Run<>([&] { ++done; })));
    FinishBatches();
    ASSERT_EQ(done, 1);
    EXPECT_EQ(DateFormatHelper::FormatRemainTime(59), "59sec");
    // Cleared again so that later tests do not get unit words from this one.
    DateFormatHelper::SetTextLookup(nullptr);
}

TEST_F(TDLanguageTableTest, ACloudCopyGoesLiveOnlyWhenItArrivedWhole) {
    struct Case {
        const char* name;
        std::string text;
        const char* logged;
    };
    // Each text fails at a different point: nothing at all, a last line cut 8 bytes short, a
    // missing third header line, a row with one cell instead of two, and a valid header without
    // rows.
    const Case cases[] = {
        {"empty", "", "the text is empty"},
        {"cut in its last line", std::string(kCloudLanguageText.substr(0, kCloudLanguageText.size() - 8)), "stops inside a line"},
        {"cut in its header", "a\tb\nstring\tstring\n", "inside the table's header lines"},
        {"a line without its text", "a\tb\nstring\tstring\nId\tValue\nhello\n", "failed to parse"},
        {"no texts", "a\tb\nstring\tstring\nId\tValue\n", "has no texts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log().Clear();
        TDLanguageTable::OnGetCloudTextSuccess(c.text);
        // Checking two keys after each rejected copy shows that the texts in use stayed whole. The
        // zero count below shows that listeners were not told of a switch.
        EXPECT_EQ(TDLanguageTable::Get("hello"), "Hello");
        EXPECT_EQ(TDLanguageTable::Get("gain"), "{0}: +{1}");
        EXPECT_TRUE(Log().Contains(c.logged));
        EXPECT_EQ(m_SwitchFinishCount, 0);
    }
    TDLanguageTable::OnGetCloudTextSuccess(kCloudLanguageText);
    EXPECT_EQ(TDLanguageTable::Get("hello"), "Hello from the cloud");
    // The cloud copy replaces the table instead of being merged into it: one row is left, so texts
    // such as gain are gone.
    EXPECT_EQ(TDLanguageTable::count(), 1);
    EXPECT_EQ(m_SwitchFinishCount, 1);
}

TEST_F(TDLanguageTableTest, ALocalReadStartedBeforeACloudCopyWentLiveGivesWayToIt) {
    I18Mgr::S().SetLang("pt");
    // What decides is when the metadata was asked for, not when the read starts. This one is taken
    // before the cloud copy arrives, so its read gives way although ReadAll is called afterwards.
    const TDTableMetaData before = TDLanguageTable::GetLanguageMetaData();
    TDLanguageTable::OnGetCloudTextSuccess(kCloudLanguageText);
    int done = 0;
    Start(TableMgr::S().ReadAll({before}, Halvern::Run<>([&] { ++done; })));
    FinishBatches();
    // The completion callback still runs for a read whose result is not used, so waiting code is
    // not left hanging.
    ASSERT_EQ(done, 1);
    EXPECT_EQ(TDLanguageTable::Get("hello"), "Hello from the cloud");

    // A read asked for after the cloud copy (a later language switch) replaces it.
    Start(TableMgr::S().ReadAll({TDLanguageTable::GetLanguageMetaData()}, Halvern::Run<>([&] { ++done; })));
    FinishBatches();
    ASSERT_EQ(done, 2);
    EXPECT_EQ(TDLanguageTable::Get("hello"), "Olá");
}

TEST_F(TDLanguageTableTest, AMissingLanguageFileIsNamedAndKeepsTheTextsInUse) {
    int done = 0;
    // MetaDataFor names the file directly and so avoids the fallback to the default that
    // GetLanguageMetaData makes.
    Start(TableMgr::S().ReadAll({TDLanguageTable::MetaDataFor("language_xx")}, Halvern::Run<>([&] { ++done; })));
    FinishBatches();
    // Completion does not mean success: the callback runs for a missing file too, and the failure
    // has to be looked up in the report.
    ASSERT_EQ(done, 1);
    const TableReadFailure* failure = TableMgr::S().lastReport().Find("language_xx");
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->kind, TableReadFailure::Kind::kFileMissing);
    EXPECT_TRUE(failure->isLiveTableKept);
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Parse table error TDlanguage_xx"));
    EXPECT_EQ(TDLanguageTable::Get("hello"), "Hello");
}

// The cloud-language switch on, the cloud store answering through a scripted client.
class TDLanguageCloudTest : public TDLanguageTableTest {
protected:
    // Built from the cloud address in AppConfig.txt and the application identifier, both set in
    // SetUp; the three have to agree or the scripted answers will not match the requests.
    static constexpr const char* kCloud = "https://cloud.example/t/com.fenmark.game/";

    // The base SetUp runs first because it reads the default table through the original provider.
    // After the provider is swapped, Forget drops the loaded configs so that the next use reads
    // the two files written here.
    void SetUp() override {
        TDLanguageTableTest::SetUp();
        const std::string resources = m_Written.Path() + "/Resources";
        std::filesystem::create_directories(resources + "/Config");
        PlatformTest::WriteFile(resources + "/Config/ProjectConfig.txt", "{}");
        PlatformTest::WriteFile(resources + "/Config/AppConfig.txt",
                                R"({"m_CloudUtl": "https://cloud.example/t", "m_IsCloudLanguage": true})");
        m_SavedProvider = Engine::Resources::GetProvider();
        Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(resources));
        Forget();
        Engine::Application::SetIdentifier("com.fenmark.game");
        Engine::Http::SetClient(m_Http);
        Log().Clear();
    }
    // Forget runs again so that the cloud switch does not carry over to other tests through the
    // loaded configs. The provider is put back before the base fixture is torn down.
    void TearDown() override {
        Engine::Http::SetClient(nullptr);
        Forget();
        Engine::Resources::SetProvider(m_SavedProvider);
        TDLanguageTableTest::TearDown();
    }
    static void Forget() {
        Engine::Resources::ClearCache();
        AppConfig::Reset();
        ProjectPathConfig::Reset();
    }
    // Cuts the base address off by length, which relies on every request starting with kCloud, and
    // leaves the file names in the order they were sent.
    std::vector<std::string> RequestedFiles() const {
        std::vector<std::string> files;
        for (const auto& request : m_Http->GetRequests()) files.push_back(request.url.substr(std::string(kCloud).size()));
        return files;
    }

    // Shared with the HTTP layer, so a test can set answers and read the request list while the
    // client is in use.
    std::shared_ptr<Engine::FakeHttpClient> m_Http = std::make_shared<Engine::FakeHttpClient>();
    std::shared_ptr<Engine::ResourceProvider> m_SavedProvider;
};

TEST_F(TDLanguageCloudTest, TheCurrentLanguagesCloudCopyReplacesTheLocalTexts) {
    // Answers are set before the language changes, so they are ready when the request goes out.
    m_Http->Answer(std::string(kCloud) + "language_pt.txt", 200, std::string(kCloudLanguageText));
    I18Mgr::S().SetLang("pt");
    const TDTableMetaData table = TDLanguageTable::GetLanguageMetaData();
    Start(TableMgr::S().ReadAll({table}, Halvern::Run<>([] {})));
    FinishBatches();
    StepFrames(2);  // the answer arrives on a later frame
    EXPECT_EQ(RequestedFiles(), (std::vector<std::string>{"language_pt.txt"}));
    EXPECT_EQ(TDLanguageTable::Get("hello"), "Hello from the cloud");
    EXPECT_EQ(m_SwitchFinishCount, 1);
}

TEST_F(TDLanguageCloudTest, WithoutACopyForTheLanguageTheDefaultCopyIsAskedForOnce) {
    // A 204 means there is no copy. The first one leads to a request for the default file, and the
    // second ends the search, so exactly two requests are seen and the local texts stay.
    m_Http->Answer(std::string(kCloud) + "language_de.txt", 204, "", "No Content");
    m_Http->Answer(std::string(kCloud) + "language.txt", 204, "", "No Content");
    I18Mgr::S().SetLang("de");
    (void)TDLanguageTable::GetLanguageMetaData();
    StepFrames(4);
    EXPECT_EQ(RequestedFiles(), (std::vector<std::string>{"language_de.txt", "language.txt"}));
    EXPECT_EQ(TDLanguageTable::Get("hello"), "Hello");
}

TEST_F(TDLanguageCloudTest, AnAnswerForTheLanguageBeforeASwitchIsDropped) {
    // The pt answer is scripted to come in after the switch to de. Its text is complete, so the
    // language change is the sole reason for dropping it.
    m_Http->SetScript(std::string(kCloud) + "language_pt.txt", {Engine::FakeHttpClient::Outcome::kAnswer, 200,
                                                                std::string(kCloudLanguageText), "", 3});
    m_Http->Answer(std::string(kCloud) + "language_de.txt", 204, "", "No Content");
    m_Http->Answer(std::string(kCloud) + "language.txt", 204, "", "No Content");
    I18Mgr::S().SetLang("pt");
    (void)TDLanguageTable::GetLanguageMetaData();
    I18Mgr::S().SetLang("de");
    (void)TDLanguageTable::GetLanguageMetaData();
    StepFrames(5);
    EXPECT_EQ(TDLanguageTable::Get("hello"), "Hello");
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "language_pt.txt arrived after the language changed"));
    EXPECT_EQ(m_SwitchFinishCount, 0);
}

}  // namespace
}  // namespace Halvern::TableTesting
