/*
 * Exercises the binary and XML object files through types that register their own fields. One
 * sample object is written, read back and compared field by field; the other tests feed the
 * readers partial, damaged, mismatched or absent input. Readers report failure with a null pointer
 * and log lines rather than exceptions, so most checks pair a null result with the expected
 * message. The fixture helpers work on raw bytes in the test's data folder, which lets a test cut
 * or extend a file that the writer made.
 */
#include "framework/data/SerializeHelper.h"

#include "engine/base/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ObjectFileTest {

enum class Rarity { kCommon, kRare, kEpic };
// XML files store these names, so renaming a member changes the written text. The reader takes the
// number as well: 1 is kRare.
ENGINE_ENUM_NAMES(Rarity, kCommon, kRare, kEpic)

struct Reward {
    int itemId = 0;
    std::int64_t count = 0;

    // The string is the element name in XML and part of the file format, while the member pointer
    // says where the value goes.
    static void RegisterFields(Engine::StructFields<Reward>& fields) {
        fields.Field("itemId", &Reward::itemId).Field("count", &Reward::count);
    }
};

// A chest description with a field of every kind the registry writes, and a reference,
// which object files leave out.
struct ChestInfo {
    std::string name;
    bool isLocked = false;
    float openSeconds = 0.f;
    double weight = 0.0;
    std::uint32_t price = 0;
    Rarity rarity = Rarity::kCommon;
    std::vector<int> levels;
    std::vector<std::string> tags;
    Engine::Vector3 offset;
    Engine::Color glow;
    std::vector<Reward> rewards;
    Engine::Ref<Engine::GameObject> owner;

    // owner is registered like the others, so the test can show that a reference is skipped by its
    // kind and not because nobody listed it.
    static void RegisterFields(Engine::StructFields<ChestInfo>& fields) {
        fields.Field("name", &ChestInfo::name)
            .Field("isLocked", &ChestInfo::isLocked)
            .Field("openSeconds", &ChestInfo::openSeconds)
            .Field("weight", &ChestInfo::weight)
            .Field("price", &ChestInfo::price)
            .Field("rarity", &ChestInfo::rarity)
            .Field("levels", &ChestInfo::levels)
            .Field("tags", &ChestInfo::tags)
            .Field("offset", &ChestInfo::offset)
            .Field("glow", &ChestInfo::glow)
            .Field("rewards", &ChestInfo::rewards)
            .Field("owner", &ChestInfo::owner);
    }
};

// Values that a careless format would damage. 0.1f and 1/3 have no exact binary form and need
// enough digits in text, 4000000000 is above the signed 32-bit limit of 2147483647, and 9000000000
// needs 64 bits. The tags hold an empty text, outer spaces and a text that looks like a number.
ChestInfo Sample() {
    ChestInfo c;
    c.name = "Gold <chest> & \"friends\" 金";
    c.isLocked = true;
    c.openSeconds = 0.1f;
    c.weight = 1.0 / 3.0;
    c.price = 4000000000u;
    c.rarity = Rarity::kEpic;
    c.levels = {1, -2, 3};
    c.tags = {"", "  spaced  ", "7"};
    c.offset = {1.5f, -2.f, 0.25f};
    c.glow = {1.f, 0.5f, 0.f, 0.75f};
    c.rewards = {{101, 5}, {102, 9000000000LL}};
    return c;
}

// Floating-point fields are compared exactly, since a round trip must give back the same bits'
// value and not a near one. owner is not compared, because it is never written.
void ExpectSame(const ChestInfo& a, const ChestInfo& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.isLocked, b.isLocked);
    EXPECT_EQ(a.openSeconds, b.openSeconds);
    EXPECT_EQ(a.weight, b.weight);
    EXPECT_EQ(a.price, b.price);
    EXPECT_EQ(a.rarity, b.rarity);
    EXPECT_EQ(a.levels, b.levels);
    EXPECT_EQ(a.tags, b.tags);
    EXPECT_EQ(a.offset, b.offset);
    EXPECT_EQ(a.glow, b.glow);
    // Guards the indexing below. ASSERT returns from this helper only, so the calling test carries
    // on.
    ASSERT_EQ(a.rewards.size(), b.rewards.size());
    for (std::size_t i = 0; i < a.rewards.size(); ++i) {
        EXPECT_EQ(a.rewards[i].itemId, b.rewards[i].itemId);
        EXPECT_EQ(a.rewards[i].count, b.rewards[i].count);
    }
}

class SerializeHelperObjectTest : public Engine::Testing::EngineTest {
protected:
    std::string PathOf(const std::string& name) const { return DataFolder() + "/" + name; }
    void WriteFile(const std::string& name, const std::string& bytes) const {
        // Binary mode keeps line ends and bytes such as 0xff as given. The stream is closed when
        // the statement ends, so a reader can open the file at once.
        std::ofstream(PathOf(name), std::ios::binary | std::ios::trunc) << bytes;
    }
    // A file that cannot be opened gives an empty string, not an error.
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

using Halvern::SerializeHelper;

TEST_F(SerializeHelperObjectTest, BinaryAndXmlFilesRoundTripEveryWrittenField) {
    const ChestInfo chest = Sample();
    ASSERT_TRUE(SerializeHelper::SerializeBinary(PathOf("chest.bin"), &chest));
    ASSERT_TRUE(SerializeHelper::SerializeXML(PathOf("chest.xml"), &chest));

    std::unique_ptr<ChestInfo> fromBinary = SerializeHelper::DeserializeBinary<ChestInfo>(PathOf("chest.bin"));
    ASSERT_NE(fromBinary, nullptr);
    ExpectSame(chest, *fromBinary);
    std::unique_ptr<ChestInfo> fromXml = SerializeHelper::DeserializeXML<ChestInfo>(PathOf("chest.xml"));
    ASSERT_NE(fromXml, nullptr);
    ExpectSame(chest, *fromXml);

    const std::string xml = ReadFile("chest.xml");
    EXPECT_NE(xml.find("<ChestInfo>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<rarity>kEpic</rarity>"), std::string::npos) << "enumerations by member name";
    EXPECT_NE(xml.find("&lt;chest&gt; &amp;"), std::string::npos) << "texts are escaped";
    EXPECT_EQ(xml.find("owner"), std::string::npos) << "references are not written";

    // This overload takes over the stream through a unique_ptr. It gets the same bytes as the
    // file, so the result must match the read by path.
    std::unique_ptr<ChestInfo> fromStream =
        SerializeHelper::DeserializeBinary<ChestInfo>(std::make_unique<std::istringstream>(ReadFile("chest.bin")));
    ASSERT_NE(fromStream, nullptr);
    EXPECT_EQ(fromStream->name, chest.name);
    // Looks at the log of the whole test, so it covers the writes and all three reads.
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kWarning, "Failed"));
}

TEST_F(SerializeHelperObjectTest, AnXmlFileMayLeaveMembersOutAndOrderThemFreely) {
    // rarity comes before name here, though the type registers them the other way round. The
    // reward has a count but no itemId, so leaving members out works inside nested items too.
    WriteFile("partial.xml", "<?xml version=\"1.0\"?>\n<ChestInfo>\n  <rarity>1</rarity>\n  <name>Box</name>\n"
                             "  <levels><item>4</item></levels>\n  <rewards><item><count>2</count></item></rewards>\n"
                             "</ChestInfo>\n");
    std::unique_ptr<ChestInfo> chest = SerializeHelper::DeserializeXML<ChestInfo>(PathOf("partial.xml"));
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->name, "Box");
    EXPECT_EQ(chest->rarity, Rarity::kRare) << "a member's number reads too";
    EXPECT_EQ(chest->levels, (std::vector<int>{4}));
    ASSERT_EQ(chest->rewards.size(), 1u);
    EXPECT_EQ(chest->rewards[0].count, 2);
    EXPECT_FALSE(chest->isLocked) << "members left out keep their defaults";
}

// Each bad file logs its reason and the Part's warning, and gives null; nothing is thrown.
TEST_F(SerializeHelperObjectTest, BadFilesLogTheirReasonAndGiveNull) {
    const ChestInfo chest = Sample();
    ASSERT_TRUE(SerializeHelper::SerializeBinary(PathOf("good.bin"), &chest));
    const std::string good = ReadFile("good.bin");
    // A well-formed file of another type: its bytes are fine, and only the stored type name can
    // give it away.
    Reward reward;
    ASSERT_TRUE(SerializeHelper::SerializeBinary(PathOf("reward.bin"), &reward));
    // Keeps the first 18 bytes of a good file, the last nine being the letters of "ChestInfo", so
    // the type check passes and the reader gets as far as the count.
    std::string hugeCount = good.substr(0, 4 + 1 + 4 + 9);  // mark, version, "ChestInfo", then an object tag
    hugeCount += '\x07';
    // The length 4 is given explicitly. Read low byte first, these bytes are 2147483647, and no
    // data follows them, so the reader must compare the count with what is left before it trusts
    // it.
    hugeCount += std::string("\xff\xff\xff\x7f", 4);

    struct Case {
        const char* what;
        const char* file;
        std::string bytes;
        bool isXml;
        const char* error;    // empty: no error line
        const char* warning;
    };
    // The text after "Failed" matters: the file cut short expects a colon, the other binary rows
    // an exclamation mark. "<price>-1</price>" is a whole number but does not fit the unsigned
    // field, so its error differs from that for "cheap".
    const Case cases[] = {
        {"binary cut short", "cut.bin", good.substr(0, good.size() - 5), false, "the data ends early",
         "DeserializeBinary Failed:"},
        {"binary of another type", "reward.bin", ReadFile("reward.bin"), false, "holds a Reward, not a ChestInfo",
         "DeserializeBinary Failed!"},
        {"not an object file", "text.bin", "hello", false, "no \"HOBJ\" mark", "DeserializeBinary Failed!"},
        {"a count past the end", "count.bin", hugeCount, false, "past the data's end", "DeserializeBinary Failed!"},
        {"malformed XML", "bad.xml", "<ChestInfo><name>Box</ChestInfo>", true, "not XML", "DeserializeXML Failed!"},
        {"empty XML", "empty.xml", "", true, "not XML", "DeserializeXML Failed!"},
        {"XML of another root", "root.xml", "<Reward><itemId>3</itemId></Reward>", true,
         "the root element is <Reward>, not <ChestInfo>", "DeserializeXML Failed!"},
        {"XML value of the wrong kind", "kind.xml", "<ChestInfo><price>cheap</price></ChestInfo>", true,
         "price: expected a whole number", "DeserializeXML Failed!"},
        {"XML number out of range", "range.xml", "<ChestInfo><price>-1</price></ChestInfo>", true, "out of range",
         "DeserializeXML Failed!"},
        {"XML member unknown", "unknown.xml", "<ChestInfo><colour>red</colour></ChestInfo>", true,
         "colour: unknown field", "DeserializeXML Failed!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Several rows share a warning, so one left from the row before would hide a missing
        // message.
        Log().Clear();
        // For reward.bin this writes back the bytes that were read from it while the table was
        // built.
        WriteFile(c.file, c.bytes);
        const bool isNull = c.isXml ? SerializeHelper::DeserializeXML<ChestInfo>(PathOf(c.file)) == nullptr
                                    : SerializeHelper::DeserializeBinary<ChestInfo>(PathOf(c.file)) == nullptr;
        EXPECT_TRUE(isNull);
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, c.error));
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, c.warning));
    }
}

TEST_F(SerializeHelperObjectTest, MissingPathsFilesAndObjectsAreRefusedWithTheirWarnings) {
    const ChestInfo chest;
    struct Case {
        const char* what;
        bool result;
        const char* warning;
    };
    // The calls run here, in row order, while the table is being built. By the time the loop
    // starts the log holds the warnings of all rows, so it must not be cleared inside the loop.
    // The empty string and the empty unique_ptr are spelled out by type to choose between the path
    // and stream overloads.
    const Case cases[] = {
        {"binary write without a path", SerializeHelper::SerializeBinary<ChestInfo>("", &chest),
         "SerializeBinary Without Valid Path."},
        {"binary write of nothing", SerializeHelper::SerializeBinary<ChestInfo>(PathOf("a.bin"), nullptr),
         "SerializeBinary obj is Null."},
        {"XML write without a path", SerializeHelper::SerializeXML<ChestInfo>("", &chest),
         "SerializeXML Without Valid Path."},
        {"XML write of nothing", SerializeHelper::SerializeXML<ChestInfo>(PathOf("a.xml"), nullptr),
         "SerializeXML obj is Null."},
        {"binary read without a path", SerializeHelper::DeserializeBinary<ChestInfo>(std::string()) != nullptr,
         "DeserializeBinary Without Valid Path."},
        {"binary read of no file", SerializeHelper::DeserializeBinary<ChestInfo>(PathOf("none.bin")) != nullptr,
         "DeserializeBinary File Not Exit."},
        {"binary read of no stream", SerializeHelper::DeserializeBinary<ChestInfo>(std::unique_ptr<std::istream>()) != nullptr,
         "DeserializeBinary Failed!"},
        {"XML read without a path", SerializeHelper::DeserializeXML<ChestInfo>("") != nullptr,
         "DeserializeXML Without Valid Path."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.result);
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, c.warning));
    }
    // A null object has to be refused before the output file is opened, or an empty file would
    // stay behind.
    EXPECT_FALSE(std::filesystem::exists(PathOf("a.bin")));
    // The rows above left warnings, which would spoil the check that a missing XML file adds none.
    Log().Clear();
    EXPECT_EQ(SerializeHelper::DeserializeXML<ChestInfo>(PathOf("none.xml")), nullptr);
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kWarning, "")) << "a missing XML file is no failure, like a missing save";
}

}  // namespace ObjectFileTest
