#include "framework/data/JsonReader.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace Halvern {
namespace {

using Json = nlohmann::json;

// Feeds nlohmann-json's parse events to the targets. Each open object or array is a frame;
// the path of a failure is read off the frames.
class TargetSax final : public nlohmann::json_sax<Json> {
public:
    explicit TargetSax(JsonTarget root) : m_Root(root) {}

    [[nodiscard]] const std::string& Error() const { return m_Error; }

    bool null() override {
        return Guard([&] { (void)Next(); });
    }
    bool boolean(bool value) override {
        return Guard([&] {
            const JsonTarget t = Next();
            if (!t.ops) return;
            if (!t.ops->onBool) Mismatch(t, "a bool");
            t.ops->onBool(t.object, value);
        });
    }
    bool number_integer(number_integer_t value) override {
        return Guard([&] {
            const JsonTarget t = Next();
            if (!t.ops) return;
            if (!t.ops->onInteger) Mismatch(t, "a number");
            t.ops->onInteger(t.object, value);
        });
    }
    bool number_unsigned(number_unsigned_t value) override {
        return Guard([&] {
            const JsonTarget t = Next();
            if (!t.ops) return;
            if (!t.ops->onUnsigned) Mismatch(t, "a number");
            t.ops->onUnsigned(t.object, value);
        });
    }
    bool number_float(number_float_t value, const string_t& text) override {
        return Guard([&] {
            const JsonTarget t = Next();
            if (!t.ops) return;
            if (!t.ops->onFloat) Mismatch(t, "a number");
            t.ops->onFloat(t.object, value, text);
        });
    }
    bool string(string_t& value) override {
        return Guard([&] {
            const JsonTarget t = Next();
            if (!t.ops) return;
            if (!t.ops->onString) Mismatch(t, "a text");
            t.ops->onString(t.object, value);
        });
    }
    bool binary(binary_t& /*value*/) override {
        m_Error = "binary values are not JSON text";
        return false;
    }
    bool start_object(std::size_t /*elements*/) override {
        return Guard([&] {
            const JsonTarget t = Next();
            if (t.ops) {
                if (!t.ops->beginObject) Mismatch(t, "an object");
                t.ops->beginObject(t.object);
            }
            m_Frames.push_back(Frame{t, false, t.ops && t.ops->isMap, 0, 0, {}, false});
        });
    }
    bool key(string_t& key) override {
        return Guard([&] {
            Frame& top = m_Frames.back();
            top.hasKey = false;  // a failing key is not part of the path
            m_Pending = top.target.ops ? top.target.ops->member(top.target.object, key, top.cursor) : JsonTarget{};
            top.key = key;
            top.hasKey = true;
        });
    }
    bool end_object() override {
        m_Frames.pop_back();
        return true;
    }
    bool start_array(std::size_t /*elements*/) override {
        return Guard([&] {
            const JsonTarget t = Next();
            if (t.ops) {
                if (!t.ops->beginArray) Mismatch(t, "an array");
                t.ops->beginArray(t.object);
            }
            m_Frames.push_back(Frame{t, true, false, 0, 0, {}, false});
        });
    }
    bool end_array() override {
        m_Frames.pop_back();
        return true;
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& e) override {
        m_Error = e.what();
        return false;
    }

private:
    struct Frame {
        JsonTarget target;
        bool isArray = false;
        bool isMap = false;
        std::size_t count = 0;   // elements met so far (arrays)
        std::size_t cursor = 0;  // the member lookup's memory (records)
        std::string key;         // the current member (objects)
        bool hasKey = false;
    };

    // The target of the value the parser has just met.
    JsonTarget Next() {
        if (m_Frames.empty()) return m_Root;
        Frame& top = m_Frames.back();
        if (!top.isArray) return std::exchange(m_Pending, JsonTarget{});
        ++top.count;
        return top.target.ops ? top.target.ops->element(top.target.object) : JsonTarget{};
    }

    [[noreturn]] static void Mismatch(const JsonTarget& t, const char* found) {
        throw JsonMappingException(std::string("expected ") + t.ops->expected + ", found " + found);
    }

    template <class F>
    bool Guard(F&& step) {
        try {
            step();
            return true;
        } catch (const JsonMappingException& e) {
            const std::string place = Path();
            m_Error = place.empty() ? e.Message() : place + ": " + e.Message();
        } catch (const std::exception& e) {
            m_Error = e.what();
        }
        return false;
    }

    [[nodiscard]] std::string Path() const {
        std::string path;
        for (const Frame& frame : m_Frames) {
            // Built by appending (GCC 12's -Wrestrict misreads "[" + text in release builds).
            if (frame.isArray) {
                if (frame.count > 0) {
                    path += '[';
                    path += std::to_string(frame.count - 1);
                    path += ']';
                }
            } else if (frame.hasKey) {
                if (frame.isMap) {
                    path += '[';
                    path += frame.key;
                    path += ']';
                } else {
                    if (!path.empty()) path += '.';
                    path += frame.key;
                }
            }
        }
        return path;
    }

    JsonTarget m_Root;
    JsonTarget m_Pending;  // the target of the member whose key came last
    std::vector<Frame> m_Frames;
    std::string m_Error;
};

}  // namespace

bool JsonReader::Read(std::string_view text, JsonTarget root, std::string& error) {
    TargetSax sax(root);
    const bool ok = Json::sax_parse(text.begin(), text.end(), &sax);
    error = ok ? std::string() : sax.Error();
    return ok;
}

}  // namespace Halvern
