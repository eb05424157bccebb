#include "engine/assets/JsonText.h"

#include <nlohmann/json.hpp>

#include <unordered_map>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

// Where the first container deeper than the limit opens: "line 3, column 7". The text parsed
// cleanly up to there, so counting brackets outside strings finds the same place.
std::string PlaceOfDepth(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    std::size_t line = 1;
    std::size_t column = 0;
    bool isInString = false;
    bool isEscaped = false;
    for (const char c : text) {
        if (c == '\n') {
            ++line;
            column = 0;
            continue;
        }
        ++column;
        if (isInString) {
            if (isEscaped) {
                isEscaped = false;
            } else if (c == '\\') {
                isEscaped = true;
            } else if (c == '"') {
                isInString = false;
            }
        } else if (c == '"') {
            isInString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Builds the value as the parser reads it, with its own stack of open containers instead of
// recursion, so no text can exhaust the thread's stack; refuses nesting past kMaxJsonDepth.
class ValueBuilder : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(TemplateValue::Bool(value)); }
    bool number_integer(number_integer_t value) override { return Add(TemplateValue::Integer(value)); }
    bool number_unsigned(number_unsigned_t value) override {
        if (value <= static_cast<std::uint64_t>(INT64_MAX)) return Add(TemplateValue::Integer(static_cast<std::int64_t>(value)));
        return Add(TemplateValue::Number(static_cast<double>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(TemplateValue::Number(value)); }
    bool string(string_t& value) override { return Add(TemplateValue::String(std::move(value))); }
    bool binary(binary_t&) override { return Add({}); }  // plain JSON text has none

    bool start_object(std::size_t) override { return Open(TemplateValue::MakeObject({})); }
    bool key(string_t& value) override {
        m_Open.back().key = std::move(value);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(TemplateValue::MakeArray({})); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        // Drop the library's "[json.exception.parse_error.101] " tag; the rest names line and column.
        std::string_view what = e.what();
        std::size_t tagEnd = what.starts_with('[') ? what.find("] ") : std::string_view::npos;
        m_Error = tagEnd == std::string_view::npos ? std::string(what) : std::string(what.substr(tagEnd + 2));
        return false;
    }

    [[nodiscard]] bool IsTooDeep() const { return m_IsTooDeep; }
    [[nodiscard]] std::string& Error() { return m_Error; }
    [[nodiscard]] TemplateValue& Root() { return m_Root; }

private:
    // A container still being read, and the key of the member that comes next.
    struct OpenValue {
        TemplateValue value;
        std::string key;
        std::unordered_map<std::string, std::size_t> keyIndex;  // member by key, kept for large objects only
    };
    static constexpr std::size_t kScanLimit = 16;  // members searched one by one before keyIndex is used

    bool Open(TemplateValue container) {
        if (m_Open.size() >= kMaxJsonDepth) {
            m_IsTooDeep = true;
            return false;
        }
        m_Open.push_back({std::move(container), {}, {}});
        return true;
    }
    bool Close() {
        TemplateValue done = std::move(m_Open.back().value);
        m_Open.pop_back();
        return Add(std::move(done));
    }
    bool Add(TemplateValue value) {
        if (m_Open.empty()) {
            m_Root = std::move(value);
            return true;
        }
        OpenValue& open = m_Open.back();
        if (TemplateValue::Array* items = open.value.AsArray()) {
            items->push_back(std::move(value));
            return true;
        }
        // A repeated key keeps the place of its first member and takes the last value.
        TemplateValue::Object& members = *open.value.AsObject();
        if (members.size() < kScanLimit) {
            for (auto& member : members) {
                if (member.first == open.key) {
                    member.second = std::move(value);
                    return true;
                }
            }
        } else {
            if (open.keyIndex.empty()) {
                for (std::size_t i = 0; i < members.size(); ++i) open.keyIndex.emplace(members[i].first, i);
            }
            if (auto it = open.keyIndex.find(open.key); it != open.keyIndex.end()) {
                members[it->second].second = std::move(value);
                return true;
            }
            open.keyIndex.emplace(open.key, members.size());
        }
        members.emplace_back(std::move(open.key), std::move(value));
        return true;
    }

    std::vector<OpenValue> m_Open;
    TemplateValue m_Root;
    std::string m_Error;
    bool m_IsTooDeep = false;
};

}  // namespace

bool ParseJsonText(std::string_view text, TemplateValue& out, std::string& error) {
    ValueBuilder builder;
    if (Json::sax_parse(text.begin(), text.end(), &builder)) {
        out = std::move(builder.Root());
        return true;
    }
    if (builder.IsTooDeep()) {
        error = "nesting deeper than " + std::to_string(kMaxJsonDepth) + " at " + PlaceOfDepth(text, kMaxJsonDepth);
    } else {
        error = std::move(builder.Error());
    }
    return false;
}

}  // namespace Engine
