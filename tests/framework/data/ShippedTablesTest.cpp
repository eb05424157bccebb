/*
 * Reads the real table files from the source tree and checks that they load without failures and
 * agree with each other. Both tests load through one helper that waits for the batch and turns
 * each reported failure into a test failure. The tables are static, so a language read replaces
 * the one before it, and anything needed later has to be copied out first.
 */
#include "framework/data/TDAppConfigTable.h"
#include "framework/data/TDConstTable.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/data/TDPurchaseTable.h"
#include "framework/data/TDRemoteConfigTable.h"
#include "tests/framework/data/TableTestSupport.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace Halvern::TableTesting {
namespace {

// The framework's own tables as they ship in data/assets/config.
class ShippedTablesTest : public TableTest {
protected:
    std::string TableFolder() const override {
        // Starts from this source file's own location, so the result does not depend on the build
        // folder. lexically_normal() folds the "../" parts by text alone, without touching the
        // disk.
        return (std::filesystem::path(__FILE__).parent_path() / "../../../data/assets").lexically_normal().string();
    }
    void ReadAndExpectClean(const std::vector<TDTableMetaData>& tables) {
        int done = 0;
        // The callback holds a reference to the local done, so it has to run before this function
        // returns; FinishBatches() comes next for that reason.
        Start(TableMgr::S().ReadAll(tables, Halvern::Run<>([&] { ++done; })));
        FinishBatches();
    ASSERT_EQ(done, 1);
        for (const TableReadFailure& failure : TableMgr::S().lastReport().failures) {
            ADD_FAILURE() << failure.filePath << ": " << failure.message;
        }
    }
    // Text id -> the format items ({0}, {1} ...) its text uses.
    static std::map<std::string, std::set<std::string>> FormatItems() {
        // Matches "{0}" and "{0:N2}" but not "{name}", because a digit must follow the brace.
        static const std::regex item(R"(\{\d+[^}]*\})");
        std::map<std::string, std::set<std::string>> items;
        for (const TDLanguage& row : TDLanguageTable::dataList()) {
            // Creates the entry even for a text without items, so comparing two maps also compares
            // their ids.
            std::set<std::string>& set = items[row.id()];
            for (auto it = std::sregex_iterator(row.value().begin(), row.value().end(), item);
                 it != std::sregex_iterator(); ++it) {
                set.insert(it->str());
            }
        }
        return items;
    }
};

TEST_F(ShippedTablesTest, TheFrameworkTablesReadCleanly) {
    ReadAndExpectClean({TDConstTable::metaData(), TDAppConfigTable::metaData(), TDRemoteConfigTable::metaData(),
                        TDPurchaseTable::metaData()});
    EXPECT_GT(TDConstTable::count(), 0);
    EXPECT_NE(TDConstTable::Find("SOUND_DEFAULT_BUTTON"), nullptr);
    EXPECT_GT(TDRemoteConfigTable::count(), 0);
    EXPECT_EQ(TDRemoteConfigTable::QueryString("key_app_state", ""), "online");
    EXPECT_GT(TDPurchaseTable::count(), 0);
    for (const TDPurchase& row : TDPurchaseTable::dataList()) {
        SCOPED_TRACE(row.id());
        EXPECT_FALSE(row.androidKey().empty());
        EXPECT_GT(row.price(), 0);
    }
    TDAppConfigTable::Reset();
    EXPECT_FALSE(TDAppConfigTable::GetConfigHandlerList().empty());
    TDAppConfigTable::Reset();
}

TEST_F(ShippedTablesTest, EveryLanguageHasTheDefaultsTextsWithTheSameFormatItems) {
    ReadAndExpectClean({TDLanguageTable::MetaDataFor("language")});
    // A copy of the default language's items, taken before the loop loads other languages into the
    // same table.
    const std::map<std::string, std::set<std::string>> defaults = FormatItems();
    ASSERT_FALSE(defaults.empty());
    std::vector<std::string> languages;
    for (const auto& entry : std::filesystem::directory_iterator(TableFolder() + "/config")) {
        const std::string name = entry.path().stem().string();
        // The underscore keeps the default "language" table out of the list.
        if (name.starts_with("language_")) languages.push_back(name);
    }
    // With no languages found the loop would pass without checking anything.
    ASSERT_FALSE(languages.empty());
    for (const std::string& language : languages) {
        SCOPED_TRACE(language);
        ReadAndExpectClean({TDLanguageTable::MetaDataFor(language)});
        // Sets ignore order and repeats: "{0} of {1}" matches "{1} / {0}", but a translation that
        // drops {1} fails, as does a missing or extra id.
        EXPECT_EQ(FormatItems(), defaults);
    }
}

}  // namespace
}  // namespace Halvern::TableTesting
