#include "engine/assets/JsonText.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

TemplateValue Convert(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null: return {};
        case Json::value_t::boolean: return TemplateValue::Bool(json.get<bool>());
        case Json::value_t::number_integer: return TemplateValue::Integer(json.get<std::int64_t>());
        case Json::value_t::number_unsigned: {
            auto n = json.get<std::uint64_t>();
            if (n <= static_cast<std::uint64_t>(INT64_MAX)) return TemplateValue::Integer(static_cast<std::int64_t>(n));
            return TemplateValue::Number(static_cast<double>(n));
        }
        case Json::value_t::number_float: return TemplateValue::Number(json.get<double>());
        case Json::value_t::string: return TemplateValue::String(json.get<std::string>());
        case Json::value_t::array: {
            TemplateValue::Array items;
            items.reserve(json.size());
            for (const Json& item : json) items.push_back(Convert(item));
            return TemplateValue::MakeArray(std::move(items));
        }
        case Json::value_t::object: {
            TemplateValue::Object members;
            members.reserve(json.size());
            for (auto it = json.begin(); it != json.end(); ++it) members.emplace_back(it.key(), Convert(it.value()));
            return TemplateValue::MakeObject(std::move(members));
        }
        case Json::value_t::binary:
        case Json::value_t::discarded: break;
    }
    return {};
}

}  // namespace

bool ParseJsonText(std::string_view text, TemplateValue& out, std::string& error) {
    // The library reports where the text broke only through its exception.
    try {
        out = Convert(Json::parse(text.begin(), text.end()));
        return true;
    } catch (const Json::exception& e) {
        // Drop the library's "[json.exception.parse_error.101] " tag; the rest names line and column.
        std::string_view what = e.what();
        std::size_t tagEnd = what.starts_with('[') ? what.find("] ") : std::string_view::npos;
        error = tagEnd == std::string_view::npos ? std::string(what) : std::string(what.substr(tagEnd + 2));
        return false;
    }
}

}  // namespace Engine
