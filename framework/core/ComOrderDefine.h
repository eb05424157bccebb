#pragma once

namespace Halvern {

// Tick orders of plain components; both component bases use DEFAULT.
struct ComOrderDefine {
    static constexpr int FIRST = 0;
    static constexpr int DEFAULT = 100;
    static constexpr int LAST = 9999;
};

}  // namespace Halvern
