// The table text readers: the same bytes read as each of the framework's tables, in the
// worker's form (fresh contents, nothing live touched), and through the plain text reader
// cell by cell in every typed form. The game's tables join the list below when they exist.
#include "framework/data/TDAppConfigTable.h"
#include "framework/data/TDConstTable.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/data/TDPurchaseTable.h"
#include "framework/data/TDRemoteConfigTable.h"
#include "framework/data/TxtReader.h"
#include "tests/fuzz/FuzzSupport.h"

#include "engine/base/Exceptions.h"

#include <algorithm>

namespace {

// Every cell of the first rows and columns, in each typed form. A line too short for a
// column throws by design (the table's parse stops there).
void ReadCells(std::string_view text) {
    Halvern::TxtReader reader;
    reader.SetSourceName("fuzz.txt");
    reader.ParseBorrowed(text, 0);
    const int rows = std::min(reader.GetRows(), 8);
    const int cols = std::min({reader.GetCols(), static_cast<int>(reader.GetColName().size()), 8});
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            try {
                const std::string name(reader.GetColName()[static_cast<std::size_t>(col)]);
                (void)reader.ReadString(row, name);
                (void)reader.ReadInt(row, name);
                (void)reader.ReadInt64(row, name);
                (void)reader.ReadFloat(row, name);
                (void)reader.ReadBool(row, name);
                (void)reader.ReadIntArray(row, name, '|');
                (void)reader.ReadInt64Array(row, name, ',');
                (void)reader.ReadStringArray(row, name, ';');
                (void)reader.ReadVector2(row, name, ',');
                (void)reader.ReadVector3(row, name, '|');
            } catch (const Engine::ArgumentOutOfRangeException&) {
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::QuietLog();
    const Halvern::TableBytes bytes(data, data + size);
    (void)Halvern::TDConstTable::ParseNew(&bytes, "fuzz/const.txt");
    (void)Halvern::TDLanguageTable::ParseNew(&bytes, "fuzz/language.txt");
    (void)Halvern::TDAppConfigTable::ParseNew(&bytes, "fuzz/app_config.txt");
    (void)Halvern::TDPurchaseTable::ParseNew(&bytes, "fuzz/purchase.txt");
    (void)Halvern::TDRemoteConfigTable::ParseNew(&bytes, "fuzz/remote_config.txt");
    ReadCells(FuzzSupport::Text(data, size));
    return 0;
}
