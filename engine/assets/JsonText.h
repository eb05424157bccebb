#pragma once

#include "engine/assets/TemplateValue.h"

#include <string>
#include <string_view>

namespace Engine {

// Reads JSON text (templates, sprite sets, descriptors) into a TemplateValue.
// Objects keep their keys in file order. False, with the parser's message
// ("syntax error ... at line 3, column 5"), when the text is not JSON.
bool ParseJsonText(std::string_view text, TemplateValue& out, std::string& error);

}  // namespace Engine
