/*
 * Builds the live objects of one guide row from its text cells. A load first turns the common cell
 * into numbered slots, then walks the list cell, asks the factory for each entry's class and hands
 * the new object its arguments. An argument "#n" is replaced by the value in slot n, so several
 * objects of one load can share one runtime parameter. The slots exist only during the load;
 * afterwards a shared parameter lives on through whoever kept it.
 */
#include "guide/core/GuideConfigParamProcess.h"

#include "engine/base/StringUtil.h"
#include "framework/core/Log.h"
#include "guide/core/AbstractGuideCommand.h"
#include "guide/core/GuideCommandFactory.h"
#include "guide/core/GuideTriggerFactory.h"
#include "guide/core/IRuntimeParam.h"
#include "guide/core/ITrigger.h"
#include "guide/core/RuntimeParamFactory.h"

#include <charconv>
#include <string>

namespace Halvern {
namespace {

bool IsNull(std::string_view cell) { return cell.data() == nullptr; }

// The slot a "#n" item names; false when the rest is not a whole number or the slot is not there.
bool TryGetSlot(std::string_view item, std::size_t slotCount, std::size_t& slot) {
    // Drops the "#"; the item must not be empty, which ProcessParam checks before it calls.
    const std::string_view digits = item.substr(1);
    int index = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The number has to use up the whole rest: "#1" passes, while "#" and "#1a" are refused.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return false;
    if (index < 0 || static_cast<std::size_t>(index) >= slotCount) return false;
    slot = static_cast<std::size_t>(index);
    return true;
}

template <class Pointer, class Factory>
std::optional<std::vector<Pointer>> LoadList(std::string_view listText, std::string_view commonText,
                                             const Factory& factory, GuideConfigParamProcess::ListKind kind,
                                             std::string_view failFormat) {
    // Leaves before the common cell is read, so a row without a list creates no runtime
    // parameters.
    if (listText.empty()) return std::nullopt;
    // Built once per load and not per entry, which is what makes two entries naming "#0" receive
    // the same object.
    const GuideConfigParamProcess::CommonParams common = GuideConfigParamProcess::BuildCommonParams(commonText, kind);
    std::optional<std::vector<Pointer>> list;
    for (std::string_view entry : Engine::SplitViews(listText, ';')) {
        if (entry.empty()) continue;
        const std::vector<std::string_view> pieces = Engine::SplitViews(entry, ':');
        Pointer object = factory.Create(pieces[0]);
        if (!object) {
            Log::e(failFormat, pieces[0]);
            continue;
        }
        // An entry without ":" never gets a SetParam call, whereas one with a colon and no text
        // after it gets nullopt. Pieces after a second colon are ignored: "A:x:y" passes only "x".
        if (pieces.size() > 1) object->SetParam(GuideConfigParamProcess::ProcessParam(pieces[1], common));
        // The list comes into being with the first object made, so callers get nullopt and not an
        // empty vector when every entry fails.
        if (!list) list.emplace();
        list->push_back(std::move(object));
    }
    return list;
}

}  // namespace

GuideArgs GuideConfigParamProcess::ProcessParam(std::string_view paramText, const CommonParams& commonParams) {
    if (paramText.empty()) return std::nullopt;
    const std::vector<std::string_view> items = Engine::SplitViews(paramText, ',');
    GuideParams args;
    args.reserve(items.size());
    for (std::string_view item : items) {
        // Without a common cell even "#0" stays literal text, as does any item that does not start
        // with "#".
        if (!commonParams || item.empty() || item.front() != '#') {
            args.emplace_back(std::string(item));
            continue;
        }
        std::size_t slot = 0;
        if (TryGetSlot(item, commonParams->size(), slot)) {
            // With the common cell "abc;Foo:x", "#0" gives the text "abc", "#1" the Foo object,
            // and "#2" falls to the warning branch.
            args.push_back((*commonParams)[slot]);
        } else {
            Log::w("Invalid Param For Process:{0}", paramText);
            // An empty item keeps the place, so the items after it hold the positions their
            // readers expect.
            args.emplace_back();
        }
    }
    return args;
}

GuideConfigParamProcess::CommonParams GuideConfigParamProcess::BuildCommonParams(std::string_view commonText,
                                                                                 ListKind kind) {
    // Null and empty cells differ for ProcessParam: with null a "#5" is passed on as text, with an
    // empty cell it is looked up, fails and is logged.
    if (IsNull(commonText)) return std::nullopt;
    const std::vector<std::string_view> entries = Engine::SplitViews(commonText, ';');
    CommonParams slots(std::in_place, entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string_view entry = entries[i];
        // The colon alone decides the kind: a class name without one is kept as text, so a runtime
        // parameter that takes no arguments still needs its ":".
        if (entry.find(':') == std::string_view::npos) {
            (*slots)[i] = Engine::Value(std::string(entry));
            continue;
        }
        const std::vector<std::string_view> pieces = Engine::SplitViews(entry, ':');
        std::shared_ptr<IRuntimeParam> param = RuntimeParamFactory::S().Create(pieces[0]);
        if (!param) {
            Log::e(kind == ListKind::kTriggers ? "Create Runtime Param Failed:{0}" : "Create RuntimeParam Failed:{0}",
                   pieces[0]);
            // The slot stays empty instead of being removed, which keeps the numbers of later
            // slots valid.
            continue;
        }
        // Slots at and after this one are still empty, so "#n" reaches only earlier ones.
        if (pieces.size() > 1) param->SetParam(ProcessParam(pieces[1], slots));
        (*slots)[i] = GuideArg::Of(std::move(param));
    }
    return slots;
}

std::optional<std::vector<std::unique_ptr<ITrigger>>> GuideConfigParamProcess::LoadTriggers(std::string_view listText,
                                                                                            std::string_view commonText) {
    return LoadList<std::unique_ptr<ITrigger>>(listText, commonText, GuideTriggerFactory::S(), ListKind::kTriggers,
                                               "Create Trigger Failed:{0}");
}

std::optional<std::vector<std::unique_ptr<AbstractGuideCommand>>> GuideConfigParamProcess::LoadCommands(
    std::string_view listText, std::string_view commonText) {
    return LoadList<std::unique_ptr<AbstractGuideCommand>>(listText, commonText, GuideCommandFactory::S(),
                                                           ListKind::kCommands, "Create Command Failed:{0}");
}

}  // namespace Halvern
