/*
 * Checks JsonReader by giving it and nlohmann-json the same texts and requiring the same verdict
 * and the same data. A text is read in up to three ways: skipped through an empty JsonTarget,
 * built into a Json tree through ValueTarget, or mapped onto a PlayerSaveData through TargetOf.
 * Trees are compared as dumped text and records as re-serialised text. Syntax errors only have to
 * agree in being refused, while mapping errors must match word for word, path included. The last
 * test follows refused texts through a save file to the log.
 */
#include "framework/data/JsonReader.h"

#include "engine/base/Log.h"
#include "framework/data/JsonFieldTable.h"
#include "framework/data/SaveCipherSettings.h"
#include "framework/data/SerializeHelper.h"
#include "tests/framework/data/SaveTestRecords.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace Halvern {
namespace {

using Json = nlohmann::json;
using SaveTest::PlayerSaveData;

// --- the guard: nlohmann-json's event parser feeding the same targets, as saves were read
// before the reader of our own. Whatever it takes or refuses, JsonReader must too.
class NlohmannTargetSax final : public nlohmann::json_sax<Json> {
public:
    // The target is held by value, but the object it points to belongs to the caller and must live
    // through the parse. A root without ops makes the whole text be skipped.
    explicit NlohmannTargetSax(JsonTarget root) : m_Root(root) {}

    [[nodiscard]] const std::string& Error() const { return m_Error; }

    // A null calls no handler, so the object keeps the value it had, but Next must still run: it
    // uses up the pending member or advances the array index. In [{},null,{}] the last element is
    // therefore reported as [2].
    bool null() override {
        return Guard([&] { (void)Next(); });
    }
    // The scalar callbacks share one shape: take the next target, accept silently if it has no
    // ops, throw if the handler for this kind is missing, otherwise call it. Mismatch does not
    // return, which keeps the call after it from going through an empty handler.
    bool boolean(bool value) override {
        return Guard([&] {
            const JsonTarget t = Next();
            if (!t.ops) return;
            if (!t.ops->onBool) Mismatch(t, "a bool");
            t.ops->onBool(t.object, value);
        });
    }
    // Integers with a minus sign arrive here and the others in number_unsigned, so -1 needs
    // onInteger and 1 needs onUnsigned. Integers that fit neither type, such as
    // 18446744073709551616, arrive in number_float.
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
    // The source text goes along with the double, so a handler can work from the digits instead of
    // a value already rounded.
    bool number_float(number_float_t value, const string_t& text) override {
        return Guard([&] {
            const JsonTarget t = Next();
            if (!t.ops) return;
            if (!t.ops->onFloat) Mismatch(t, "a number");
            t.ops->onFloat(t.object, value, text);
        });
    }
    // The handler gets a mutable reference and may move the text out, as onString in ValueOps
    // does.
    bool string(string_t& value) override {
        return Guard([&] {
            const JsonTarget t = Next();
            if (!t.ops) return;
            if (!t.ops->onString) Mismatch(t, "a text");
            t.ops->onString(t.object, value);
        });
    }
    // Byte strings exist only in the library's binary formats, so parsing JSON text does not come
    // here.
    bool binary(binary_t& /*value*/) override { return false; }
    bool start_object(std::size_t /*elements*/) override {
        return Guard([&] {
            // Next runs before the new frame is pushed, so the target comes from the parent, and a
            // throw below is reported at the parent's key or index.
            const JsonTarget t = Next();
            if (t.ops) {
                if (!t.ops->beginObject) Mismatch(t, "an object");
                t.ops->beginObject(t.object);
            }
            // A skipped object gets a frame too: its keys must not touch the frame of the object
            // around it, and end_object must have something to pop.
            m_Frames.push_back(Frame{t, false, t.ops && t.ops->isMap, 0, 0, {}, false});
        });
    }
    bool key(string_t& key) override {
        return Guard([&] {
            Frame& top = m_Frames.back();
            // Cleared before member runs and set again only after it returns. If member throws
            // over the key itself, the path then ends at the container instead of naming the
            // previous key.
            top.hasKey = false;
            // The target waits in m_Pending until the member's value arrives. The cursor is passed
            // by reference and lives in the frame, so what member stores there is still present at
            // the next key of the same object.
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
    // Reached for broken syntax and for number overflow; returning false ends the parse. The
    // message keeps the library's "[json.exception" start, by which the tests tell it from a
    // mapping error.
    bool parse_error(std::size_t /*position*/, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& e) override {
        m_Error = e.what();
        return false;
    }

private:
    // One open container. In an array, count is the number of elements started, so the current
    // index is count - 1. In an object, key and hasKey serve the error path, and isMap chooses
    // between the forms [key] and .key.
    struct Frame {
        JsonTarget target;
        bool isArray = false;
        bool isMap = false;
        std::size_t count = 0;
        std::size_t cursor = 0;
        std::string key;
        bool hasKey = false;
    };

    // Gives the target for the value about to start and moves the position on, so a callback that
    // starts a value must call it exactly once. The count goes up before element runs, so if
    // element throws, the path already names the new index. Below a skipped container the result
    // is an empty target, which spreads the skipping to all depths.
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

    // Runs one step and turns an exception into the false that stops the parser. A mapping error
    // gets its place in front, worked out while the frames still stand as they did at the throw;
    // at the root the place is empty and the message stands alone.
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

    // Joins the place from the outermost frame inwards. For
    // {"heroes":[{},{"skills":[{"level":"x"}]}]}, with no map among the frames, the five frames
    // add heroes, [1], .skills, [0] and .level, which gives heroes[1].skills[0].level. A frame
    // that has seen no key or element yet adds nothing.
    [[nodiscard]] std::string Path() const {
        std::string path;
        for (const Frame& frame : m_Frames) {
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
    // Set by key and emptied by Next, so a target cannot be used for two values.
    JsonTarget m_Pending;
    std::vector<Frame> m_Frames;
    std::string m_Error;
};

// A second value after the first fails as well, because the whole text is parsed. On failure the
// record may be partly filled, since values are stored as they are met.
bool ReadWithNlohmann(std::string_view text, JsonTarget root, std::string& error) {
    NlohmannTargetSax sax(root);
    const bool ok = Json::sax_parse(text.begin(), text.end(), &sax);
    error = ok ? std::string() : sax.Error();
    return ok;
}

// --- a target that takes any value and builds an nlohmann-json value of what it was handed,
// so the reader's events can be compared with nlohmann-json's own tree of the same text.
JsonTarget ValueTarget(Json& value);

// One table serves Json values at all depths, since member and element return a target with this
// same table for the child. The function-local static is built on first use and outlives the
// targets that point to it.
const JsonTypeOps& ValueOps() {
    static const JsonTypeOps s_Ops = [] {
        JsonTypeOps ops;
        ops.expected = "anything";
        ops.onBool = [](void* o, bool v) { *static_cast<Json*>(o) = v; };
        ops.onInteger = [](void* o, std::int64_t v) { *static_cast<Json*>(o) = v; };
        ops.onUnsigned = [](void* o, std::uint64_t v) { *static_cast<Json*>(o) = v; };
        ops.onFloat = [](void* o, double v, std::string_view) { *static_cast<Json*>(o) = v; };
        ops.onString = [](void* o, std::string& v) { *static_cast<Json*>(o) = std::move(v); };
        ops.beginObject = [](void* o) { *static_cast<Json*>(o) = Json::object(); };
        // operator[] creates a missing member as null or finds the existing one, so in
        // {"a":1,"b":2,"a":3} the second "a" overwrites the 1. The lookup goes by key and leaves
        // the cursor alone.
        ops.member = [](void* o, std::string_view key, std::size_t&) {
            return ValueTarget((*static_cast<Json*>(o))[std::string(key)]);
        };
        ops.beginArray = [](void* o) { *static_cast<Json*>(o) = Json::array(); };
        // The element starts as null, which is already the right result if the text holds null
        // there. The pointer to it is good until the next push_back, which may move the array's
        // storage, and by then this element is finished.
        ops.element = [](void* o) {
            Json& array = *static_cast<Json*>(o);
            array.push_back(nullptr);
            return ValueTarget(array.back());
        };
        return ops;
    }();
    return s_Ops;
}

JsonTarget ValueTarget(Json& value) { return JsonTarget{&ValueOps(), &value}; }

// The reader's view of a text, as nlohmann-json would print it; empty with `error` set when refused.
std::string ReadAsJson(std::string_view text, std::string& error) {
    // Starts as null, so the text null needs no handler. Even that prints as "null", so an empty
    // result can only mean a refusal.
    Json value;
    if (!JsonReader::Read(text, ValueTarget(value), error)) return {};
    return value.dump();
}

// `depth` containers, one inside the other, around `inner`.
std::string Nest(std::size_t depth, const char* open, const char* close, const char* inner = "") {
    // Nest(2, "[", "]") gives [[]], and Nest(2, "{\"a\":", "}", "1") gives {"a":{"a":1}}. Objects
    // need the inner value, because a member cannot be left without one.
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += open;
    text += inner;
    for (std::size_t i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(JsonReaderTest, ValidTextsGiveWhatNlohmannJsonGives) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The case with a raw NUL passes an explicit length, because a string built from a plain
    // literal would stop at the NUL. Among the floats, 2.4e-324 lies below half the smallest
    // double, about 4.94e-324, and so rounds to zero.
    const Case cases[] = {
        {"nested", R"({"a":{"b":{"c":[1,[2,[3,{"d":[]}]]]}},"e":[{"f":{}}]})"},
        {"empty containers", R"({"a":[],"b":{},"c":[[],[{}]]})"},
        {"empty object", "{}"},
        {"empty array", "[]"},
        {"blanks everywhere", " \t\n\r{ \"a\" : [ 1 , 2 ,\n3 ] ,\r\n \"b\" :\tnull , \"c\" : { } } \r\n\t "},
        {"literals", "[true,false,null]"},
        {"a number alone", "3"},
        {"a text alone", R"("text")"},
        {"null alone", "null"},
        {"minus zero", "[-0,-0.0,0,0.0]"},
        {"short escapes", R"(["\" \\ \/ \b \f \n \r \t"])"},
        {"unicode escapes", R"(["\u00e9\u4E2D\u00FF\u0041\u0000x\u007f\u0080\u07FF\u0800\uFFFF"])"},
        {"surrogate pairs", R"(["\uD83D\uDE00 \ud834\udd1e \uDBFF\uDFFF \uD800\uDC00"])"},
        {"raw UTF-8", "[\"中文 é 😀 \xF4\x8F\xBF\xBF \xEF\xBF\xBF \xE0\xA0\x80 \xF0\x90\x80\x80 \x7F\"]"},
        {"escaped member names", R"({"k\u00e9y":1,"a\nb":2,"\"":3,"":4,"a\u0000b":5})"},
        {"a later duplicate wins", R"({"a":1,"b":2,"a":3})"},
        {"integers at the limits",
         "[9223372036854775807,-9223372036854775808,18446744073709551615,4294967296,-1,1234567890123456789]"},
        {"integers past the limits",
         "[18446744073709551616,-9223372036854775809,123456789012345678901234567890,-99999999999999999999]"},
        {"floats", "[0.5,1e10,1E-5,2.5e+3,-2.5E-3,0.1,3.0,1e2,1.25e0,123.456e-7,-0.000001]"},
        {"floats at the limits", "[1.7976931348623157e308,-1.7976931348623157e308,5e-324,2.2250738585072014e-308]"},
        {"floats below the range read as zero", "[1e-400,-1e-400,2.4e-324,0.0000001e-330]"},
        {"long digits", "[3.14159265358979323846264338327950288419716939937510,100000000000000000000000000.5]"},
        {"byte-order mark", "\xEF\xBB\xBF{\"a\":1}"},
        {"a NUL byte ends the text", std::string("{\"a\":1} \0{garbage", 16)},
        {"long text", "[\"" + std::string(5000, 'x') + "\\n" + std::string(300, 'y') + "\"]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // parse throws on a text that nlohmann-json refuses, so a case wrongly listed as valid
        // fails here.
        const Json expected = Json::parse(c.text);
        std::string error;
        // Comparing dumps is stricter than comparing Json values, where 3 equals 3.0 and 0.0
        // equals -0.0. In the text the kind of number and the sign stay visible.
        EXPECT_EQ(ReadAsJson(c.text, error), expected.dump()) << error;
        // An empty target drops the values, but the syntax still has to be checked and accepted.
        EXPECT_TRUE(JsonReader::Read(c.text, JsonTarget{}, error)) << "skipped: " << error;
    }
}

TEST(JsonReaderTest, BrokenTextsAreRefusedAsNlohmannJsonRefusesThem) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Overflow is refused although underflow is valid: 1.7976931348623159e308 rounds past the
    // largest double to infinity. In [1 followed by a NUL, the NUL ends the text inside the array,
    // so the case counts as cut short.
    const Case cases[] = {
        {"empty", ""},
        {"blanks only", " \n\t "},
        // cut short
        {"after a colon", R"({"a":)"},
        {"inside an array", "[1,2"},
        {"after a key", R"({"a")"},
        {"inside a text", R"("abc)"},
        {"inside an escape", R"("ab\)"},
        {"inside a unicode escape", R"("\u00)"},
        {"inside a literal", "tru"},
        {"after a minus", "-"},
        {"after a point", "1."},
        {"after an exponent", "1e"},
        {"after an exponent sign", "1e+"},
        {"after a comma", R"({"a":1,)"},
        {"after an opening", "{"},
        // what follows the value
        {"trailing word", "{} x"},
        {"extra closing", "[1]]"},
        {"two values", "1 2"},
        {"two objects", "{}{}"},
        {"trailing comma outside", "null,"},
        {"NUL inside an array", std::string("[1\0]", 4)},
        {"line comment", "{} // note"},
        {"block comment", "/* note */ {}"},
        // structure
        {"trailing comma in an array", "[1,]"},
        {"trailing comma in an object", R"({"a":1,})"},
        {"leading comma", "[,1]"},
        {"missing comma", "[1 2]"},
        {"missing colon", R"({"a" 1})"},
        {"missing comma between members", R"({"a":1 "b":2})"},
        {"number as a key", "{1:2}"},
        {"single quotes", "{'a':1}"},
        {"bare word key", "{a:1}"},
        {"wrong closing", "[1}"},
        {"wrong closing of an object", R"({"a":1])"},
        // escapes
        {"unknown escape", R"("\x")"},
        {"upper-case u", R"("\U0041")"},
        {"short unicode escape", R"("\u12")"},
        {"bad hex digit", R"("\u12G4")"},
        {"escaped quote ends nothing", R"("\")"},
        {"lone high surrogate", R"("\uD800")"},
        {"lone low surrogate", R"("\uDC00")"},
        {"high surrogate then a letter escape", R"("\uD800\u0041")"},
        {"high surrogate then text", R"("\uD800x")"},
        {"two high surrogates", R"("\uDBFF\uDBFF")"},
        {"high surrogate then a short escape", R"("\uD800\n")"},
        {"swapped pair", R"("\uDC00\uD800")"},
        {"lone surrogate in a key", R"({"\uDFFF":1})"},
        // raw bytes in texts
        {"tab", "\"a\tb\""},
        {"line break", "\"a\nb\""},
        {"control byte", "\"\x01\""},
        {"NUL byte", std::string("\"a\0b\"", 5)},
        {"overlong NUL", "\"\xC0\x80\""},
        {"overlong slash", "\"\xE0\x80\xAF\""},
        {"overlong four bytes", "\"\xF0\x80\x80\xAF\""},
        {"UTF-8 surrogate", "\"\xED\xA0\x80\""},
        {"past U+10FFFF", "\"\xF4\x90\x80\x80\""},
        {"lead byte F5", "\"\xF5\x80\x80\x80\""},
        {"stray continuation", "\"\x80\""},
        {"cut sequence", "\"\xE4\xB8\""},
        {"cut sequence at the end", "\"\xE4\xB8"},
        {"byte FF", "\"\xFF\""},
        {"UTF-8 outside a text", "\xC3\xA9"},
        // numbers
        {"leading zero", "01"},
        {"negative leading zero", "-01"},
        {"double zero", "[00]"},
        {"padded member", R"({"a":007})"},
        {"plus sign", "+1"},
        {"bare fraction", ".5"},
        {"point then exponent", "1.e5"},
        {"hex", "0x10"},
        {"NaN", "NaN"},
        {"Infinity", "Infinity"},
        {"minus Infinity", "-Infinity"},
        {"minus then blank", "- 1"},
        {"overflow", "1e400"},
        {"negative overflow", "-1e400"},
        {"overflow just past the largest", "[1.7976931348623159e308]"},
        {"overflow in a member", R"({"a":{"b":[123456789e999]}})"},
        // literals and marks
        {"capital True", "True"},
        {"cut null", "nul"},
        {"long null", "nulll"},
        {"cut byte-order mark", "\xEF\xBB{}"},
        {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF{}"},
        {"byte-order mark alone", "\xEF\xBB\xBF"},
        // nesting that never closes
        {"opening bomb", std::string(100000, '[')},
        {"object bomb", [] {
             std::string text;
             for (int i = 0; i < 50000; ++i) text += "{\"a\":";
             return text;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Settles first that the guard refuses the case; without that the checks below would prove
        // nothing, so the test stops here.
        ASSERT_FALSE(Json::accept(c.text)) << "the guard takes it";
        std::string error;
        EXPECT_FALSE(JsonReader::Read(c.text, JsonTarget{}, error)) << "skipped";
        // The reader uses the parse_error prefix for number overflow too, which nlohmann-json
        // itself reports as out_of_range.
        EXPECT_TRUE(error.starts_with("[json.exception.parse_error")) << error;
        Json value;
        EXPECT_FALSE(JsonReader::Read(c.text, ValueTarget(value), error)) << "read";
        EXPECT_TRUE(error.starts_with("[json.exception.parse_error")) << error;
    }
}

TEST(JsonReaderTest, NestingIsBoundedWithoutExhaustingTheStack) {
    const std::size_t limit = JsonReader::kMaxDepth;
    struct Case {
        const char* name;
        std::string text;
        bool ok;
    };
    // Arrays and objects count against one limit: the second case puts one array around limit - 1
    // objects, which makes exactly limit levels. The deep cases close properly, so depth alone is
    // the reason to refuse them.
    const Case cases[] = {
        {"arrays at the limit", Nest(limit, "[", "]"), true},
        {"objects at the limit", "[" + Nest(limit - 1, "{\"a\":", "}", "1") + "]", true},
        {"arrays one past the limit", Nest(limit + 1, "[", "]"), false},
        {"objects one past the limit", Nest(limit + 1, "{\"a\":", "}", "1"), false},
        {"a deep bomb that closes", Nest(200000, "[", "]"), false},
        {"a deep bomb inside a member", "{\"heroes\":" + Nest(100000, "[", "]") + "}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(JsonReader::Read(c.text, JsonTarget{}, error), c.ok) << error;
        Json value;
        EXPECT_EQ(JsonReader::Read(c.text, ValueTarget(value), error), c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(value.dump(), Json::parse(c.text).dump());
        } else {
            // The message spells out 512, so a change of kMaxDepth has to be made here as well.
            EXPECT_NE(error.find("nesting deeper than 512 levels"), std::string::npos) << error;
        }
    }
}

TEST(JsonReaderTest, FailuresNameTheLineAndColumn) {
    struct Case {
        const char* text;
        const char* place;
    };
    // Lines and columns count from 1. In {"a":1,} the closing brace is the eighth character, and
    // in the second text the literal starts at column 8, after two blanks, "a", the colon and a
    // blank. The surrogate case fixes the line only.
    const Case cases[] = {
        {"{\"a\":1,}", "line 1, column 8"},
        {"{\n  \"a\": tru\n}", "line 2, column 8"},
        {"[1,\n2,\n\"\\uD800\"]", "line 3"},
        {"", "line 1, column 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(JsonReader::Read(c.text, JsonTarget{}, error));
        EXPECT_NE(error.find(c.place), std::string::npos) << error;
    }
}

// Every record the writer makes reads back through the reader exactly as through nlohmann-json.
TEST(JsonReaderTest, ARealisticRecordReadsAsTheNlohmannPathReadsIt) {
    PlayerSaveData original = SaveTest::MakeRichRecord(60);
    // These values are hard to carry through text: characters that need escapes, the largest
    // finite float and the smallest positive one, a double with no exact binary form, and both
    // ends of the 64-bit range.
    original.heroes[3].nickName = "\"quoted\" \\ \n\t\x01 中文 😀 " + std::string(40, 'n');
    original.heroes[4].exp = 3.4028235e38f;
    original.heroes[5].exp = 1.4e-45f;
    original.playSeconds = -0.1;
    original.coins = INT64_MIN;
    original.lastLoginTicks = INT64_MAX;
    original.counters["key \"with\" \\ escapes\n"] = -7;
    // Must come after the edits above, or the checksum comparison further down would fail.
    original.checksum = original.ComputeChecksum();
    const std::string text = SerializeHelper::ToJsonText(original);

    PlayerSaveData ours;
    PlayerSaveData theirs;
    std::string error;
    ASSERT_TRUE(JsonReader::Read(text, json_detail::TargetOf(ours), error)) << error;
    ASSERT_TRUE(ReadWithNlohmann(text, json_detail::TargetOf(theirs), error)) << error;
    EXPECT_EQ(SerializeHelper::ToJsonText(ours), SerializeHelper::ToJsonText(theirs));
    EXPECT_EQ(SerializeHelper::ToJsonText(ours), text);
    // Fields are also compared directly, because two records that lost the same detail would still
    // give equal texts.
    EXPECT_EQ(ours.heroes[3].nickName, original.heroes[3].nickName);
    EXPECT_EQ(ours.heroes[4].exp, original.heroes[4].exp);
    EXPECT_EQ(ours.heroes[5].exp, original.heroes[5].exp);
    EXPECT_EQ(ours.coins, INT64_MIN);
    EXPECT_EQ(ours.checksum, ours.ComputeChecksum());

    // The same record as a person would lay it out.
    const std::string pretty = Json::parse(text).dump(2);
    PlayerSaveData fromPretty;
    // Json keeps object members sorted by key, so they may arrive in another order than the
    // writer's. The result must not depend on that order or on the blanks.
    ASSERT_TRUE(JsonReader::Read(pretty, json_detail::TargetOf(fromPretty), error)) << error;
    EXPECT_EQ(SerializeHelper::ToJsonText(fromPretty), text);
}

TEST(JsonReaderTest, MismatchesReadExactlyAsTheNlohmannPathReportsThem) {
    // The cases cover wrong kinds, numbers just outside a range (2147483648 is one past the 32-bit
    // maximum), keys written with escapes, which a path shows decoded, and broken syntax. The lone
    // surrogate under "unknown" shows that skipped members are checked too.
    const char* const cases[] = {
        R"({"level":"high"})",
        R"({"level":2147483648})",
        R"({"level":-2147483649})",
        R"({"level":1.5})",
        R"({"level":1e400})",
        R"({"level":18446744073709551616})",
        R"({"coins":-9223372036854775809})",
        R"({"coins":9223372036854775808})",
        R"({"isNoAds":1})",
        R"({"isNoAds":"true"})",
        R"({"playerName":7})",
        R"({"playerName":{}})",
        R"({"heroes":{"a":1}})",
        R"({"heroes":[{},{"skills":[{"level":"x"}]}]})",
        R"({"heroes":[{},null,{"nick\u004eame":5}]})",
        R"({"heroes":[{"exp":1e39}]})",
        R"({"heroes":[{"element":true}]})",
        R"({"tasks":{"12a":{}}})",
        R"({"tasks":{"5":{"isRewarded":"yes"}}})",
        R"({"tasks":{"99999999999":{}}})",
        R"({"counters":{"a\u00e9":"x"}})",
        R"({"bag":{"a":[{"a":"104"}]}})",
        R"({"guideFlags":[true,0]})",
        R"({"chapterStars":{"c":[1,[2]]}})",
        R"({"unknown":{"deep":[1,{"x":"\uD800"}]}})",
        R"([1,2])",
        R"("a save")",
        R"(null)",
        R"({"level":)",
        R"({"level":1} trailing)",
        R"({"heroes":[{"level":2},]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        PlayerSaveData ours;
        PlayerSaveData theirs;
        std::string ourError;
        std::string theirError;
        const bool ourOk = JsonReader::Read(text, json_detail::TargetOf(ours), ourError);
        const bool theirOk = ReadWithNlohmann(text, json_detail::TargetOf(theirs), theirError);
        // The expected verdict is not written down; the guard supplies it, so a case may be one
        // that both accept, such as null at the top.
        ASSERT_EQ(ourOk, theirOk) << ourError << " / " << theirError;
        if (ourOk) {
            EXPECT_EQ(SerializeHelper::ToJsonText(ours), SerializeHelper::ToJsonText(theirs));
        } else if (theirError.starts_with("[json.exception")) {
            // For syntax errors the two wordings differ, so only the kind of the reader's message
            // is checked.
            EXPECT_TRUE(ourError.starts_with("[json.exception.parse_error")) << ourError;
        } else {
            EXPECT_EQ(ourError, theirError);
        }
    }
}

// Damaged copies of real texts: whatever nlohmann-json takes or refuses, the reader does too,
// and what both take reads the same, whether into a tree, into a record or skipped.
TEST(JsonReaderTest, DamagedTextsAreJudgedAsNlohmannJsonJudgesThem) {
    PlayerSaveData record = SaveTest::MakeRichRecord(2);
    record.heroes[1].nickName = "\\u00e9 \"q\" 😀 \xE4\xB8\xAD";
    const std::string seeds[] = {
        SerializeHelper::ToJsonText(record),
        R"({"a":[1,-2,3.5e-3,true,false,null,"\uD83D\uDE00\u00e9\n"],"b":{"c":{}},"d":[[]],"e":-0.0})",
    };
    // Structural characters, parts of numbers and escapes, and bytes that break UTF-8. The array
    // has no terminator of its own, so sizeof counts exactly the pieces listed, the NUL among
    // them.
    const char pieces[] = {'"', '\\', '{', '}', '[', ']', ',', ':', '0', '1', '-', '+', 'e', '.', 'u', 'D', 'n', ' ',
                           '\n', '\0', 'x', '\x80', '\xC3', '\xED', '\xF4', '\xEF'};
    // The fixed seed and plain remainders give the same texts on every run and platform; the
    // standard distributions may differ between libraries.
    std::mt19937 random(20261226);
    int accepted = 0;
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = seeds[round % 2];
        const int edits = 1 + static_cast<int>(random() % 3);
        // An erase or a cut at 0 can leave the text empty, and the remainder by its size below
        // would then divide by zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random() % text.size();
            const char piece = pieces[random() % sizeof pieces];
            switch (random() % 4) {
                case 0: text[at] = piece; break;
                case 1: text.erase(at, 1); break;
                case 2: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), piece); break;
                default: text.resize(at); break;
            }
        }
        SCOPED_TRACE(text);
        const bool ok = Json::accept(text);
        (ok ? accepted : refused)++;
        std::string error;
        ASSERT_EQ(JsonReader::Read(text, JsonTarget{}, error), ok) << error;
        const std::string tree = ReadAsJson(text, error);
        // ReadAsJson reports a refusal through error alone, so its being empty stands for the
        // verdict.
        ASSERT_EQ(error.empty(), ok) << error;
        if (ok) {
            ASSERT_EQ(tree, Json::parse(text).dump());
        }
        PlayerSaveData ours;
        PlayerSaveData theirs;
        std::string theirError;
        const bool ourOk = JsonReader::Read(text, json_detail::TargetOf(ours), error);
        // The verdict is compared with the guard's record read and not with ok: a well-formed text
        // can still fail to map, for instance when an edit turns a number into a text.
        ASSERT_EQ(ourOk, ReadWithNlohmann(text, json_detail::TargetOf(theirs), theirError)) << error << " / " << theirError;
        if (ourOk) {
            ASSERT_EQ(SerializeHelper::ToJsonText(ours), SerializeHelper::ToJsonText(theirs));
        } else if (!theirError.starts_with("[json.exception")) {
            ASSERT_EQ(error, theirError);
        }
    }
    // Both kinds were met often enough to mean something.
    EXPECT_GT(accepted, 200);
    EXPECT_GT(refused, 1000);
}

// A save whose text the reader refuses goes the way of every damaged save: an error with the
// reason, "DeserializeJson Failed!", and no record.
TEST(JsonReaderTest, ARefusedSaveFileIsLoggedAndGivesNoRecord) {
    SaveCipherSettings::ResetForTest();
    std::string folder = (std::filesystem::temp_directory_path() / "json-reader-test-XXXXXX").string();
    // mkdtemp writes the unique name over the X characters in place, so it needs the string's own
    // buffer.
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const std::string path = folder + "/save";
    struct Case {
        const char* name;
        std::string json;
        const char* reason;
    };
    const Case cases[] = {
        {"lone surrogate", R"({"playerName":"\uD800"})", "surrogate"},
        {"trailing garbage", R"({"level":3}})", "expected end of input"},
        {"deep nesting", "{\"unknown\":" + Nest(5000, "[", "]") + "}", "nesting deeper than"},
        {"number overflow", R"({"playSeconds":1e999})", "number overflow"},
        {"ill-formed UTF-8", "{\"playerName\":\"\xC0\xAF\"}", "ill-formed UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = c.json;
        // Encodes the bytes in place. The same flag goes to DeserializeJson below, so that the
        // refusal comes from the JSON and not from the encoding.
        ASSERT_TRUE(SerializeHelper::EncodeFileText(bytes, true));
        {
            // The inner block closes the stream, so the bytes are written out before the file is
            // read.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << bytes;
        }
        // A new capture for each case keeps one case's messages from satisfying the next.
        Engine::LogCapture log;
        EXPECT_EQ(SerializeHelper::DeserializeJson<PlayerSaveData>(path, true), nullptr);
        EXPECT_TRUE(log.Contains(Engine::LogKind::kError, c.reason));
        EXPECT_TRUE(log.Contains(Engine::LogKind::kWarning, "DeserializeJson Failed!"));
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Halvern
