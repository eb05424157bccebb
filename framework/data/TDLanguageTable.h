#pragma once

#include "engine/base/Value.h"
#include "framework/data/ParsedTable.h"
#include "framework/data/TDTable.h"
#include "framework/data/TDTableMetaData.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Halvern {

// One text of a language table: its id and the text ("\n" written as backslash, n).
class TDLanguage {
public:
    TDLanguage() = default;
    TDLanguage(std::string id, std::string value) : m_Id(std::move(id)), m_Value(std::move(value)) {}

    [[nodiscard]] const std::string& id() const { return m_Id; }
    [[nodiscard]] const std::string& value() const { return m_Value; }

private:
    std::string m_Id;
    std::string m_Value;
};

// The texts shown to the player, by text id, in the current language: the file
// "language_<prefix>" when it exists, else "language"; two columns read by position (id,
// text). A cloud copy of the same table, when switched on, replaces it once it arrives whole.
// Texts are looked up on the main thread; files are parsed on the table worker.
class TDLanguageTable : public TDTable<TDLanguageTable, TDLanguage, std::string> {
public:
    static constexpr std::string_view kTableName = "language";

    // --- texts (main thread)
    // Empty text for a key that stands for "nothing" (empty, "-1", "null" ...); the key
    // itself, with the warning "Can't find key {0} in TDLanguage", for a key not in the table.
    [[nodiscard]] static std::string Get(std::string_view key);
    // Get(key) used as a format text with args; an empty text stays empty. Never throws: a
    // format item that does not fit stays as written (with a warning).
    [[nodiscard]] static std::string GetFormat(std::string_view key, std::span<const Engine::Value> args);
    template <class... A>
    [[nodiscard]] static std::string GetFormat(std::string_view key, const A&... args) {
        const Engine::Value values[] = {Engine::Value(args)..., Engine::Value()};
        return GetFormat(key, std::span<const Engine::Value>(values, sizeof...(A)));
    }
    // True with the text when the key is in the table; false with an empty text (no message).
    static bool TryGet(std::string_view key, std::string& value);

    // --- which file
    // The descriptor of the language table to read now: "language_<prefix>" when that file
    // exists, else "language". With the cloud-language switch on it also asks the cloud
    // store for the same table; a cloud copy that goes live first wins over this read.
    [[nodiscard]] static TDTableMetaData GetLanguageMetaData();
    // A descriptor of the named language file whose read gives way to a cloud copy that went
    // live after this call.
    [[nodiscard]] static TDTableMetaData MetaDataFor(std::string tableName);
    // "{0}_{1}": "language" and "en" give "language_en".
    [[nodiscard]] static std::string FormatTableName(std::string_view rawName, std::string_view key);

    // --- parsing (any thread; touches nothing live)
    [[nodiscard]] static std::unique_ptr<ParsedTable> ParseNew(const TableBytes* bytes, std::string_view filePath);

    // --- cloud copy (main thread)
    // A downloaded table text: put live when it is whole (not empty, every line ended, parsed
    // without a fault, at least one text); otherwise the texts in use stay (logged). Sends
    // EngineEventID::OnLanguageTableSwitchFinish when it went live. A copy that arrives during
    // the start-up read of the tables is applied once that read has finished.
    static void OnGetCloudTextSuccess(std::string_view text);
    // The cloud has no copy for the language: asks once for the default "language.txt".
    static void OnGetCloudError(std::string_view message);

    // Logs every text id, the last row first.
    static void DumppAllKey();

private:
    static std::unique_ptr<ParsedTable> ParseFor(const TableBytes* bytes, std::string_view filePath, int cloudGeneration);
    static void ReadRows(Contents& contents, std::string_view text, std::string_view filePath);
    static void RequestCloudCopy(std::string fileName, bool isFallback);
    static void ApplyCloudText(std::string_view text);
    static bool CommitLocal(std::unique_ptr<Contents> fresh, bool hasFailed, int cloudGeneration);

    class LocalFresh;
};

}  // namespace Halvern
