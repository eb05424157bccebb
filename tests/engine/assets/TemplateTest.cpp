/*
 * Covers templates from JSON text to live objects: parsing fields by their registered types,
 * resolving references, expanding nested templates and creating the objects. Some tests call
 * Template::Parse to inspect the list of problems directly, others load files through Resources to
 * see what reaches the log. FieldHolder and its nested structs give the parser one target for each
 * kind of field. Wrong values, unknown names and exceeded limits refuse a template, while a
 * missing sprite or asset leaves the field empty with a warning.
 */
#include "engine/assets/Template.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/TextAsset.h"
#include "tests/engine/assets/AssetsFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace Engine::Testing {
namespace {

// The element of a list inside a struct, so a reference in it sits two levels below the component.
// The initial values matter: count starts at 1, and an entry that leaves it out must keep that 1.
struct RewardEntry {
    int id = 0;
    int count = 1;
    Ref<TestLabel> label;

    static void RegisterFields(StructFields<RewardEntry>& fields) {
        fields.Field("id", &RewardEntry::id).Field("count", &RewardEntry::count).Field("label", &RewardEntry::label);
    }
};

// The outer struct, holding a list of structs. Its title starts as "untitled" so that a field left
// out can be told from one cleared to an empty text.
struct RewardRow {
    std::string title = "untitled";
    std::vector<RewardEntry> entries;

    static void RegisterFields(StructFields<RewardRow>& fields) {
        fields.Field("title", &RewardRow::title).Field("entries", &RewardRow::entries);
    }
};

// An enumeration without a name table: templates write its numbers.
enum class PlainKind { kFirst, kSecond };

// One field of every supported type.
class FieldHolder : public Behaviour {
public:
    // The text given to Field is the key looked up in the JSON, and the member pointer fixes the
    // type the value must have. A member that is not listed here cannot be set from a template:
    // its key would be refused as an unknown field.
    static void RegisterComponent(ComponentRegistry& registry) {
        registry.Add<FieldHolder>()
            .Field("flag", &FieldHolder::flag)
            .Field("tiny", &FieldHolder::tiny)
            .Field("small", &FieldHolder::small)
            .Field("count", &FieldHolder::count)
            .Field("big", &FieldHolder::big)
            .Field("mask", &FieldHolder::mask)
            .Field("ratio", &FieldHolder::ratio)
            .Field("precise", &FieldHolder::precise)
            .Field("title", &FieldHolder::title)
            .Field("align", &FieldHolder::align)
            .Field("kind", &FieldHolder::kind)
            .Field("offset", &FieldHolder::offset)
            .Field("point", &FieldHolder::point)
            .Field("border", &FieldHolder::border)
            .Field("tint", &FieldHolder::tint)
            .Field("turn", &FieldHolder::turn)
            .Field("ids", &FieldHolder::ids)
            .Field("names", &FieldHolder::names)
            .Field("row", &FieldHolder::row)
            .Field("icon", &FieldHolder::icon)
            .Field("level", &FieldHolder::level)
            .Field("label", &FieldHolder::label);
    }

    bool flag = false;
    // The two 8-bit members have different ranges, -128 to 127 and 0 to 255, so the tests can show
    // that limits come from the member's type and not from a common integer.
    std::int8_t tiny = 0;
    std::uint8_t small = 0;
    int count = 0;
    std::int64_t big = 0;
    std::uint32_t mask = 0;
    float ratio = 0.f;
    double precise = 0.0;
    std::string title;
    TestAlignment align = TestAlignment::kUpperLeft;
    // This enumeration has no names to read, so the number 1 is accepted for kSecond while the
    // text "kSecond" is refused; align takes both forms.
    PlainKind kind = PlainKind::kFirst;
    Vector2 offset;
    Vector3 point;
    Vector4 border;
    Color tint;
    Quaternion turn;
    std::vector<int> ids;
    std::vector<std::string> names;
    RewardRow row;
    Sprite icon;
    std::shared_ptr<const TextAsset> level;
    // Resolved within the created objects, so it points at a component of the same instance and
    // not at something in the template.
    Ref<TestLabel> label;
};

class TemplateTest : public AssetsFixture {
protected:
    // FieldHolder has to be registered before any template that uses it is parsed, since an
    // unregistered component type refuses the template. The sprite and the text file are what the
    // icon and level fields refer to.
    void SetUp() override {
        AssetsFixture::SetUp();
        ComponentRegistry::Get().Register<FieldHolder>();
        Write("Sprites/common.sprites.json",
              R"({ "atlas": "common", "sprites": [ { "name": "coin", "size": [48, 48], "shape": "circle" } ] })");
        Write("Levels/1001.txt", "board");
    }

    // A root holding a FieldHolder with the given fields, and a child "Child" with a label.
    std::string HolderTemplate(const std::string& fields) const {
        // The fields are pasted in right after a comma, so the argument needs at least one "key":
        // value pair and no braces around the whole. An empty text would leave a trailing comma,
        // which the parser rejects.
        return R"({ "name": "Root", "components": [ { "type": "FieldHolder", )" + fields +
               R"( } ], "children": [ { "name": "Child", "components": [ { "type": "TestLabel", "text": "child" } ] } ] })";
    }
};

TEST_F(TemplateTest, EveryFieldTypeReadsItsTemplateValue) {
    struct Case {
        const char* fields;
        std::function<void(const FieldHolder&)> check;
    };
    // Several values sit on an edge. -128, 255 and 4294967295 are limits of their types, and
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it comes through intact only if
    // integers are never read as floating point.
    const Case cases[] = {
        {R"("flag": true)", [](const FieldHolder& h) { EXPECT_TRUE(h.flag); }},
        {R"("tiny": -128, "small": 255)", [](const FieldHolder& h) { EXPECT_EQ(h.tiny, -128); EXPECT_EQ(h.small, 255); }},
        {R"("count": -7, "big": 9007199254740993)", [](const FieldHolder& h) { EXPECT_EQ(h.count, -7); EXPECT_EQ(h.big, 9007199254740993LL); }},
        {R"("mask": 4294967295)", [](const FieldHolder& h) { EXPECT_EQ(h.mask, 4294967295u); }},
        {R"("ratio": 0.25, "precise": 2)", [](const FieldHolder& h) { EXPECT_EQ(h.ratio, 0.25f); EXPECT_EQ(h.precise, 2.0); }},
        {R"("title": "宝箱")", [](const FieldHolder& h) { EXPECT_EQ(h.title, "宝箱"); }},
        {R"("align": "kMiddleCenter")", [](const FieldHolder& h) { EXPECT_EQ(h.align, TestAlignment::kMiddleCenter); }},
        {R"("align": 2)", [](const FieldHolder& h) { EXPECT_EQ(h.align, TestAlignment::kLowerRight); }},
        {R"("kind": 1)", [](const FieldHolder& h) { EXPECT_EQ(h.kind, PlainKind::kSecond); }},
        {R"("offset": [3, -4.5], "point": [1, 2])", [](const FieldHolder& h) {
             EXPECT_EQ(h.offset, Vector2(3.f, -4.5f));
             // Two numbers are enough for a three-part vector; z then stays 0.
             EXPECT_EQ(h.point, Vector3(1.f, 2.f, 0.f));
         }},
        {R"("border": 16)", [](const FieldHolder& h) { EXPECT_EQ(h.border, (Vector4{16.f, 16.f, 16.f, 16.f})); }},
        {R"("border": [1, 2, 3, 4])", [](const FieldHolder& h) { EXPECT_EQ(h.border, (Vector4{1.f, 2.f, 3.f, 4.f})); }},
        {R"("tint": "#FF000080")", [](const FieldHolder& h) {
             EXPECT_EQ(h.tint.r, 1.f);
             EXPECT_EQ(h.tint.g, 0.f);
             // The last pair of digits is the alpha: hex 80 is 128, which gives 128 / 255, about
             // 0.502. Unlike FF and 00 it has no exact float value, hence the tolerance.
             EXPECT_NEAR(h.tint.a, 128.f / 255.f, 1e-6f);
         }},
        {R"("tint": [0, 0.5, 1])", [](const FieldHolder& h) { EXPECT_EQ(h.tint, Color(0.f, 0.5f, 1.f, 1.f)); }},
        {R"("turn": [0, 0, 90])", [](const FieldHolder& h) { EXPECT_NEAR(h.turn.EulerAngles().z, 90.f, 1e-3f); }},
        {R"("ids": [3, 1, 2], "names": ["a", ""])", [](const FieldHolder& h) {
             EXPECT_EQ(h.ids, (std::vector<int>{3, 1, 2}));
             EXPECT_EQ(h.names, (std::vector<std::string>{"a", ""}));
         }},
        {R"("row": { "entries": [ { "id": 5, "label": { "ref": "Child:TestLabel" } }, { "id": 6, "count": 2 } ] })",
         [](const FieldHolder& h) {
             EXPECT_EQ(h.row.title, "untitled");  // left out: the struct's own default
             ASSERT_EQ(h.row.entries.size(), 2u);
             EXPECT_EQ(h.row.entries[0].id, 5);
             // The first entry leaves out count and the second leaves out label, so each shows
             // that a missing field keeps the default of its own element.
             EXPECT_EQ(h.row.entries[0].count, 1);
             ASSERT_TRUE(h.row.entries[0].label);
             EXPECT_EQ(h.row.entries[0].label->m_Text, "child");
             EXPECT_EQ(h.row.entries[1].count, 2);
             EXPECT_FALSE(h.row.entries[1].label);
         }},
        {R"("icon": "common/coin")", [](const FieldHolder& h) {
             EXPECT_EQ(h.icon.GetFullName(), "common/coin");
             EXPECT_EQ(h.icon.shape, SpriteShape::kCircle);
         }},
        {R"("level": "Resources/Levels/1001")", [](const FieldHolder& h) {
             // The path was written with the "Resources/" prefix, which asset fields accept just
             // as direct loads do.
             ASSERT_TRUE(h.level);
             EXPECT_EQ(h.level->GetText(), "board");
         }},
        {R"("label": { "ref": "Child:TestLabel" })", [](const FieldHolder& h) {
             ASSERT_TRUE(h.label);
             EXPECT_EQ(h.label->GetGameObject()->GetName(), "Child");
         }},
        {R"("label": null, "icon": null, "level": null)", [](const FieldHolder& h) {
             // An explicit null is a valid value for references, sprites and assets. It leaves the
             // field empty and must add no problem to the list, unlike a name that cannot be
             // found.
             EXPECT_FALSE(h.label);
             EXPECT_FALSE(h.icon.IsValid());
             EXPECT_FALSE(h.level);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        std::vector<TemplateProblem> problems;
        // Parse takes the text directly and returns its problems in the vector, so neither a
        // template file nor the log is involved. The vector is new for each case, which lets the
        // next check demand that it is empty.
        auto tmpl = Template::Parse("Holder", HolderTemplate(c.fields), problems);
        ASSERT_TRUE(tmpl);
        EXPECT_TRUE(problems.empty()) << problems.front().text;
        GameObject* root = Instantiate(*tmpl);
        ASSERT_NE(root, nullptr);
        // The check runs on the component of the created object and not on the parsed data, so it
        // covers both reading the value and carrying it into the instance.
        c.check(*root->GetComponent<FieldHolder>());
        Object::Destroy(root);
        Step();
    }
}

TEST_F(TemplateTest, AValueOfTheWrongShapeRefusesTheTemplateAndNamesTheField) {
    struct Case {
        const char* fields;
        const char* expected;
    };
    // Each case breaks one rule, and the message must lead to the exact spot, down to a list index
    // such as "row.entries[0].label". Numbers are refused and not clamped: 300 does not become 127
    // in an 8-bit field, and 4294967296 is just one past the 32-bit limit. The reference cases
    // fail for different reasons: no object at the path, no such component on it, or a component
    // of another class.
    const Case cases[] = {
        {R"("count": 1.5)", "Root: FieldHolder.count: expected a whole number, got 1.5"},
        {R"("tiny": 300)", "FieldHolder.tiny: 300 is out of range (-128 to 127)"},
        {R"("small": -1)", "FieldHolder.small: -1 is out of range"},
        {R"("mask": 4294967296)", "FieldHolder.mask: 4294967296 is out of range"},
        {R"("flag": 1)", "FieldHolder.flag: expected true or false, got an integer"},
        {R"("title": 5)", "FieldHolder.title: expected a text, got an integer"},
        {R"("align": "kMiddle")", "'kMiddle' is not a member of TestAlignment (kUpperLeft, kMiddleCenter, kLowerRight)"},
        {R"("kind": "kSecond")", "FieldHolder.kind: expected a number for this enumeration, got 'kSecond'"},
        {R"("offset": [1])", "FieldHolder.offset: expected 2 numbers, got 1"},
        {R"("tint": "#12345")", "'#12345' is not a colour"},
        {R"("ids": [1, "a"])", "FieldHolder.ids[1]: expected a whole number, got a text"},
        {R"("row": { "titel": "x" })", "FieldHolder.row.titel: unknown field"},
        {R"("row": { "entries": [ { "label": { "ref": "Child" } } ] })", "FieldHolder.row.entries[0].label: 'Child' names a game object"},
        {R"("label": "Child:TestLabel")", "FieldHolder.label: expected a reference {\"ref\": \"path:Type\"}, got a text"},
        {R"("label": { "ref": "Nope:TestLabel" })", "reference 'Nope:TestLabel': no object at 'Nope'"},
        {R"("label": { "ref": "Child:TestPanel" })", "reference 'Child:TestPanel': no component 'TestPanel' on 'Root/Child'"},
        {R"("label": { "ref": "Child:Transform" })", "'Child:Transform' names a transform; the field takes a TestLabel"},
        {R"("label": { "ref": "Child:TestLabel", "x": 1 })", "a reference is written {\"ref\": \"path:Type\"}"},
        {R"("labl": 1)", "Root: FieldHolder.labl: unknown field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        std::vector<TemplateProblem> problems;
        EXPECT_FALSE(Template::Parse("Holder", HolderTemplate(c.fields), problems));
        // This has to stop the test when it fails, because front() on an empty vector is
        // undefined.
        ASSERT_FALSE(problems.empty());
        EXPECT_TRUE(problems.front().isError);
        EXPECT_NE(problems.front().text.find(c.expected), std::string::npos) << problems.front().text;
    }
}

TEST_F(TemplateTest, AMissingSpriteOrAssetWarnsAndKeepsTheTemplate) {
    std::vector<TemplateProblem> problems;
    // Both names are well formed but lead to nothing. Unlike a bad reference inside the template,
    // that is a warning, so one missing picture does not take a whole screen away.
    auto tmpl = Template::Parse("Holder", HolderTemplate(R"("icon": "common/nope", "level": "Levels/9999")"), problems);
    ASSERT_TRUE(tmpl);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_FALSE(problems[0].isError);
    EXPECT_EQ(problems[0].text, "Root: FieldHolder.icon: no sprite 'common/nope'; the field stays empty");
    EXPECT_EQ(problems[1].text, "Root: FieldHolder.level: no TextAsset at 'Levels/9999'; the field stays empty");
    // The template must also be usable, not merely returned: creating the objects works, and the
    // icon is simply empty.
    GameObject* root = Instantiate(*tmpl);
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->GetComponent<FieldHolder>()->icon.IsValid());
}

// Nesting a reader would follow down the stack: 100,000 arrays inside a text field (200 KB),
// and 20,000 nodes each the only child of the one before.
std::string DeepArraysInAField() {
    // The brackets are balanced, so the depth is the only thing wrong. The text before them is 67
    // characters long and opens three levels, so the 510th bracket is level 513, at column 67 +
    // 510 = 577, which is where the error is expected.
    return R"({ "name": "Broken", "components": [ { "type": "TestLabel", "text": )" + std::string(100000, '[') +
           std::string(100000, ']') + " } ] }";
}
std::string DeepChildren() {
    std::string json;
    // Each turn writes 29 characters and opens two levels, an object and its list of children.
    // After 256 turns the depth is 512 at column 7424, so the next brace, at column 7425, is the
    // first one too deep.
    for (int i = 0; i < 20000; ++i) json += R"({ "name": "N", "children": [ )";
    json += "{}";
    for (int i = 0; i < 20000; ++i) json += " ] }";
    return json;
}

TEST_F(TemplateTest, ABrokenFileIsLoggedWithFileAndPlaceAndRefusedWithoutObjects) {
    struct Case {
        const char* name;
        // A std::string and not a pointer like its neighbours, because the two deep texts are
        // built at run time and the array has to own them.
        std::string json;
        const char* expected;
    };
    // The expected texts include the file and the path of the node. In the first case the trailing
    // comma is noticed at the closing brace, the 21st character, and not at the comma itself.
    const Case cases[] = {
        {"malformed JSON", R"({ "name": "Broken", })", "Broken.json: malformed JSON: parse error at line 1, column 21"},
        {"root is a list", R"([1, 2])", "Broken.json: (root): a node must be an object, got a list"},
        {"unknown component",
         R"({ "name": "Broken", "children": [ { "name": "Box", "components": [ { "type": "Txt" } ] } ] })",
         "Broken.json: Broken/Box: component 'Txt' is not registered"},
        {"component without type", R"({ "name": "Broken", "components": [ { "text": "x" } ] })",
         "Broken.json: Broken: a component needs a \"type\""},
        {"unknown field",
         R"({ "name": "Broken", "children": [ { "name": "Box", "components": [ { "type": "TestLabel", "txet": "x" } ] } ] })",
         "Broken.json: Broken/Box: TestLabel.txet: unknown field"},
        {"bad reference",
         R"({ "name": "Broken", "components": [ { "type": "TestPanel", "m_Title": { "ref": "Box/Title:TestLabel" } } ] })",
         "Broken.json: Broken: TestPanel.m_Title: reference 'Box/Title:TestLabel': no object at 'Box/Title'"},
        {"reference of the wrong class",
         R"({ "name": "Broken", "components": [ { "type": "TestPanel", "m_Title": { "ref": ":TestPanel" } } ] })",
         "Broken: TestPanel.m_Title: ':TestPanel' is a TestPanel; the field takes a TestLabel"},
        {"unknown node key", R"({ "name": "Broken", "chidren": [] })", "Broken.json: Broken: unknown key 'chidren'"},
        {"bad rect", R"({ "name": "Broken", "rect": { "pos": [1, 2, 3] } })",
         "Broken.json: Broken: rect.pos: expected 2 numbers, got 3"},
        {"bad layer", R"({ "name": "Broken", "layer": 40 })", "Broken.json: Broken: 40 is out of range (0 to 31)"},
        {"missing nested template", R"({ "name": "Broken", "children": [ { "template": "Common/Nope", "name": "Ok" } ] })",
         "Broken.json: Broken/Ok: nested template 'Common/Nope' could not be loaded"},
        {"nested path climbing out", R"({ "name": "Broken", "children": [ { "template": "../secret" } ] })",
         "\"template\" must be a resource path: the path may not hold '.' or '..' parts"},
        {"arrays nested too deep in a field", DeepArraysInAField(),
         "Broken.json: malformed JSON: nesting deeper than 512 at line 1, column 577"},
        {"children nested too deep", DeepChildren(),
         "Broken.json: malformed JSON: nesting deeper than 512 at line 1, column 7425"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case writes the same Broken.json and ends with the same "not loaded" line, so both
        // the log and the cache must be emptied or an earlier round could satisfy this one.
        Log().Clear();
        Resources::ClearCache();
        Write("Broken.json", c.json);
        EXPECT_FALSE(Resources::Load<Template>("Broken"));
        EXPECT_TRUE(Log().Contains(LogKind::kError, c.expected)) << (Log().Lines().empty() ? "" : Log().Lines().front().text);
        EXPECT_TRUE(Log().Contains(LogKind::kError, "Broken.json: not loaded"));
        // A refused template must leave nothing behind in the world, not even the objects that
        // stand before the broken node in the file.
        EXPECT_EQ(World::Get().GetGameObjectCount(), 0);
    }
}

TEST_F(TemplateTest, ATemplateThatNestsItselfIsRefused) {
    // The cycle runs through two files, and B names A with the "Resources/" prefix. It is
    // recognised only if paths are normalized before they are compared with the chain of templates
    // being loaded.
    Write("A.json", R"({ "name": "A", "children": [ { "template": "B" } ] })");
    Write("B.json", R"({ "name": "B", "children": [ { "template": "Resources/A" } ] })");
    EXPECT_FALSE(Resources::Load<Template>("A"));
    EXPECT_TRUE(Log().Contains(LogKind::kError, "B.json: B/A: template 'A' includes itself (A -> B -> A)"));
}

// Twenty small files, each naming the one below twice, would expand to 2,097,151 objects.
TEST_F(TemplateTest, ATemplateExpandingPastTheObjectLimitIsRefused) {
    Write("Grow/T19.json", R"({ "name": "Leaf" })");
    std::size_t bytes = 0;
    // Each file names the next one twice, so its object count is twice that of the file below plus
    // one: 1 for T19, 3 for T18, 7 for T17.
    for (int i = 18; i >= 0; --i) {
        const std::string below = "Grow/T" + std::to_string(i + 1);
        const std::string json = R"({ "name": "T)" + std::to_string(i) + R"(", "children": [ { "template": ")" + below +
                                 R"(" }, { "template": ")" + below + R"(" } ] })";
        bytes += json.size();
        Write("Grow/T" + std::to_string(i) + ".json", json);
    }
    // The sum covers the files that nest others. It shows that the size of the input says nothing
    // about the size of the result, so the limit has to count objects.
    EXPECT_LT(bytes, 2000u);
    EXPECT_FALSE(Resources::Load<Template>("Grow/T0"));
    // T6 below the top holds 16,383 objects; T5 would hold twice as many.
    auto largest = Resources::Load<Template>("Grow/T6");
    ASSERT_TRUE(largest);
    // T6 stands 14 levels high counting the leaf, so it holds 2^14 - 1 = 16,383 objects, one below
    // the limit of 16,384. T5 would need 32,767.
    EXPECT_EQ(largest->GetNodes().size(), 16383u);
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Grow/T5.json: T5/T6: the template expands to more than 16384 objects"));
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Grow/T0.json: not loaded"));
}

TEST_F(TemplateTest, TemplatesNestedPastTheNestingLimitAreRefused) {
    // One file more than the limit: with a limit of 32 these are C0 to C32, so loading C0 makes a
    // chain of 33 templates and loading C1 one of exactly 32.
    const int files = static_cast<int>(Template::kMaxNesting) + 1;
    Write("Chain/C" + std::to_string(files - 1) + ".json", R"({ "name": "Last" })");
    for (int i = files - 2; i >= 0; --i) {
        Write("Chain/C" + std::to_string(i) + ".json",
              R"({ "name": "C", "children": [ { "template": "Chain/C)" + std::to_string(i + 1) + R"(" } ] })");
    }
    EXPECT_FALSE(Resources::Load<Template>("Chain/C0"));
    EXPECT_TRUE(Log().Contains(LogKind::kError, "templates nested more than 32 deep (Chain/C0 -> Chain/C1"));
    // Emptied so that the second load walks the chain again and does not lean on templates kept
    // from the first attempt.
    Resources::ClearCache();
    EXPECT_TRUE(Resources::Load<Template>("Chain/C1")) << "one file fewer is within the limit";
}

TEST_F(TemplateTest, NodesKeepTheirValuesAndSiblingOrder) {
    // The transform uses the short forms: two numbers for the position leave z at 0, a single
    // rotation turns about z, and a single scale applies to all three axes. The children are named
    // B and then A, so sorting them by name would show.
    Write("Node.json", R"({ "name": "Root", "active": false, "layer": 5, "tag": "Player",
        "transform": { "position": [1, 2], "rotation": 90, "scale": 2 },
        "children": [ { "name": "B" }, { "name": "A", "rect": { "pos": [3, 4] } } ] })");
    auto tmpl = Resources::Load<Template>("Node");
    ASSERT_TRUE(tmpl);
    const TemplateNode& root = tmpl->GetRoot();
    EXPECT_FALSE(root.active);
    EXPECT_EQ(root.layer, 5);
    EXPECT_EQ(root.tag, "Player");
    EXPECT_EQ(root.transform.position, Vector3(1.f, 2.f, 0.f));
    EXPECT_EQ(root.transform.rotation, Vector3(0.f, 0.f, 90.f));
    EXPECT_EQ(root.transform.scale, Vector3(2.f, 2.f, 2.f));
    // The size is asserted because the lines below index into the list.
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(tmpl->GetNodePath(root.children[0]), "Root/B");
    EXPECT_EQ(tmpl->GetNodePath(root.children[1]), "Root/A");
    // A node's children are indices into the flat list from GetNodes(), not nodes themselves,
    // hence the lookup and the cast. The rect is optional: B gave none and must not receive a
    // default one, while A keeps the position it was given.
    EXPECT_FALSE(tmpl->GetNodes()[static_cast<std::size_t>(root.children[0])].rect);
    EXPECT_EQ(tmpl->GetNodes()[static_cast<std::size_t>(root.children[1])].rect->pos, Vector2(3.f, 4.f));
}

}  // namespace
}  // namespace Engine::Testing
