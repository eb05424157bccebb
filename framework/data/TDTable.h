#pragma once

#include "engine/base/Format.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Time.h"
#include "framework/core/Log.h"
#include "framework/data/DataStreamReader.h"
#include "framework/data/ParsedTable.h"
#include "framework/data/TDTableMetaData.h"
#include "framework/data/TableHelper.h"
#include "framework/data/TableReadThreadWork.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Halvern {

// Hashing for text keys that also finds a key by std::string_view, without a copy.
struct TableKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    std::size_t operator()(int key) const { return std::hash<int>{}(key); }
};

// The static side of every config table: the descriptor, the key map and the row list, the
// parse and the look-ups. A table class names its table and, when its key is not the row's
// id(), how to take the key:
//
//   class TDPropConfigTable : public TDTable<TDPropConfigTable, TDPropConfig, int> {
//   public:
//       static constexpr std::string_view kTableName = "PropConfig";
//   };
//   const TDPropConfig* row = TDPropConfigTable::GetData(101);
//
// Optional members of the table class, found at compile time:
//   static TKey KeyOf(const TRow& row);           the key (default: row.id())
//   static constexpr bool kHasDerivedData = true;  calls row.Reset() after each row is added
//   static void OnTableReplaced();                 after new contents went live (rebuild caches)
//
// Threads: ParseNew reads a file into fresh contents on any thread and touches nothing live;
// everything else is main thread only, and new contents go live there in one step (Commit).
// Rows handed out by GetData and dataList stay valid for the rest of the frame in which their
// table was replaced; keep them no longer than the frame.
template <class TTable, class TRow, class TKey>
class TDTable {
public:
    using Row = TRow;
    using Key = TKey;
    // How a key is passed to GetData: text keys as views.
    using KeyArg = std::conditional_t<std::is_same_v<TKey, std::string>, std::string_view, TKey>;

    // The table's rows and the index of each key into them.
    struct Contents {
        std::vector<TRow> rows;  // file order, first row of each key only
        // The key map's nodes come from one arena that goes with the contents: a table of
        // many rows is filled without an allocation per row.
        std::pmr::monotonic_buffer_resource arena;
        std::pmr::unordered_map<TKey, std::size_t, TableKeyHash, std::equal_to<>> index{&arena};
    };

    // --- descriptor
    [[nodiscard]] static const TDTableMetaData& metaData() {
        static const TDTableMetaData s_MetaData(DTableOnParse(&TTable::ParseNew), std::string(TTable::kTableName));
        return s_MetaData;
    }

    // --- look-ups (main thread)
    [[nodiscard]] static int count() { return static_cast<int>(Live()->index.size()); }
    // The rows in file order; the table's own list, not a copy.
    [[nodiscard]] static const std::vector<TRow>& dataList() { return Live()->rows; }
    // The row of that key; nullptr and the warning "Can't find key {0} in <row class>" when absent.
    [[nodiscard]] static const TRow* GetData(KeyArg key) {
        if (const TRow* row = Find(key)) return row;
        Log::w("Can't find key {0} in {1}", key, Engine::TypeName<TRow>());
        return nullptr;
    }
    // The row of that key, or nullptr without a message.
    [[nodiscard]] static const TRow* Find(KeyArg key) {
        const Contents& live = *Live();
        auto it = live.index.find(key);
        return it == live.index.end() ? nullptr : &live.rows[it->second];
    }

    // --- parsing
    // Reads the bytes (null: the file was not found) into fresh contents without touching
    // the live table. Any thread. A fault stops the parse at its row: the rows read before
    // it are kept and the fault is the result's error().
    [[nodiscard]] static std::unique_ptr<ParsedTable> ParseNew(const TableBytes* bytes, std::string_view filePath) {
        auto fresh = std::make_unique<Contents>();
        std::exception_ptr error;
        try {
            DataStreamReader reader(DataStreamReader::Borrowed{bytes}, filePath);
            const int rowCount = reader.GetRowCount();
            const std::vector<int> fieldIndex = reader.GetFieldIndex(TRow::GetFieldHeadIndex());
            fresh->rows.reserve(static_cast<std::size_t>(rowCount));
            fresh->index.reserve(static_cast<std::size_t>(rowCount));
            for (int r = 0; r < rowCount; ++r) {
                // Read in place: the row goes straight into the list and leaves it again
                // when its key is taken.
                TRow& row = fresh->rows.emplace_back();
                row.ReadRow(reader, fieldIndex);
                KeepLastRow(*fresh);
            }
            Log::i("Parse Success {0}", Engine::TypeName<TRow>());
        } catch (...) {
            error = std::current_exception();
        }
        return std::make_unique<Fresh>(std::move(fresh), std::move(error));
    }
    // Parses the bytes and puts the result live at once. Main thread. False when the parse
    // failed (logged "Parse table error TD<name>" with the failure).
    static bool Parse(const TableBytes* bytes) { return TableReadThreadWork::ParseAndCommit(metaData(), bytes); }
    static bool Reload(const TableBytes* bytes) { return Parse(bytes); }

    // Puts fresh contents live (main thread): see ParsedTable::Commit.
    static bool Commit(std::unique_ptr<Contents> fresh, bool hasFailed) {
        Contents* live = Live().get();
        if (hasFailed && !live->index.empty()) {
            Log::w("Table {0}: the new read failed, the {1} rows in use stay", TTable::kTableName, live->index.size());
            return false;
        }
        Retire(std::move(Live()));
        Live() = std::move(fresh);
        if constexpr (requires { TTable::OnTableReplaced(); }) TTable::OnTableReplaced();
        return true;
    }

protected:
    // Adds a freshly read row unless its key is taken ("Invaild,  <table class> Id already
    // exists {0}"): the first row of a key wins.
    static void AddRow(Contents& contents, TRow row) {
        contents.rows.push_back(std::move(row));
        KeepLastRow(contents);
    }
    // Files the last row of the list under its key, or drops it when the key is taken.
    static void KeepLastRow(Contents& contents) {
        TRow& row = contents.rows.back();
        auto [at, isNew] = contents.index.try_emplace(TakeKey(row), contents.rows.size() - 1);
        if constexpr (HasDerivedData()) row.Reset();
        if (isNew) return;
        Log::e("Invaild,  {0} Id already exists {1}", Engine::TypeName<TTable>(), at->first);
        contents.rows.pop_back();
    }

    [[nodiscard]] static TKey TakeKey(const TRow& row) {
        if constexpr (requires { TTable::KeyOf(row); }) {
            return TTable::KeyOf(row);
        } else {
            return row.id();
        }
    }

    // What a parse hands back: the contents of this table, committed through Commit.
    class Fresh final : public ParsedTable {
    public:
        Fresh(std::unique_ptr<Contents> contents, std::exception_ptr error)
            : ParsedTable(std::move(error)), m_Contents(std::move(contents)) {}
        bool Commit() override {
            if (!m_Contents) return false;
            return TTable::Commit(std::move(m_Contents), HasFailed());
        }
        [[nodiscard]] int rowCount() const override {
            return m_Contents ? static_cast<int>(m_Contents->index.size()) : 0;
        }

    private:
        std::unique_ptr<Contents> m_Contents;  // null once committed
    };

private:
    static constexpr bool HasDerivedData() {
        if constexpr (requires { TTable::kHasDerivedData; }) {
            return TTable::kHasDerivedData;
        } else {
            return false;
        }
    }

    // The live contents; main thread only. Never null.
    static std::unique_ptr<Contents>& Live() {
        static std::unique_ptr<Contents> s_Live = std::make_unique<Contents>();
        return s_Live;
    }

    // Replaced contents wait for a later frame before they are freed, so a row pointer taken
    // earlier in the frame of the swap stays good until the frame ends.
    static void Retire(std::unique_ptr<Contents> old) {
        static std::vector<std::pair<int, std::unique_ptr<Contents>>> s_Retired;
        const int frame = Engine::Time::GetFrameCount();
        std::erase_if(s_Retired, [frame](const auto& entry) { return entry.first != frame; });
        s_Retired.emplace_back(frame, std::move(old));
    }
};

}  // namespace Halvern
