/*
 * Turns a buff type and a position into a sprite name by splitting the row's text at '|'.
 */
#include "game/tables/TDBuffIconTable.h"

#include "engine/base/StringUtil.h"
#include "framework/core/Log.h"

namespace Fenmark::Game {

std::string TDBuffIconTable::GetSpritename(int id, int index) {
    const TDBuffIcon* row = GetData(id);
    if (!row) return {};
    // For the text "atk|def", index 1 gives "buff2_def" and index 2 is reported as missing. The
    // pieces are views into the row's text, so the result is built as a new string.
    const std::vector<std::string_view> names = Engine::SplitViews(row->desc(), '|');
    if (index < 0 || index >= static_cast<int>(names.size())) {
        Halvern::Log::e("BuffIcon row {0}: no icon name {1} in \"{2}\" (it has {3})", id, index, row->desc(),
                        names.size());
        return {};
    }
    return "buff2_" + std::string(names[static_cast<std::size_t>(index)]);
}

}  // namespace Fenmark::Game
