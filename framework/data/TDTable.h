#pragma once

#include "engine/base/Format.h"
#include "engine/base/TypeName.h"
#include "framework/core/Log.h"
#include "framework/data/DataStreamReader.h"
#include "framework/data/ParsedTable.h"
#include "framework/data/TDTableMetaData.h"
#include "framework/data/TableHelper.h"
#include "framework/data/TableIndex.h"
#include "framework/data/TableMemory.h"
#include "framework/data/TablePreloadGate.h"
#include "framework/data/TableReadThreadWork.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <algorithm>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Halvern {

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
//   static constexpr std::string_view kDuplicateLogName;  the class named in the duplicate-key
//                                                  error (default: the table class's own name)
//   static void OnTableReplaced();                 after new contents went live (rebuild caches)
//   static bool IsRowUsable(const TRow& row, std::string_view filePath, int rowNumber);
//                                                  false drops a freshly read row (the table
//                                                  logs why, naming file and row, from 1)
//
// Threads: ParseNew reads a file into fresh contents on any thread and touches nothing live;
// everything else is main thread only, and new contents go live there in one step (Commit).
// While the start-up read runs, the first look-up waits for it (TablePreloadGate).
// Rows handed out by GetData and dataList stay valid after the table is read again: they
// are no longer in the table, but the replaced contents are kept for the rest of the run
// (tables are read again rarely: a language switch, a cloud copy, a new country).
template <class TTable, class TRow, class TKey>
class TDTable {
public:
    using Row = TRow;
    using Key = TKey;
    // How a key is passed to GetData: text keys as views.
    using KeyArg = std::conditional_t<std::is_same_v<TKey, std::string>, std::string_view, TKey>;

    // The rows in file order (the first row of each key only).
    using RowList = std::vector<TRow, TableAllocator<TRow>>;

    // The table's rows, the index of their keys and the texts of their text cells. All of it
    // comes from table memory in a few large blocks: a table of many rows is filled without
    // an allocation per row or cell.
    struct Contents {
        explicit Contents(std::size_t textBytes = 0)
            : arena(std::max<std::size_t>(textBytes, 4096), &TableMemory::Get()) {}
        std::pmr::monotonic_buffer_resource arena;  // text cells read as views
        RowList rows;
        TableIndex<TKey> index;
    };

    // --- descriptor
    [[nodiscard]] static const TDTableMetaData& metaData() {
        static const TDTableMetaData s_MetaData{DTableOnParse(&TTable::ParseNew), std::string(TTable::kTableName)};
        return s_MetaData;
    }

    // --- look-ups (main thread)
    [[nodiscard]] static int count() { return static_cast<int>(LiveForRead().index.size()); }
    // The rows in file order; the table's own list, not a copy.
    [[nodiscard]] static const RowList& dataList() { return LiveForRead().rows; }
    // The row of that key; nullptr and the warning "Can't find key {0} in <row class>" when absent.
    [[nodiscard]] static const TRow* GetData(KeyArg key) {
        if (const TRow* row = Find(key)) return row;
        Log::w("Can't find key {0} in {1}", key, Engine::TypeName<TRow>());
        return nullptr;
    }
    // The row of that key, or nullptr without a message.
    [[nodiscard]] static const TRow* Find(KeyArg key) {
        const Contents& live = LiveForRead();
        const std::size_t at = live.index.Find(key, KeyAt{live.rows});
        return at == TableIndex<TKey>::npos ? nullptr : &live.rows[at];
    }

    // --- scans in file order (main thread)
    // The rows for which the test holds, as a new list.
    template <class Pred>
    [[nodiscard]] static std::vector<const TRow*> FindAll(Pred&& test) {
        std::vector<const TRow*> found;
        for (const TRow& row : dataList()) {
            if (test(row)) found.push_back(&row);
        }
        return found;
    }
    // The first row for which the test holds, or nullptr.
    template <class Pred>
    [[nodiscard]] static const TRow* FindFirst(Pred&& test) {
        for (const TRow& row : dataList()) {
            if (test(row)) return &row;
        }
        return nullptr;
    }

    // --- parsing
    // Reads the bytes (null: the file was not found) into fresh contents without touching
    // the live table. Any thread. A fault stops the parse at its row: the rows read before
    // it are kept and the fault is the result's error().
    [[nodiscard]] static std::unique_ptr<ParsedTable> ParseNew(const TableBytes* bytes, std::string_view filePath) {
        // The text cells take part of the file at most: a quarter is a first block that seldom grows.
        auto fresh = std::make_unique<Contents>(bytes ? bytes->size() / 4 : 0);
        std::exception_ptr error;
        try {
            DataStreamReader reader(DataStreamReader::Borrowed{bytes}, filePath);
            reader.SetTextStore(&fresh->arena);  // text cells read as views live with the rows
            const int rowCount = reader.GetRowCount();
            const std::vector<int> fieldIndex = reader.GetFieldIndex(TRow::GetFieldHeadIndex());
            fresh->rows.reserve(static_cast<std::size_t>(rowCount));
            fresh->index.Reserve(static_cast<std::size_t>(rowCount), KeyAt{fresh->rows});
            const bool isInRowOrder = TRow::IsInRowOrder(fieldIndex, reader.readColumns());
            for (int r = 0; r < rowCount; ++r) {
                // Read in place: the row goes straight into the list and leaves it again
                // when its key is taken.
                TRow& row = fresh->rows.emplace_back();
                if (isInRowOrder) {
                    row.ReadRowInOrder(reader);
                } else {
                    row.ReadRow(reader, fieldIndex);
                }
                if constexpr (requires { TTable::IsRowUsable(row, filePath, r + 1); }) {
                    if (!TTable::IsRowUsable(row, filePath, r + 1)) {
                        fresh->rows.pop_back();
                        continue;
                    }
                }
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
        const std::size_t taken = contents.index.Insert(contents.rows.size() - 1, KeyAt{contents.rows});
        if constexpr (HasDerivedData()) row.Reset();
        if (taken == TableIndex<TKey>::npos) return;
        Log::e("Invaild,  {0} Id already exists {1}", DuplicateLogName(), TakeKey(row));
        contents.rows.pop_back();
    }

    // The key of a row, as the table takes it.
    [[nodiscard]] static decltype(auto) TakeKey(const TRow& row) {
        if constexpr (requires { TTable::KeyOf(row); }) {
            return TTable::KeyOf(row);
        } else {
            return row.id();
        }
    }

    // The index reads the keys from the rows.
    struct KeyAt {
        const RowList& rows;
        decltype(auto) operator()(std::size_t position) const { return TakeKey(rows[position]); }
    };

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
    static std::string_view DuplicateLogName() {
        if constexpr (requires { TTable::kDuplicateLogName; }) {
            return TTable::kDuplicateLogName;
        } else {
            return Engine::TypeName<TTable>();
        }
    }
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
    // The live contents for a look-up: waits for the start-up read first when it is running.
    static const Contents& LiveForRead() {
        TablePreloadGate::BeforeRead();
        return *Live();
    }

    // Replaced contents stay for the rest of the run, so every row pointer handed out stays
    // good. Empty contents (the table before its first read) hold nothing and are freed.
    static void Retire(std::unique_ptr<Contents> old) {
        static std::vector<std::unique_ptr<Contents>> s_Retired;
        if (old->rows.empty()) return;
        s_Retired.push_back(std::move(old));
    }
};

}  // namespace Halvern
