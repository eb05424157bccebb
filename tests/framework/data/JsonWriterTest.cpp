/*
 * Checks the exact text JsonWriter produces, first for single strings and then for a nested
 * structure built call by call. The strings also go through SerializeHelper as a member of a small
 * record, so that what is written is shown to parse again.
 */
#include "framework/data/JsonWriter.h"

#include "framework/data/SerializeHelper.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace Halvern {
namespace {

// One text member, so what the writer makes can be read back through a record.
struct Note {
    std::string text;
    static const JsonFieldTable<Note>& JsonFields() {
        // Built on the first call and kept for the whole run, so the returned reference stays
        // valid.
        static const JsonFieldTable<Note> table{HALVERN_JSON_FIELD(Note, text)};
        return table;
    }
};

TEST(JsonWriterTest, TextsAreEscapedAndAlwaysParseAgain) {
    struct Case {
        const char* name;
        std::string text;
        const char* written;  // between the quotes
        std::string readBack;
    };
    // Ill-formed UTF-8 is replaced byte by byte with U+FFFD (EF BF BD): the cut E5 8B gives two
    // marks and the encoded surrogate ED A0 80 gives three. Only in those cases does readBack
    // differ from text.
    const Case cases[] = {
        {"plain", "abc", "abc", "abc"},
        {"quotes and backslashes", "a\"b\\c", "a\\\"b\\\\c", "a\"b\\c"},
        {"line ends and tabs", "a\nb\r\tc", "a\\nb\\r\\tc", "a\nb\r\tc"},
        {"other control characters", std::string("\x01\x1f\b\f", 4), "\\u0001\\u001f\\b\\f", std::string("\x01\x1f\b\f", 4)},
        {"zero byte", std::string("a\0b", 3), "a\\u0000b", std::string("a\0b", 3)},
        {"CJK and emoji", "勇者🙂", "勇者🙂", "勇者🙂"},
        {"broken UTF-8", "ok\xff\xfe!", "ok\xEF\xBF\xBD\xEF\xBF\xBD!", "ok\xEF\xBF\xBD\xEF\xBF\xBD!"},
        {"cut sequence", "\xE5\x8B", "\xEF\xBF\xBD\xEF\xBF\xBD", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"encoded surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JsonWriter writer;
        writer.String(c.text);
        EXPECT_EQ(writer.Text(), std::string("\"") + c.written + "\"");
        Note note{c.text};
        Note back;
        std::string error;
        ASSERT_TRUE(SerializeHelper::FromJsonText(SerializeHelper::ToJsonText(note), back, error)) << error;
        EXPECT_EQ(back.text, c.readBack);
    }
}

TEST(JsonWriterTest, NumbersAndStructure) {
    // The calls never ask for a comma or a colon; the writer places them. The float 0.1f must come
    // out as 0.1, not as the longer digits of its value as a double. NaN and infinity have no form
    // in JSON and become null.
    JsonWriter writer;
    writer.BeginObject();
    writer.Key("a");
    writer.BeginArray();
    writer.Int(std::numeric_limits<std::int64_t>::min());
    writer.UInt(std::numeric_limits<std::uint64_t>::max());
    writer.Double(0.1);
    writer.Float(0.1f);
    writer.Float(std::numeric_limits<float>::quiet_NaN());
    writer.Double(-std::numeric_limits<double>::infinity());
    writer.BeginObject();
    writer.EndObject();
    writer.BeginArray();
    writer.EndArray();
    writer.Bool(false);
    writer.Null();
    writer.EndArray();
    writer.Key("b");
    writer.String("");
    writer.EndObject();
    EXPECT_EQ(writer.Text(),
              R"({"a":[-9223372036854775808,18446744073709551615,0.1,0.1,null,null,{},[],false,null],"b":""})");
}

}  // namespace
}  // namespace Halvern
