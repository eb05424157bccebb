#pragma once

#include <string>

namespace Halvern {

// One text waiting to float up on the float-message panel.
struct FloatMsg {
    std::string message;
};

}  // namespace Halvern
