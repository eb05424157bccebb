/*
 * Checks a data folder by running the game's own table parsers over its files and gathering what
 * is wrong in one ContentProblems. Of derives the folders; Run empties the live tables, indexes
 * the resources, reads the start-up tables, then checks columns, languages, references, cash-out
 * files and the names used in code. Most steps add faults and carry on, so one run reports as much
 * as it can. The live tables, the log and the resource provider are shared by the whole process,
 * so two runs must not overlap, and later steps rely on the rows, languages and index left by
 * earlier ones.
 */
#include "tools/content_check/ContentCheck.h"

#include "cash/setup/CashSetup.h"
#include "cash/tables/TDCashoutTable.h"
#include "cash/tables/TDStrategyTable.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/platform/SafeFile.h"
#include "framework/data/FileMgr.h"
#include "framework/data/TDAppConfigTable.h"
#include "framework/data/TDConstTable.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/data/TDPurchaseTable.h"
#include "framework/data/TDRemoteConfigTable.h"
#include "framework/data/TableReadThreadWork.h"
#include "game/tables/TDAchievementConfigTable.h"
#include "game/tables/TDAchievementMainConfigTable.h"
#include "game/tables/TDAchievementStageConfigTable.h"
#include "game/tables/TDAnimationTable.h"
#include "game/tables/TDBuffIconTable.h"
#include "game/tables/TDBulletTable.h"
#include "game/tables/TDDataDefineConfigTable.h"
#include "game/tables/TDDungeonConfigTable.h"
#include "game/tables/TDEffectConfigTable.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/tables/TDHomelandConfigTable.h"
#include "game/tables/TDLevelConfigTable.h"
#include "game/tables/TDMenuConfigTable.h"
#include "game/tables/TDModelConfigTable.h"
#include "game/tables/TDMonsterConfigTable.h"
#include "game/tables/TDPlayerConfigTable.h"
#include "game/tables/TDPropConfigTable.h"
#include "game/tables/TDPurchaseRewardConfigTable.h"
#include "game/tables/TDSceneBGConfigTable.h"
#include "game/tables/TDSignInConfigTable.h"
#include "game/tables/TDSignInTimesConfigTable.h"
#include "game/tables/TDSkillConfigTable.h"
#include "game/tables/TDStarBoxConfigTable.h"
#include "game/tables/TDStoneFriendConfigTable.h"
#include "game/tables/TDStoneRewardConfigTable.h"
#include "game/tables/TDStoneShopConfigTable.h"
#include "game/tables/TDTaskConfigTable.h"
#include "game/tables/TDTurntableConfigTable.h"
#include "game/tables/TDTurntableTimesConfigTable.h"
#include "game/tables/TableModule.h"
#include "guide/setup/GuideSetup.h"
#include "guide/tables/TDGuideStepTable.h"
#include "guide/tables/TDGuideTable.h"
#include "services/ads/TDAdConfigTable.h"
#include "services/ads/TDAdNativeViewTable.h"
#include "services/ads/TDAdPlacementTable.h"
#include "services/setup/ServicesSetup.h"
#include "services/social/TDSocialAdapterTable.h"
#include "tools/content_check/CodeNames.h"
#include "tools/content_check/ContentContext.h"
#include "tools/content_check/GameTableCheck.h"
#include "tools/content_check/LayerTableCheck.h"
#include "tools/content_check/ResourceIndex.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tools {
namespace {

namespace fs = std::filesystem;
using namespace Fenmark::Game;
using namespace Halvern;

// The tables whose rows name their columns: the reader's columns must be the file's.
template <class... T>
struct TableList {};
using ColumnTables =
    TableList<Halvern::TDConstTable, Halvern::TDAppConfigTable, Halvern::TDRemoteConfigTable, Halvern::TDPurchaseTable,
              TDGuideTable, TDGuideStepTable, TDSocialAdapterTable, TDAdConfigTable, TDAdPlacementTable,
              TDAdNativeViewTable, TDPurchaseRewardConfigTable, TDModelConfigTable, TDLevelConfigTable, TDBulletTable,
              TDMonsterConfigTable, TDFriendConfigTable, TDSkillConfigTable, TDAnimationTable, TDPlayerConfigTable,
              TDSceneBGConfigTable, TDEffectConfigTable, TDSignInConfigTable, TDSignInTimesConfigTable,
              TDTurntableConfigTable, TDTurntableTimesConfigTable, TDTaskConfigTable, TDPropConfigTable,
              TDMenuConfigTable, TDAchievementMainConfigTable, TDAchievementStageConfigTable,
              TDAchievementConfigTable, TDStoneFriendConfigTable, TDStoneRewardConfigTable, TDStoneShopConfigTable,
              TDDungeonConfigTable, TDStarBoxConfigTable, TDDataDefineConfigTable, TDHomelandConfigTable,
              TDBuffIconTable, TDStrategyTable, TDCashoutTable>;

// Fills `out` and tells whether that worked. Every result but kOk becomes false, so callers cannot
// tell an absent file from an unreadable one, and ReadTable reports both as missing.
bool IsRead(const fs::path& path, std::string& out) {
    return Engine::SafeFile::ReadAll(path.string(), out) == Engine::SafeFile::ReadResult::kOk;
}

// Runs `work` and turns every warning, error and exception it logs into a fault at `place`.
void Captured(ContentProblems& problems, const std::string& place, const std::function<void()>& work) {
    // The capture has to exist before the work starts, or early lines would escape it. A C++
    // exception that leaves `work` is not caught here: it passes to the caller, and the lines
    // gathered so far are not reported.
    Engine::LogCapture capture;
    work();
    for (const Engine::LogLine& line : capture.Lines()) {
        // Information lines are dropped; every other kind counts as a fault, warnings included.
        if (line.kind != Engine::LogKind::kInfo) problems.Fault(place, line.text);
    }
}

// What the table reader does with the text as text: a line without its LF is not read, a CR
// is dropped, the first line's cell count is the column count.
void CheckTableText(const std::string& file, const std::string& text, ContentProblems& problems) {
    if (text.empty()) {
        problems.Fault(file, "is empty");
        return;
    }
    // This does not end the check: the unfinished line is reported once here, and the loop below
    // leaves it out.
    if (text.back() != '\n') problems.Fault(file, "the last line has no line end, so the reader drops it");
    if (text.find('\r') != std::string::npos) problems.Fault(file, "holds a carriage return; lines end with LF alone");
    const std::vector<std::string_view> lines = Engine::SplitViews(text, '\n');
    // The text after the last LF counts as a piece, so three complete header lines split into four
    // pieces, the last one empty. A table with headers and no rows therefore passes.
    if (lines.size() < 4) {
        problems.Fault(file, "has fewer than the three header lines");
        return;
    }
    const std::size_t columns = Engine::SplitViews(lines[0], '\t').size();
    // Starts at the second line, since the first sets the count, and stops before the last piece,
    // which is the empty rest after the final LF or the line the reader drops. Index i is line i +
    // 1 in the messages.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::size_t cells = Engine::SplitViews(lines[i], '\t').size();
        if (cells != columns) {
            problems.Fault(file + " line " + std::to_string(i + 1), "has " + std::to_string(cells) + " cells; the first line has " +
                                                                        std::to_string(columns));
        }
        // Rows start at index 3, after the headers. In a table of one column an empty line can
        // split into a single empty cell and pass the count above, so it is tested on its own.
        if (i >= 3 && lines[i].empty()) problems.Fault(file + " line " + std::to_string(i + 1), "is empty");
    }
}

// The file's column names against the reader's.
template <class Table>
void CheckColumns(const std::string& configFolder, ContentProblems& problems) {
    const std::string name(Table::kTableName);
    std::string text;
    if (!IsRead(fs::path(configFolder) / (name + ".txt"), text)) return;  // reported where the table is read
    const std::vector<std::string_view> lines = Engine::SplitViews(text, '\n');
    // The column names stand on the third line. A shorter file has none to compare, and
    // CheckTableText reports its length.
    if (lines.size() < 3) return;
    // The comparison runs both ways: the first loop finds columns of the file that the reader
    // lacks, the second finds the reader's columns that the file lacks. A renamed column therefore
    // gives two faults, one for each name.
    const std::unordered_map<std::string, int> known = Table::Row::GetFieldHeadIndex();
    std::set<std::string> inFile;
    for (std::string_view column : Engine::SplitViews(lines[2], '\t')) {
        inFile.emplace(column);
        if (!known.contains(std::string(column))) {
            problems.Fault(name + ".txt", "column " + std::string(column) + " is not one the reader knows; its cells are skipped");
        }
    }
    for (const auto& [column, field] : known) {
        if (!inFile.contains(column)) problems.Fault(name + ".txt", "column " + column + ", which the reader reads, is missing");
    }
}

// The TableList argument carries no data; it only lets the compiler deduce T. The fold then calls
// CheckColumns once for each table, in the order of the list.
template <class... T>
void CheckAllColumns(TableList<T...>, const std::string& configFolder, ContentProblems& problems) {
    (CheckColumns<T>(configFolder, problems), ...);
}

// Empties every table, so that a file missing now does not leave an earlier check's rows.
template <class... T>
void ClearAll(TableList<T...>) {
    // Parsing zero bytes is how a table is emptied. This runs outside Captured, so whatever the
    // parsers log about empty input is not counted as a fault.
    const Halvern::TableBytes empty;
    (Halvern::TableReadThreadWork::ParseAndCommit(T::metaData(), &empty), ...);
    // The language table is not in ColumnTables, so it needs its own call.
    Halvern::TableReadThreadWork::ParseAndCommit(Halvern::TDLanguageTable::metaData(), &empty);
}

// Reads one table file through its table's own parse and puts it live.
bool ReadTable(const Halvern::TDTableMetaData& table, const std::string& configFolder, ContentProblems& problems) {
    // The result is the parser's own verdict. Faults found in the text do not make it false, so a
    // table with a wrong cell count can still be live for the later checks.
    const std::string file = table.tableName + ".txt";
    std::string text;
    if (!IsRead(fs::path(configFolder) / file, text)) {
        problems.Fault("config/" + file, "is missing; the game reads it at start-up");
        return false;
    }
    CheckTableText("config/" + file, text, problems);
    const Halvern::TableBytes bytes(text.begin(), text.end());
    bool isRead = false;
    // Captured runs the lambda before it returns, so isRead is set by the time it is handed back.
    Captured(problems, "config/" + file, [&] { isRead = Halvern::TableReadThreadWork::ParseAndCommit(table, &bytes); });
    return isRead;
}

// Lists a table's files without their ending: the prefix itself and whatever follows it after an
// underscore. With prefix "language", "language.txt" and "language_x.txt" match, while
// "languages.txt" does not.
std::vector<std::string> ConfigFiles(const std::string& configFolder, std::string_view prefix) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(configFolder, ec)) {
        const std::string file = entry.path().filename().string();
        if (!file.ends_with(".txt")) continue;
        const std::string name = file.substr(0, file.size() - 4);
        if (name == prefix || name.starts_with(std::string(prefix) + "_")) names.push_back(name);
    }
    // Directory order is unspecified; sorting keeps the faults in the same order from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

// The format items of a text: "{0}", "{1:D2}" give {0, 1}.
std::set<std::string> FormatItems(std::string_view text) {
    // Group 1 is the number alone, so "{0:D2}" and "{0}" count as the same item. Being a set, the
    // result also ignores order and repeats: "{1} of {0}, {0}" equals "{0}/{1}".
    static const std::regex kItem(R"(\{(\d+)(:[^}]*)?\})");
    std::set<std::string> items;
    // The regex iterator works on std::string iterators and points into this copy, which must
    // therefore outlive the loop.
    const std::string copy(text);
    for (auto it = std::sregex_iterator(copy.begin(), copy.end(), kItem); it != std::sregex_iterator(); ++it) {
        items.insert((*it)[1].str());
    }
    return items;
}

void CheckLanguages(ContentContext& context, const std::string& configFolder) {
    ContentProblems& problems = context.problems();
    // Every language file is parsed into the same live table, so its rows are copied here before
    // the next read replaces them. A file that fails to read gets no entry. If a key occurs twice,
    // the later row's text is kept.
    std::map<std::string, std::map<std::string, std::string>> texts;  // table -> key -> text
    for (const std::string& name : ConfigFiles(configFolder, Halvern::TDLanguageTable::kTableName)) {
        if (!ReadTable(Halvern::TDLanguageTable::MetaDataFor(name), configFolder, problems)) continue;
        std::map<std::string, std::string>& table = texts[name];
        std::set<std::string> keys;
        for (const Halvern::TDLanguage& row : Halvern::TDLanguageTable::dataList()) {
            table[row.id()] = row.value();
            keys.insert(row.id());
        }
        context.AddLanguage(name, std::move(keys));
    }
    // Must come before at("language") below, which would throw without that entry.
    if (!texts.contains("language")) {
        problems.Fault("config/language.txt", "is missing; it is the texts of a language without a file of its own");
        return;
    }
    if (texts.size() < 2) problems.Fault("config", "no language_<prefix> file: the game offers one language");
    // Every language holds the keys of the others, with the same format items.
    const std::map<std::string, std::string>& base = texts.at("language");
    // Each table is compared with language alone, in both directions; tables that each agree with
    // it also agree with one another. The language table meets itself here too and matches.
    for (const auto& [name, table] : texts) {
        for (const auto& [key, text] : table) {
            const auto other = base.find(key);
            if (other == base.end()) {
                problems.Row(name, key, "Value", "the key is not in language");
            } else if (FormatItems(text) != FormatItems(other->second)) {
                problems.Row(name, key, "Value", "the format items differ from the text in language");
            }
        }
        for (const auto& [key, text] : base) {
            if (!table.contains(key)) problems.Row(name, key, "Value", "the key of language has no text here");
        }
    }
}

// Needs the resource index built and the languages added to the context. With no languages there,
// the loop over template keys would find nothing to report.
void CheckCodeNames(ContentContext& context) {
    for (const CodeNames::Name& key : CodeNames::TextKeys()) {
        context.RequireText({"language", std::string(key.name), ""}, key.name);
    }
    for (const CodeNames::Name& sound : CodeNames::Sounds()) {
        if (!context.resources().HasSound(sound.name)) {
            context.problems().Fault("bundles", "sound " + std::string(sound.name) + ", which " + std::string(sound.reader) +
                                                    " plays, is no clip the bundle index finds");
        }
    }
    // These names come from the indexed files, not from CodeNames, so the fault points at the file
    // that holds the name.
    for (const ResourceIndex::TemplateSound& sound : context.resources().templateSounds()) {
        if (!context.resources().HasSound(sound.name)) {
            context.problems().Fault(sound.file, "sound " + sound.name + " is no clip the bundle index finds");
        }
    }
    for (const CodeNames::Name& effect : CodeNames::Effects()) {
        if (!context.resources().HasEffect(effect.name)) {
            context.problems().Fault("Resources/Effects", "effect " + std::string(effect.name) + ", which " +
                                                              std::string(effect.reader) + " shows, is missing");
        }
    }
    for (const ResourceIndex::TemplateKey& key : context.resources().templateKeys()) {
        // The key is looked up in each language separately, so one missing from two of them gives
        // two faults.
        for (const auto& [table, keys] : context.languages()) {
            if (!keys.contains(key.key)) context.problems().Fault(key.file, "text key " + key.key + " is not in " + table);
        }
    }
}

}  // namespace

// Only joins paths and touches no disk: "data" gives data/assets/config, data/Resources and
// data/bundles. Run tests whether the first two exist.
ContentCheck::Folders ContentCheck::Of(const std::string& dataFolder) {
    const fs::path data(dataFolder);
    return {(data / "assets" / "config").string(), (data / "Resources").string(), (data / "bundles").string()};
}

ContentProblems ContentCheck::Run(const Folders& folders) {
    ContentProblems problems;
    const std::string& configFolder = folders.config;
    // Without these two folders nearly every later step would fail for the same reason, so the run
    // ends with a single fault. The bundles folder is not tested here; it goes to the index as it
    // is.
    for (const std::string& folder : {folders.config, folders.resources}) {
        if (!fs::is_directory(folder)) {
            problems.Fault(folder, "is not a folder");
            return problems;
        }
    }
    // The provider is set for the whole process and Run does not put the former one back.
    Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(folders.resources));
    ClearAll(ColumnTables{});

    ResourceIndex resources;
    resources.Build(folders.resources, folders.bundles, problems);
    ContentContext context(problems, resources);

    // The checker reads the table files from the folder, never from the application package,
    // so the file manager's line about a missing package is no fault of the content.
    {
        // The caught lines are deliberately not read. The braces end this capture before the first
        // Captured call opens its own.
        const Engine::LogCapture quiet;
        (void)Halvern::FileMgr::S();
    }
    // The start-up tables, as the table module lists them with the layers installed.
    InstallGuideLayer();
    InstallServicesLayer();
    InstallCashLayer();
    std::vector<Halvern::TDTableMetaData> preload;
    Captured(problems, "the start-up list", [&] { preload = TableModule::BuildPreloadList(); });
    // The layers add their tables to the list, so a count that is off shows a table lost or added
    // without the constant following.
    if (static_cast<int>(preload.size()) != TableModule::kPreloadTableCount) {
        problems.Fault("the start-up list", "holds " + std::to_string(preload.size()) + " tables, not " +
                                                std::to_string(TableModule::kPreloadTableCount));
    }
    for (const Halvern::TDTableMetaData& table : preload) {
        // The language files are all read below; the one the start-up picks is one of them.
        if (table.tableName.starts_with(Halvern::TDLanguageTable::kTableName)) continue;
        // The cash-out file of the country is read below with every other country's.
        if (table.tableName.starts_with(TDCashoutTable::kTableName)) continue;
        ReadTable(table, configFolder, problems);
    }
    // Reads the files again as text, so it does not depend on whether their rows parsed.
    CheckAllColumns(ColumnTables{}, configFolder, problems);
    CheckLanguages(context, configFolder);

    // Runs once the start-up tables are live and the languages are in the context. The cash-out
    // table is still empty at this point, as ClearAll left it, because its files are read below.
    Captured(problems, "the tables' references", [&] {
        GameTableCheck::Check(context);
        LayerTableCheck::Check(context);
    });
    // Each file replaces the rows of the one before, so CheckCashout has to follow its own read at
    // once. The metadata is made by hand to join the one cash-out parser to each file's name.
    for (const std::string& name : ConfigFiles(configFolder, TDCashoutTable::kTableName)) {
        if (ReadTable(Halvern::TDTableMetaData(Halvern::DTableOnParse(&TDCashoutTable::ParseNew), name), configFolder, problems)) {
            LayerTableCheck::CheckCashout(context, name);
        }
    }
    // ConfigFiles lists just the files that exist, so the loop above would pass over a missing
    // base file in silence.
    if (!fs::exists(fs::path(configFolder) / "cashout.txt")) {
        problems.Fault("config/cashout.txt", "is missing; it is the cash-out table of a country without a file of its own");
    }
    CheckCodeNames(context);
    return problems;
}

}  // namespace Tools
