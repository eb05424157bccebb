/*
 * Reads single items out of a guide argument array so that a missing array, an index past its end
 * and an item of another kind all give the same absent result.
 */
#include "guide/core/GuideArgs.h"

#include "guide/core/IRuntimeParam.h"

namespace Halvern {

Engine::Value GuideArg::Of(std::shared_ptr<IRuntimeParam> param) { return Engine::Value(std::move(param)); }

std::optional<std::string_view> GuideArg::Text(const GuideArgs& args, std::size_t i) {
    if (!args || i >= args->size()) return std::nullopt;
    const std::string* text = (*args)[i].AsString();
    if (!text) return std::nullopt;
    // A view into the item's own string, not a copy; the array must outlive it.
    return std::string_view(*text);
}

std::string_view GuideArg::TextOr(const GuideArgs& args, std::size_t i, std::string_view fallback) {
    return Text(args, i).value_or(fallback);
}

std::shared_ptr<IRuntimeParam> GuideArg::Param(const GuideArgs& args, std::size_t i) {
    if (!args || i >= args->size()) return nullptr;
    return (*args)[i].GetShared<IRuntimeParam>();
}

}  // namespace Halvern
