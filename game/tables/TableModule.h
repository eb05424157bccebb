#pragma once

#include "framework/data/AbstractTableModule.h"
#include "framework/data/TDTableMetaData.h"

#include <string_view>
#include <vector>

namespace Fenmark::Game {

// The game manager's table module: when it wakes it lists the 42 start-up tables in their
// reading order (the framework's, the game's and those the layers above installed in
// PreloadTableRegistry), reads them on the table worker, builds the constant table's slots
// and then reports isTableLoadFinish (also when some table failed: lastReadReport() names
// those). Main thread.
class TableModule : public Halvern::AbstractTableModule {
public:
    static constexpr int kPreloadTableCount = 42;

    // The start-up list as it is read: every table in order, with the installed layers'
    // tables in their places (a slot no layer filled is left out, with an error).
    [[nodiscard]] static std::vector<Halvern::TDTableMetaData> BuildPreloadList();

    // Reads the language table of that language ("language_<key>") again; when it is live,
    // logs "OnLanguageSwitchLoadFinish." and sends EventID::OnLanguageTableSwitchFinish.
    void SwitchLanguage(std::string_view key);

protected:
    void InitPreLoadTableMetaData() override;
    void OnTableLoadFinish() override;

private:
    void OnGameLanguageSwitchLoadFinish();
};

}  // namespace Fenmark::Game
