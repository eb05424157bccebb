/*
 * Puts the bundle's own fields into one line of text, then appends its dependencies in list order.
 */
#include "framework/res/ABUnit.h"

#include "engine/base/Format.h"

namespace Halvern {

std::string ABUnit::ToString() const {
    std::string text = Engine::Format("ABName:{0}<{1}>-<{2}>-<{3}B>", abName, md5, buildTime, fileSize);
    for (const std::string& depend : abDepends) text += Engine::Format(" #:{0}", depend);
    return text;
}

}  // namespace Halvern
