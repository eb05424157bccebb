#pragma once

#include "engine/base/Value.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Halvern {

class IRuntimeParam;

// The argument array a guide table cell hands to SetParam: per item a text, a runtime
// parameter object (a common parameter named "#n") or nothing (an item whose reference
// did not resolve). A cell without parameter text gives no array at all (nullopt).
using GuideParams = std::vector<Engine::Value>;
using GuideArgs = std::optional<GuideParams>;

// Reading the items the way every guide class does: an item of the wrong kind counts as
// absent. Plain functions over the array; no state.
class GuideArg {
public:
    GuideArg() = delete;

    // A runtime parameter as an argument item (held shared: one common parameter may be
    // handed to several triggers and commands of one row).
    [[nodiscard]] static Engine::Value Of(std::shared_ptr<IRuntimeParam> param);

    [[nodiscard]] static std::size_t Count(const GuideArgs& args) { return args ? args->size() : 0; }
    // Item i as text; nullopt when it is missing or is an object.
    [[nodiscard]] static std::optional<std::string_view> Text(const GuideArgs& args, std::size_t i);
    // Item i as text, or empty text.
    [[nodiscard]] static std::string_view TextOr(const GuideArgs& args, std::size_t i, std::string_view fallback = {});
    // Item i as the runtime parameter object it holds, or null.
    [[nodiscard]] static std::shared_ptr<IRuntimeParam> Param(const GuideArgs& args, std::size_t i);
    // Item i as an object of class T (a finder, a node finder), or null.
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> As(const GuideArgs& args, std::size_t i) {
        return std::dynamic_pointer_cast<T>(Param(args, i));
    }
};

}  // namespace Halvern

// GuideArg::As casts from the runtime-parameter base, which must be complete where it is used.
#include "guide/core/IRuntimeParam.h"  // IWYU pragma: export
