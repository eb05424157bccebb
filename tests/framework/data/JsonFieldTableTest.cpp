/*
 * Checks how records are turned into JSON text and back through a table that lists their members.
 * SerializeHelper does the conversion both ways, and the tests compare the text, the values read
 * back and the reasons given for refused input. Reading is lenient about missing, null and unknown
 * members but strict about kinds and ranges. The same table is also used to walk a record and hand
 * one shared recorder to the records nested in it.
 */
#include "framework/data/JsonFieldTable.h"

#include "framework/data/SerializeHelper.h"
#include "tests/framework/data/SaveTestRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace Halvern {
namespace {

using SaveTest::Element;
using SaveTest::HeroSaveData;
using SaveTest::PlayerSaveData;

// The numeric kinds a record may hold, each at its limits.
struct Numbers {
    std::int8_t tiny = 0;
    int normal = 0;
    std::uint32_t unsignedValue = 0;
    std::int64_t big = 0;
    float ratio = 0.f;
    double precise = 0;
    // The table is a local static, built on the first call and shared by all later ones. A member
    // left out of it would be neither written nor read, so a new member needs an entry here as
    // well.
    static const JsonFieldTable<Numbers>& JsonFields() {
        static const JsonFieldTable<Numbers> table{
            HALVERN_JSON_FIELD(Numbers, tiny),  HALVERN_JSON_FIELD(Numbers, normal),
            HALVERN_JSON_FIELD(Numbers, unsignedValue), HALVERN_JSON_FIELD(Numbers, big),
            HALVERN_JSON_FIELD(Numbers, ratio), HALVERN_JSON_FIELD(Numbers, precise),
        };
        return table;
    }
};

TEST(JsonFieldTableTest, ANestedRecordReadsBackEqual) {
    const PlayerSaveData original = SaveTest::MakeRichRecord(4);
    const std::string text = SerializeHelper::ToJsonText(original);
    PlayerSaveData copy;
    std::string error;
    ASSERT_TRUE(SerializeHelper::FromJsonText(text, copy, error)) << error;
    // Comparing the two texts covers all members in the tables at once; the checks below pin
    // single values, which would also catch a member lost in both directions.
    EXPECT_EQ(SerializeHelper::ToJsonText(copy), text);
    EXPECT_EQ(copy.playerName, original.playerName);
    // This is 2^53 + 1, which a double can't hold: a detour through one would give ...992.
    EXPECT_EQ(copy.coins, 9'007'199'254'740'993);
    ASSERT_EQ(copy.heroes.size(), 4u);
    EXPECT_EQ(copy.heroes[3].exp, original.heroes[3].exp);
    EXPECT_EQ(copy.heroes[2].element, Element::kWater);
    EXPECT_EQ(copy.heroes[1].skills[2].skillId, 50005);
    EXPECT_EQ(copy.tasks.at(400).progress, 12);
    EXPECT_EQ(copy.counters.at("name:with|separators"), 1);
    EXPECT_EQ(copy.bag.GetItemCount(2001), 99);
    EXPECT_EQ(copy.guideFlags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(copy.chapterStars.at("chapter_1"), (std::vector<int>{3, 3, 2}));
    EXPECT_TRUE(copy.chapterStars.at("chapter_2").empty());
    EXPECT_EQ(copy.checksum, copy.ComputeChecksum());
}

TEST(JsonFieldTableTest, MembersAreWrittenUnderTheirOwnNamesInTableOrder) {
    HeroSaveData hero;
    hero.heroId = 7;
    hero.exp = 0.1f;
    hero.element = Element::kWood;
    hero.skills.emplace_back();
    // The float is written as 0.1, not as the longer digits it has when widened to double, and the
    // enum as its number. The untouched members are written too, with their defaults.
    EXPECT_EQ(SerializeHelper::ToJsonText(hero),
              R"({"heroId":7,"level":1,"star":0,"exp":0.1,"element":3,"nickName":"",)"
              R"("skills":[{"skillId":0,"level":1}],"equipIds":[]})");
}

TEST(JsonFieldTableTest, MembersReadInAnyOrderAndALaterDuplicateWins) {
    HeroSaveData hero;
    std::string error;
    // "star" comes twice, first 2 and then 3, and the later value stays. The skill gives only its
    // level, so its other member keeps its default.
    ASSERT_TRUE(SerializeHelper::FromJsonText(R"({"star":2,"skills":[{"level":4}],"heroId":9,"star":3})", hero, error))
        << error;
    EXPECT_EQ(hero.heroId, 9);
    EXPECT_EQ(hero.star, 3);
    ASSERT_EQ(hero.skills.size(), 1u);
    EXPECT_EQ(hero.skills[0].level, 4);
}

TEST(JsonFieldTableTest, MissingNullAndUnknownMembersKeepTheDefaults) {
    HeroSaveData hero;
    std::string error;
    // The unknown member holds nested objects and arrays on purpose: it has to be skipped as a
    // whole for "skills" after it to be read properly.
    ASSERT_TRUE(SerializeHelper::FromJsonText(R"({"heroId":5,"level":null,"futureField":{"x":[1,{"y":null}]},"skills":null})",
                                              hero, error))
        << error;
    EXPECT_EQ(hero.heroId, 5);
    EXPECT_EQ(hero.level, 1);  // the constructor's value
    EXPECT_TRUE(hero.skills.empty());
    EXPECT_EQ(hero.nickName, "");
}

TEST(JsonFieldTableTest, NumbersReadAtTheirLimitsAndWholeFloats) {
    Numbers n;
    std::string error;
    ASSERT_TRUE(SerializeHelper::FromJsonText(
        R"({"tiny":-128,"normal":2147483647,"unsignedValue":4294967295,"big":-9223372036854775808,)"
        R"("ratio":0.25,"precise":1e300})",
        n, error))
        << error;
    EXPECT_EQ(n.tiny, -128);
    EXPECT_EQ(n.normal, 2147483647);
    EXPECT_EQ(n.unsignedValue, 4294967295u);
    EXPECT_EQ(n.big, INT64_MIN);
    EXPECT_EQ(n.ratio, 0.25f);
    EXPECT_EQ(n.precise, 1e300);
    // A float without a fraction is accepted for a whole-number member, and a whole number for a
    // float one.
    ASSERT_TRUE(SerializeHelper::FromJsonText(R"({"normal":3.0,"ratio":2})", n, error)) << error;
    EXPECT_EQ(n.normal, 3);
    // The limits themselves, written as floats.
    ASSERT_TRUE(SerializeHelper::FromJsonText(
        R"({"tiny":-128.0,"normal":2147483647.0,"unsignedValue":4294967295.0,"big":-9223372036854775808.0})", n, error))
        << error;
    EXPECT_EQ(n.tiny, -128);
    EXPECT_EQ(n.normal, 2147483647);
    EXPECT_EQ(n.unsignedValue, 4294967295u);
    EXPECT_EQ(n.big, INT64_MIN);
    // The second number is 2^63 - 1024, the largest double below 2^63. The next double up is 2^63
    // itself, already too large for the member.
    ASSERT_TRUE(SerializeHelper::FromJsonText(R"({"normal":-2147483648.0,"big":9223372036854774784.0})", n, error)) << error;
    EXPECT_EQ(n.normal, INT32_MIN);
    EXPECT_EQ(n.big, 9223372036854774784);
    // Still 2 from two reads earlier: the texts since then don't mention "ratio", and a missing
    // member keeps what the object held before the read.
    EXPECT_EQ(n.ratio, 2.f);

    Numbers odd;
    odd.ratio = 1.f / 0.f;  // no JSON form: written as null, read back as the default
    odd.precise = 0.1;
    const std::string text = SerializeHelper::ToJsonText(odd);
    EXPECT_NE(text.find(R"("ratio":null)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("precise":0.1)"), std::string::npos) << text;
}

TEST(JsonFieldTableTest, AValueOfTheWrongKindFailsAndNamesItsPlace) {
    struct Case {
        const char* json;
        // Only the start is compared, so the rest of a message, such as the parser's own details,
        // may vary.
        const char* error;  // the start of the reported reason
    };
    // The place is built from the outside in, with array positions from 0 and map keys in
    // brackets: the second hero's first skill gives heroes[1].skills[0].level. For the ranges, 4e9
    // is above 2147483647, and 9223372036854775808.0 is 2^63, one more than a signed 64-bit number
    // holds.
    const Case cases[] = {
        {R"({"level":"high"})", "level: expected a number, found a text"},
        {R"({"level":2147483648})", "level: number 2147483648 is out of range"},
        {R"({"level":1.5})", "level: expected a whole number"},
        // Whole numbers written as floats, each just past its kind's range.
        {R"({"level":4e9})", "level: number 4e9 is out of range"},
        {R"({"level":2147483648.0})", "level: number 2147483648.0 is out of range"},
        {R"({"level":-2147483649.0})", "level: number -2147483649.0 is out of range"},
        {R"({"coins":1e19})", "coins: number 1e19 is out of range"},
        {R"({"coins":9223372036854775808.0})", "coins: number 9223372036854775808.0 is out of range"},
        {R"({"isNoAds":1})", "isNoAds: expected a bool"},
        {R"({"heroes":{"a":1}})", "heroes: expected an array"},
        {R"({"heroes":[{},{"skills":[{"level":"x"}]}]})", "heroes[1].skills[0].level: expected a number"},
        {R"({"tasks":{"12a":{}}})", "tasks: key \"12a\" is not an integer"},
        {R"({"tasks":{"5":{"isRewarded":"yes"}}})", "tasks[5].isRewarded: expected a bool"},
        {R"({"bag":{"a":[{"a":"104"}]}})", "bag.a[0].a: expected a number"},
        {R"([1,2])", "expected an object"},
        {R"({"level":)", "[json.exception.parse_error"},
        {"", "[json.exception.parse_error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A fresh record and error text for every case, so nothing read before a failure carries
        // over into the next.
        PlayerSaveData record;
        std::string error;
        EXPECT_FALSE(SerializeHelper::FromJsonText(c.json, record, error));
        EXPECT_TRUE(error.starts_with(c.error)) << error;
    }
}

TEST(JsonFieldTableTest, AttachLinksEverySubRecordToTheFileRecorder) {
    PlayerSaveData record = SaveTest::MakeRichRecord(2);
    auto recorder = std::make_shared<DataDirtyRecorder>();
    // Done after the record is filled, since the parts checked below have to exist by then to
    // receive the recorder.
    PlayerSaveData::JsonFields().Attach(record, recorder);
    struct Case {
        const char* name;
        // Points into the record itself, so its lists must not grow or shrink while the cases are
        // in use.
        const DataDirtyHandler* part;
    };
    const Case cases[] = {
        {"root", &record},
        {"hero", &record.heroes[1]},
        {"skill in a hero", &record.heroes[1].skills[2]},
        {"task in a map", &record.tasks.at(100)},
        {"item pair handler", &record.bag},
        {"item pair in it", &record.bag.a[2]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each part, or the mark set by the one before would let this one pass.
        recorder->SetIsDirty(false);
        EXPECT_EQ(c.part->GetDirtyRecorder(), recorder);
        c.part->SetDataDirty();
        // Asked of the root although the part was marked: both share one recorder, so a change
        // deep inside shows at the top.
        EXPECT_TRUE(record.GetIsDataDirty());
    }
}

}  // namespace
}  // namespace Halvern
