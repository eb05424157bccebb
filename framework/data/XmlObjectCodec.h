#pragma once

#include "engine/assets/TemplateValue.h"

#include <string>
#include <string_view>

namespace Halvern {

// An object written as the field registry writes it (a tree of template values) to XML
// text and back. The root element is the type's name; members are child elements of
// their names, list items are <item> elements, numbers, flags and texts are element
// text. XML carries no kinds, so reading takes the shape of the type (what its fields'
// values look like) to give each text its kind. Stateless; any thread.
class XmlObjectCodec {
public:
    XmlObjectCodec() = delete;

    // A name that is a valid XML element name: characters other than letters, digits,
    // '_', '-' and '.' become '_', and a name that starts with neither a letter nor '_'
    // gets a leading '_'.
    [[nodiscard]] static std::string ElementName(std::string_view typeName);

    [[nodiscard]] static std::string Write(const Engine::TemplateValue& object, std::string_view rootName);
    // False, with the reason in error, when the text is not XML or its root is not rootName.
    // Values that do not fit their shape keep their text, so the registry's read names them.
    static bool Read(std::string_view text, std::string_view rootName, const Engine::TemplateValue& shape,
                     Engine::TemplateValue& out, std::string& error);
};

}  // namespace Halvern
