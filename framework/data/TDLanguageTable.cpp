/*
 * Serves the texts of the current language from a local file, and replaces them with a cloud copy
 * when one is enabled and arrives usable. Parsing fills separate contents that go live only on
 * Commit. Two counters settle the races: the generation stops an older local read from replacing a
 * cloud copy, and the serial drops answers requested for an earlier language. A failed request for
 * the language's own cloud file is followed by one for the plain table name.
 */
#include "framework/data/TDLanguageTable.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/StringUtil.h"
#include "framework/core/DateFormatHelper.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Helper.h"
#include "framework/core/I18Mgr.h"
#include "framework/core/Log.h"
#include "framework/data/AppConfig.h"
#include "framework/data/CloudMgr.h"
#include "framework/data/TableHelper.h"
#include "framework/data/TablePreloadGate.h"
#include "framework/data/TxtReader.h"


namespace Halvern {
namespace {

constexpr std::string_view kCloudSuffix = ".txt";

// Main thread: cloud copies put live so far, and the latest cloud request. A local read
// started before a cloud copy went live gives way to it; an answer to an older request
// (the language changed since) is dropped.
int s_CloudGeneration = 0;
int s_CloudRequestSerial = 0;

}  // namespace

// The contents of a local language file, waiting to go live.
class TDLanguageTable::LocalFresh final : public ParsedTable {
public:
    LocalFresh(std::unique_ptr<Contents> contents, std::exception_ptr error, int cloudGeneration)
        : ParsedTable(std::move(error)), m_Contents(std::move(contents)), m_CloudGeneration(cloudGeneration) {}
    // The contents are moved out, so a second call returns false and rowCount gives 0 afterwards.
    bool Commit() override {
        if (!m_Contents) return false;
        return CommitLocal(std::move(m_Contents), HasFailed(), m_CloudGeneration);
    }
    [[nodiscard]] int rowCount() const override { return m_Contents ? static_cast<int>(m_Contents->index.size()) : 0; }

private:
    std::unique_ptr<Contents> m_Contents;
    int m_CloudGeneration;  // -1: no cloud copy can overtake it
};

// --- texts

std::string TDLanguageTable::Get(std::string_view key) {
    // An invalid key gives empty text, while a valid key without a row gives the key itself, which
    // makes a missing text visible on screen.
    if (!Helper::IsConfigStringValid(key)) return {};
    if (const TDLanguage* row = GetData(key)) return row->value();
    return std::string(key);
}

std::string TDLanguageTable::GetFormat(std::string_view key, std::span<const Engine::Value> args) {
    std::string text = Get(key);
    if (text.empty()) return text;
    return Engine::FormatValues(text, args);
}

// Unlike Get, a miss is reported to the caller and leaves `value` empty, not set to the key.
bool TDLanguageTable::TryGet(std::string_view key, std::string& value) {
    if (const TDLanguage* row = Find(key)) {
        value = row->value();
        return true;
    }
    value.clear();
    return false;
}

// --- which file

std::string TDLanguageTable::FormatTableName(std::string_view rawName, std::string_view key) {
    return Engine::Format("{0}_{1}", rawName, key);
}

TDTableMetaData TDLanguageTable::GetLanguageMetaData() {
    // From now on duration texts take their unit words from this table.
    DateFormatHelper::SetTextLookup(&TDLanguageTable::Get);
    std::string name = FormatTableName(kTableName, I18Mgr::S().langugePrefix());
    // The cloud copy is requested whether or not a local file for the language exists; the local
    // choice below only decides what is shown until it arrives.
    if (AppConfig::S().isCloudLanguage()) RequestCloudCopy(name + std::string(kCloudSuffix), false);
    if (TableHelper::TableFileExists(TableHelper::GetTableFilePath(name))) return MetaDataFor(std::move(name));
    return MetaDataFor(std::string(kTableName));
}

TDTableMetaData TDLanguageTable::MetaDataFor(std::string tableName) {
    // Captured now, not when the parse runs. If the value is 2 here and a cloud copy raises it to
    // 3 before the commit, CommitLocal sees the difference and drops the local rows.
    const int generation = s_CloudGeneration;
    DTableOnParse parse([generation](const TableBytes* bytes, std::string_view filePath) {
        return ParseFor(bytes, filePath, generation);
    });
    return TDTableMetaData(std::move(parse), std::move(tableName));
}

// --- parsing

std::unique_ptr<ParsedTable> TDLanguageTable::ParseNew(const TableBytes* bytes, std::string_view filePath) {
    // With -1 the generation check in CommitLocal is skipped.
    return ParseFor(bytes, filePath, -1);
}

std::unique_ptr<ParsedTable> TDLanguageTable::ParseFor(const TableBytes* bytes, std::string_view filePath,
                                                       int cloudGeneration) {
    auto fresh = std::make_unique<Contents>();
    std::exception_ptr error;
    try {
        if (!bytes) {
            throw Engine::NullReferenceException(
                Engine::Format("Table {0}: no data to read (file not found)", filePath));
        }
        ReadRows(*fresh, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), filePath);
        Log::i("Parse Success {0}", Engine::TypeName<TDLanguage>());
    } catch (...) {
        // The exception is carried in the result instead of leaving this function, together with
        // the rows read before it; HasFailed reports it to whoever commits.
        error = std::current_exception();
    }
    return std::make_unique<LocalFresh>(std::move(fresh), std::move(error), cloudGeneration);
}

void TDLanguageTable::ReadRows(Contents& contents, std::string_view text, std::string_view filePath) {
    // Read by position: the text id, then the text; the header's names are not consulted.
    TxtReader reader;
    reader.SetSourceName(std::string(filePath));
    reader.ParseBorrowed(text, 2);
    const int rows = reader.GetRows();
    // The first three lines are not texts: a file of 10 rows reserves 7 and reads rows 3 to 9. The
    // test keeps a shorter file from turning a negative count into a huge size.
    if (rows > 3) contents.rows.reserve(static_cast<std::size_t>(rows - 3));
    for (int r = 3; r < rows; ++r) {
        // Id and text are copied into strings of their own, because the reader only borrows the
        // file's bytes.
        std::string id(reader.GetField(r, 0));
        // The file writes a line break as a backslash followed by n, since a real one would end
        // the row.
        std::string value = Engine::Replace(reader.GetField(r, 1), "\\n", "\n");
        AddRow(contents, TDLanguage(std::move(id), std::move(value)));
    }
}

bool TDLanguageTable::CommitLocal(std::unique_ptr<Contents> fresh, bool hasFailed, int cloudGeneration) {
    if (cloudGeneration >= 0 && cloudGeneration != s_CloudGeneration) {
        Log::i("Language table: a cloud copy went live during the read, it stays");
        return false;
    }
    return Commit(std::move(fresh), hasFailed);
}

// --- cloud copy

void TDLanguageTable::RequestCloudCopy(std::string fileName, bool isFallback) {
    CloudMgr* cloud = CloudMgr::S();
    if (!cloud) return;  // quitting
    // A fallback keeps the serial of the request it stands in for, as it serves the same language.
    // A new request raises it: once 5 is sent, an answer to 4 is dropped.
    const int serial = isFallback ? s_CloudRequestSerial : ++s_CloudRequestSerial;
    // An answer to a request made before the language changed again is not for the texts in use.
    auto isCurrent = [serial, fileName] {
        if (serial == s_CloudRequestSerial) return true;
        Log::w("Cloud language table {0} arrived after the language changed: dropped", fileName);
        return false;
    };
    Halvern::OnGetCloudTextSuccess success([isCurrent](const std::string& text) {
        if (isCurrent()) OnGetCloudTextSuccess(text);
    });
    Halvern::OnGetCloudError error;
    if (isFallback) {
        // The fallback's own error does nothing, which ends the chain after one retry and leaves
        // the texts in use.
        error = Halvern::OnGetCloudError([](const std::string&) {});
    } else {
        error = Halvern::OnGetCloudError([isCurrent](const std::string& message) {
            if (isCurrent()) OnGetCloudError(message);
        });
    }
    cloud->GetCloudTextRes(fileName, std::move(success), std::move(error));
}

// The text is copied into the closure because the view may no longer be valid when the preload
// ends.
void TDLanguageTable::OnGetCloudTextSuccess(std::string_view text) {
    // During the start-up read the copy waits for it: the local file must not replace it.
    TablePreloadGate::RunAfterPreload(kTableName, [copy = std::string(text)] { ApplyCloudText(copy); });
}

void TDLanguageTable::ApplyCloudText(std::string_view text) {
    if (std::string cut = CloudMgr::FindCutText(text); !cut.empty()) {
        Log::w("Cloud language table: {0}; the texts in use stay", cut);
        return;
    }
    const TableBytes bytes(text.begin(), text.end());
    // Parsed with -1, so a newer cloud copy can replace an earlier one whatever the generation is.
    std::unique_ptr<ParsedTable> parsed = ParseFor(&bytes, "cloud:language", -1);
    if (parsed->HasFailed()) {
        Log::e("Cloud language table failed to parse ({0}): the texts in use stay", parsed->errorText());
        return;
    }
    // Checked before Commit, so an empty answer cannot wipe the texts in use.
    if (parsed->rowCount() == 0) {
        Log::w("Cloud language table has no texts: the texts in use stay");
        return;
    }
    if (!parsed->Commit()) return;
    // Raised only after a successful commit, so a rejected copy does not block a local read under
    // way. The event follows last, when listeners can already read the new texts.
    ++s_CloudGeneration;
    EventSystem::S().Send(EngineEventID::OnLanguageTableSwitchFinish);
}

void TDLanguageTable::OnGetCloudError(std::string_view /*message*/) {
    // Asks for the plain table name without a language suffix; passing true keeps a second failure
    // from coming back here.
    RequestCloudCopy(std::string(kTableName) + std::string(kCloudSuffix), true);
}

void TDLanguageTable::DumppAllKey() {
    const RowList& rows = dataList();
    // Logs from the last row to the first.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) Log::i("{0}", it->id());
}

}  // namespace Halvern
