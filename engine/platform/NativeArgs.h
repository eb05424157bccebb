#pragma once

#include "engine/base/Value.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class NativeObject;
class NativeProxy;

// The arguments and results that cross the native bridge: plain values (bool, numbers, text)
// as they are, platform objects as std::shared_ptr<NativeObject>, callback proxies as
// std::shared_ptr<NativeProxy>, and lists of texts or numbers as boxed std::vector values.
using NativeArgs = std::vector<Value>;

namespace Detail {
// A shared pointer to a class derived from Base.
template <class A, class Base>
concept SharedOf = requires(const A& a) {
    typename A::element_type;
    requires std::same_as<A, std::shared_ptr<typename A::element_type>>;
    requires std::derived_from<std::remove_cv_t<typename A::element_type>, Base>;
};
}  // namespace Detail

// One argument in its bridge form: objects and proxies travel as their base handles, so the
// other side reads them back with GetShared<NativeObject>() / GetShared<NativeProxy>().
template <class A>
Value ToNativeValue(const A& arg) {
    if constexpr (std::is_same_v<A, Value>) {
        return arg;
    } else if constexpr (Detail::SharedOf<A, NativeProxy>) {
        return Value(std::shared_ptr<NativeProxy>(std::const_pointer_cast<std::remove_cv_t<typename A::element_type>>(arg)));
    } else if constexpr (Detail::SharedOf<A, NativeObject>) {
        return Value(std::shared_ptr<NativeObject>(std::const_pointer_cast<std::remove_cv_t<typename A::element_type>>(arg)));
    } else if constexpr (std::is_same_v<A, std::vector<std::string>> || std::is_same_v<A, std::vector<std::int64_t>>) {
        return Value::Box(arg);
    } else {
        return Value(arg);
    }
}

template <class... A>
NativeArgs MakeNativeArgs(const A&... args) {
    return NativeArgs{ToNativeValue(args)...};
}

}  // namespace Engine
