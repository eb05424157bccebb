#pragma once

#include "engine/assets/TemplateValue.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// Arrays and objects nested deeper than this are refused, as the save reader does.
inline constexpr std::size_t kMaxJsonDepth = 512;

// Reads JSON text (templates, sprite sets, descriptors) into a TemplateValue.
// Objects keep their keys in file order (a repeated key at its first place, with its last
// value). False, with the parser's message ("syntax error ... at line 3, column 5"), when the
// text is not JSON, or "nesting deeper than 512 at line 1, column 513".
bool ParseJsonText(std::string_view text, TemplateValue& out, std::string& error);

}  // namespace Engine
