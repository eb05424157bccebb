#pragma once

#include "guide/core/GuideArgs.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Halvern {

class AbstractGuideCommand;
class ITrigger;

// Turns the cells of a guide row into objects: the common parameters (CommonParam), the
// argument array of one entry, and the trigger or command lists. Cells are split at ";"
// (entries), ":" (class name and parameter text) and "," (items); nothing is trimmed and
// names compare exactly. A "#n" item stands for the row's common parameter n. A text
// view whose data() is null is a cell the file lacks (null), an empty one an empty cell.
// Every failure is logged and skipped. Main thread.
class GuideConfigParamProcess {
public:
    GuideConfigParamProcess() = delete;

    // The slots of a CommonParam cell; nullopt when the cell is null.
    using CommonParams = std::optional<std::vector<Engine::Value>>;
    // Which list a load builds: the two log texts of a runtime parameter that cannot be made differ.
    enum class ListKind { kTriggers, kCommands };

    // The argument array of a parameter text; nullopt for empty or null text.
    [[nodiscard]] static GuideArgs ProcessParam(std::string_view paramText, const CommonParams& commonParams);
    // Fresh objects for every load: slot i holds the text of a plain entry or the runtime
    // parameter an entry "Class:params" makes (empty when it cannot be made).
    [[nodiscard]] static CommonParams BuildCommonParams(std::string_view commonText, ListKind kind);

    // The triggers (resp. commands) of a list cell with the row's common parameters; nullopt
    // when the cell is empty or nothing in it could be made.
    [[nodiscard]] static std::optional<std::vector<std::unique_ptr<ITrigger>>> LoadTriggers(std::string_view listText,
                                                                                           std::string_view commonText);
    [[nodiscard]] static std::optional<std::vector<std::unique_ptr<AbstractGuideCommand>>> LoadCommands(
        std::string_view listText, std::string_view commonText);
};

}  // namespace Halvern
