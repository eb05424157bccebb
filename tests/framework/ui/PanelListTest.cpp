/*
 * Checks that one list of panel declarations can feed the id and name lookups, the component
 * registry and the UI record table. Most of the fixture tests share the static list from
 * ShopPanels and pass it to AddRecords, and to RegisterComponents where the class is needed,
 * before they look anything up. One test builds its own list to provoke duplicate ids. The last
 * test needs no fixture, as it only checks how an id's written text is cut down to its name.
 */
#include "framework/ui/PanelList.h"

#include "framework/ui/PanelData.h"
#include "framework/ui/UIData.h"
#include "framework/ui/UIDataTable.h"
#include "tests/framework/ui/UIFixture.h"

#include <gtest/gtest.h>

namespace PanelListTesting {

// A layer's own panel ids, as a game declares them.
enum class ShopUI : int { ShopPanel = 11, GoodsPage = 12, RulePanel = 13 };

// A panel class registered only through its declaration.
class ShopPanel : public UITest::RecordingPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry) {
        registry.Add<ShopPanel>().Base<UITest::RecordingPanel>();
    }
};

class GoodsPage : public UITest::RecordingPage {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry) {
        registry.Add<GoodsPage>().Base<UITest::RecordingPage>();
    }
};

// Built on the first call and then shared as const, so the order in which the tests run does not
// change what is declared.
const Halvern::PanelList& ShopPanels() {
    static const Halvern::PanelList s_List{
        DECLARE_PANEL(ShopPanel, ShopUI::ShopPanel, "Shop/ShopPanel", {.singleton = false, .cacheCount = 2}),
        DECLARE_PAGE(GoodsPage, ShopUI::GoodsPage, "Shop/GoodsPage"),
        DECLARE_PANEL(UITest::RecordingPanel, ShopUI::RulePanel, "Common/RulePanel"),
    };
    return s_List;
}

class PanelListTest : public UITest::UIFixture {};

TEST_F(PanelListTest, OneDeclarationGivesTheIdsNameTheRecordAndTheComponent) {
    const Halvern::PanelList& list = ShopPanels();
    EXPECT_EQ(list.IdName(11), "ShopPanel") << "the name is the id's member name, written once";
    EXPECT_EQ(list.IdName(12), "GoodsPage");
    // The name comes from the id and not from the class or the path: this entry's class is
    // UITest::RecordingPanel.
    EXPECT_EQ(list.IdOf("RulePanel"), 13);
    // An unknown name gives -1 and an unknown id gives an empty name; neither lookup fails.
    EXPECT_EQ(list.IdOf("Nothing"), -1);
    EXPECT_EQ(list.IdName(99), "");

    list.RegisterComponents(Engine::ComponentRegistry::Get());
    // The registry finds the class by its bare name, without the PanelListTesting namespace.
    const Engine::ComponentType* type = Engine::ComponentRegistry::Get().Find("ShopPanel");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetTypeInfo(), typeid(ShopPanel));

    list.AddRecords();
    const Halvern::UIData* shop = Halvern::UIDataTable::Get(ShopUI::ShopPanel);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->name(), "Shop/ShopPanel");
    EXPECT_EQ(shop->fullPath(), "Resources/UI/Panels/Shop/ShopPanel");
    EXPECT_EQ(shop->panelClassType(), &typeid(ShopPanel));
    EXPECT_FALSE(shop->isSingleton());
    EXPECT_EQ(shop->cacheCount(), 2);
    const Halvern::UIData* goods = Halvern::UIDataTable::Get(ShopUI::GoodsPage);
    ASSERT_NE(goods, nullptr);
    EXPECT_NE(dynamic_cast<const Halvern::PageData*>(goods), nullptr);
    // The page declares no cache count and gets -1, while the undecorated panel below gets 0, so
    // the two kinds of declaration have different defaults.
    EXPECT_EQ(goods->cacheCount(), -1);
    EXPECT_TRUE(Halvern::UIDataTable::Get(ShopUI::RulePanel)->isSingleton()) << "singleton, nothing cached by default";
    EXPECT_EQ(Halvern::UIDataTable::Get(ShopUI::RulePanel)->cacheCount(), 0);
}

TEST_F(PanelListTest, RecordsTakeTheRegistrysBundleModeAtTheirAdding) {
    // The mode must be set before AddRecords, because a record's name and path are settled when it
    // is added. In this mode "Shop/ShopPanel" is cut to "ShopPanel" and gets no
    // "Resources/UI/Panels/" prefix.
    Halvern::UIDataTable::SetABMode(true);
    ShopPanels().AddRecords();
    const Halvern::UIData* shop = Halvern::UIDataTable::Get(ShopUI::ShopPanel);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->name(), "ShopPanel");
    EXPECT_EQ(shop->fullPath(), "ShopPanel");
    EXPECT_EQ(Halvern::UIDataTable::PanelName2UIID("GoodsPage"), 12);
}

TEST_F(PanelListTest, ADeclaredPanelOpensByItsIdWithItsClass) {
    // Both calls come before OpenPanel: the records tie the id to its path and class, and the
    // registry lets the template's "ShopPanel" be created.
    ShopPanels().RegisterComponents(Engine::ComponentRegistry::Get());
    ShopPanels().AddRecords();
    WritePanel("Shop/ShopPanel", 0, "", "ShopPanel");
    Mgr().OpenPanel(ShopUI::ShopPanel);
    Step();
    auto* panel = dynamic_cast<ShopPanel*>(Mgr().FindPanel(ShopUI::ShopPanel));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kError, "Not The Registered Class"));
}

TEST_F(PanelListTest, AnIdOrNameDeclaredTwiceKeepsTheFirstDeclaration) {
    const Halvern::PanelList list{
        DECLARE_PANEL(ShopPanel, ShopUI::ShopPanel, "Shop/ShopPanel"),
        DECLARE_PANEL(ShopPanel, ShopUI::ShopPanel, "Shop/Other"),
        DECLARE_PANEL(ShopPanel, 11, "Shop/ByNumber"),
    };
    EXPECT_EQ(list.declarations().size(), 1u) << "the plain 11 is the same id under another name";
    // The first path survives, so neither "Shop/Other" nor "Shop/ByNumber" has overwritten it.
    EXPECT_EQ(list.Find(11)->path(), "Shop/ShopPanel");
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "PanelList: ShopPanel (11) is declared twice"));
}

TEST(PanelDeclarationTest, TheMemberNameIsTheLastPartOfTheWrittenId) {
    struct Case {
        const char* written;
        const char* name;
    } cases[] = {
        {"UIID::MainPanel", "MainPanel"},
        {"Halvern::EngineUI::MsgBoxPanel", "MsgBoxPanel"},
        {"42", "42"},
        {"static_cast<UIID>(3)", "static_cast<UIID>(3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        // What follows the last "::" is kept, so "Halvern::EngineUI::MsgBoxPanel" gives
        // "MsgBoxPanel". Text without "::", such as "42" or the cast, comes back whole.
        EXPECT_EQ(Halvern::PanelDeclaration::MemberName(c.written), c.name);
    }
}

}  // namespace PanelListTesting
