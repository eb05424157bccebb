/*
 * Turns a tree of template values into indented XML and back. Writing walks the tree: object
 * members become child elements under their names, array entries become item elements, and scalars
 * become text. XML text carries no kinds, so reading walks the elements together with a shape, a
 * sample value whose kinds decide how each element is read. Text that does not fit its shape is
 * kept as a string rather than refused; a read fails only on malformed XML, a wrong root element
 * or too deep nesting.
 */
#include "framework/data/XmlObjectCodec.h"

#include <pugixml.hpp>

#include <array>
#include <charconv>
#include <sstream>

namespace Halvern {
namespace {

using Engine::TemplateValue;

// The tag matters only to the written text: ReadValue takes every child element of an array as an
// entry, whatever its name.
constexpr const char* kItem = "item";
constexpr int kDeepestNesting = 512;  // as deep as the save reader goes

// std::to_chars without a precision gives the shortest text that reads back as the same double,
// and ignores the locale: 0.1 becomes "0.1", never "0,1". The 32 bytes are enough for any double
// in that form.
std::string NumberText(double value) {
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return ec == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

// Fills a node the caller has already appended, so a null member or an empty array still leaves an
// empty element behind.
void WriteValue(const TemplateValue& value, pugi::xml_node node) {
    switch (value.GetKind()) {
        case TemplateValue::Kind::kNull:
        case TemplateValue::Kind::kReference: break;  // the registry writes neither
        case TemplateValue::Kind::kBool: node.text().set(*value.AsBool() ? "true" : "false"); break;
        case TemplateValue::Kind::kInteger: node.text().set(std::to_string(*value.AsInteger()).c_str()); break;
        case TemplateValue::Kind::kNumber: {
            double d = 0.0;
            (void)value.GetNumber(d);
            node.text().set(NumberText(d).c_str());
            break;
        }
        case TemplateValue::Kind::kString: node.text().set(value.AsString()->c_str()); break;
        case TemplateValue::Kind::kArray:
            for (const TemplateValue& item : *value.AsArray()) WriteValue(item, node.append_child(kItem));
            break;
        case TemplateValue::Kind::kObject:
            for (const auto& [name, member] : *value.AsObject()) {
                WriteValue(member, node.append_child(XmlObjectCodec::ElementName(name).c_str()));
            }
            break;
    }
}

// The element's text as the shape's kind; the text itself when it does not read as that.
TemplateValue ScalarValue(const pugi::xml_node& node, const TemplateValue* shape) {
    const std::string text = node.text().get();
    const TemplateValue::Kind kind = shape ? shape->GetKind() : TemplateValue::Kind::kString;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    switch (kind) {
        case TemplateValue::Kind::kBool:
            if (text == "true") return TemplateValue::Bool(true);
            if (text == "false") return TemplateValue::Bool(false);
            break;
        case TemplateValue::Kind::kInteger: {
            std::int64_t n = 0;
            const auto [at, ec] = std::from_chars(begin, end, n);
            // The whole text must be used up. With an integer shape "12" gives Integer 12; "12.5"
            // stops at the point and falls through to Number 12.5; "12a" fails both and stays a
            // string, as does " 12", since from_chars skips no blanks.
            if (ec == std::errc() && at == end && !text.empty()) return TemplateValue::Integer(n);
            [[fallthrough]];  // a number written where a whole one belongs: the read names it
        }
        case TemplateValue::Kind::kNumber: {
            double d = 0.0;
            const auto [at, ec] = std::from_chars(begin, end, d);
            if (ec == std::errc() && at == end && !text.empty()) return TemplateValue::Number(d);
            break;
        }
        default: break;
    }
    return TemplateValue::String(text);
}

// Reads one element and, through itself, those below it. The root has depth 0, so 512 levels under
// it pass and the next one fails, which bounds the recursion. out is assigned only on success; a
// failure deep down leaves the caller's value as it was.
bool ReadValue(const pugi::xml_node& node, const TemplateValue* shape, int depth, TemplateValue& out,
               std::string& error) {
    if (depth > kDeepestNesting) {
        error = "nesting deeper than " + std::to_string(kDeepestNesting);
        return false;
    }
    const TemplateValue::Kind kind = shape ? shape->GetKind() : TemplateValue::Kind::kString;
    if (kind == TemplateValue::Kind::kArray) {
        const TemplateValue::Array& itemShapes = *shape->AsArray();
        // The first entry of the sample array is the shape for all items. With an empty sample
        // there is none, and items without child elements read as strings.
        const TemplateValue* itemShape = itemShapes.empty() ? nullptr : &itemShapes.front();
        TemplateValue::Array items;
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            TemplateValue item;
            if (!ReadValue(child, itemShape, depth + 1, item, error)) return false;
            items.push_back(std::move(item));
        }
        out = TemplateValue::MakeArray(std::move(items));
        return true;
    }
    // Looking at the first child is enough to skip indentation, because the parse flags in Read
    // keep a text of blanks only when it is its parent's sole child.
    if (kind == TemplateValue::Kind::kObject || node.first_child().type() == pugi::node_element) {
        // An element with elements inside where no object belongs reads as one, so the
        // registry reports its members rather than a lost text.
        TemplateValue::Object members;
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            // The shape may be a scalar here, or absent, when elements turn up where none belong;
            // only an object shape is asked for a member.
            const TemplateValue* memberShape = shape && kind == TemplateValue::Kind::kObject ? shape->Find(child.name()) : nullptr;
            TemplateValue member;
            if (!ReadValue(child, memberShape, depth + 1, member, error)) return false;
            members.emplace_back(child.name(), std::move(member));
        }
        out = TemplateValue::MakeObject(std::move(members));
        return true;
    }
    out = ScalarValue(node, shape);
    return true;
}

}  // namespace

// Works byte by byte, so a two-byte UTF-8 character becomes two underscores. "3D item" gives
// "_3D_item", since a name may not start with a digit, and an empty name gives "_".
std::string XmlObjectCodec::ElementName(std::string_view typeName) {
    std::string name;
    name.reserve(typeName.size() + 1);
    for (const char c : typeName) {
        const bool isNameChar = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                                c == '-' || c == '.';
        name += isNameChar ? c : '_';
    }
    if (name.empty() || !((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z') || name[0] == '_')) {
        name.insert(name.begin(), '_');
    }
    return name;
}

std::string XmlObjectCodec::Write(const Engine::TemplateValue& object, std::string_view rootName) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    WriteValue(object, document.append_child(ElementName(rootName).c_str()));
    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return std::move(text).str();
}

bool XmlObjectCodec::Read(std::string_view text, std::string_view rootName, const Engine::TemplateValue& shape,
                          Engine::TemplateValue& out, std::string& error) {
    pugi::xml_document document;
    // Texts of blanks only are kept (a name may be " "); no entity, DOCTYPE or file is
    // ever fetched: the parser has no such feature.
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                             pugi::encoding_utf8);
    if (!parsed) {
        error = std::string("not XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset);
        return false;
    }
    const pugi::xml_node root = document.document_element();
    // Write passes its root name through the same mapping, so both sides must use it for the
    // comparison to match.
    const std::string wanted = ElementName(rootName);
    if (root.name() != wanted) {
        error = "the root element is <" + std::string(root.name()) + ">, not <" + wanted + ">";
        return false;
    }
    return ReadValue(root, &shape, 0, out, error);
}

}  // namespace Halvern
