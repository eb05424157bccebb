/*
 * Exercises pages in two forms: placed inside a panel's template and tied to it by m_ParentPage,
 * or registered under an id of their own and attached while the panel is open. The tests write
 * JSON templates, register ids, open the panel and step frames so that its hooks run, then look at
 * the recorded hooks, the callbacks or the page's state. TakeLog empties the shared record, so it
 * is called just before the action whose hooks matter. Opening a panel takes its UI id, but
 * attaching through the manager takes the run-time panelID of the open panel.
 */
#include "framework/ui/AbstractPage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/SpriteSet.h"
#include "framework/core/EventSystem.h"
#include "tests/framework/ui/UIFixture.h"

namespace UITest {
namespace {

using ::testing::ElementsAre;

// Pages: the view-event channel between a panel and its pages, attached pages, page
// resources and sprites.
class AbstractPageTest : public UIFixture {
protected:
    // A page template "UI/Panels/Pages/<name>.json" with a recording page on its root.
    void WritePage(const std::string& name, const std::string& type = "RecordingPage") const {
        // The name becomes the object's name and also the prefix in the record: a page "Tab" logs
        // "Tab.OnUIInit".
        Write("UI/Panels/Pages/" + name + ".json",
              R"({ "name": ")" + name + R"(", "rect": {}, "components": [ { "type": ")" + type + R"(" } ] })");
    }
    // Uses the same "Pages/" subfolder that WritePage writes to, so both must change together. The
    // file needn't exist yet, as the test with the late template shows.
    static void RegisterPage(int uiID, const std::string& name) {
        Halvern::UIDataTable::AddPageData(uiID, &typeid(RecordingPage), "Pages/" + name);
    }
    // A panel "Host" (id 1) with a page "Inner" placed in its template, open and started.
    void OpenHostWithInnerPage() {
        // A ref has the form "child:Type". With nothing before the colon it points at the
        // template's root, which makes the Host panel the parent of Inner.
        Write("UI/Panels/Host.json", R"({ "name": "Host", "rect": {},
            "components": [ { "type": "Canvas" }, { "type": "RecordingPanel" } ],
            "children": [ { "name": "Inner", "rect": {},
                            "components": [ { "type": "RecordingPage", "m_ParentPage": { "ref": ":RecordingPanel" } } ] } ] })");
        Register(1, "Host");
        Mgr().OpenPanel(1);
        StepFrames(2);
    }
    static Halvern::AbstractPage* Inner() {
        // FindPanel gives null once the panel is closed and isn't checked here, so call this only
        // while panel 1 is open.
        return Mgr().FindPanel(1)->GetGameObject()->FindChild("Inner")->GetComponent<Halvern::AbstractPage>();
    }
    static Engine::Transform* HostTransform() { return Mgr().FindPanel(1)->GetTransform(); }
};

TEST_F(AbstractPageTest, APagePlacedInThePanelHearsThePanelsViewEvents) {
    OpenHostWithInnerPage();
    const std::vector<std::string> log = TakeLog();
    // Looks for single lines instead of comparing the whole record, because the host panel's own
    // hooks are in it too.
    const auto has = [&log](const std::string& line) { return std::find(log.begin(), log.end(), line) != log.end(); };
    EXPECT_TRUE(has("Inner.OnUIInit"));
    EXPECT_TRUE(has("Inner.OnOpen"));
    EXPECT_TRUE(has("Inner.OnParamUpdate"));
    EXPECT_TRUE(has("Inner.OnSortingLayerUpdate"));
    EXPECT_EQ(Inner()->panelID(), Mgr().FindPanel(1)->panelID());
    EXPECT_TRUE(Inner()->hasOpen());
}

// One request made through the page and what the panel should show for it. isOpen and isVisible
// are checked right after the call, panelHooksNextPass after one more frame.
struct RequestCase {
    const char* label;
    void (Halvern::AbstractPage::*request)();
    bool isOpen;
    bool isVisible;
    std::vector<std::string> panelHooksNextPass;
};

// The cases share one panel and depend on their order: showing needs the hide before it, and
// closing must come last because Inner() needs an open panel.
TEST_F(AbstractPageTest, AnyPageCanCloseHideOrShowItsPanel) {
    const RequestCase cases[] = {
        {"hide", &Halvern::AbstractPage::HideSelfPanel, true, false, {"Host.OnBecomeHide"}},
        {"show after hide", &Halvern::AbstractPage::ShowSelfPanel, true, true, {"Host.OnBecomeVisible"}},
        {"close", &Halvern::AbstractPage::CloseSelfPanel, false, false, {}},
    };
    OpenHostWithInnerPage();
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Fetched before the request, because after a close FindPanel(1) no longer returns the
        // panel whose flag is read below.
        Halvern::AbstractPanel* panel = Mgr().FindPanel(1);
        Halvern::AbstractPage* inner = Inner();
        (inner->*c.request)();
        // A close happens at once, inside the send.
        EXPECT_EQ(Mgr().FindPanel(1) != nullptr, c.isOpen);
        // A close leaves the visible flag alone. For that case the right side is false || !false,
        // so the flag is still expected to be true from the show before it.
        EXPECT_EQ(panel->customVisibleFlag(), c.isVisible || !c.isOpen);
        // Throws away what the request itself recorded, so only the hooks of the next frame are
        // compared.
        TakeLog();
        Step();
        std::vector<std::string> panelHooks;
        for (const std::string& line : TakeLog()) {
            if (line.find("OnBecome") != std::string::npos) panelHooks.push_back(line);
        }
        EXPECT_EQ(panelHooks, c.panelHooksNextPass);
        // A closed panel may be gone after the frame above, so the pointer is used again only in
        // the cases that keep it open.
        if (c.isOpen) {
            EXPECT_TRUE(panel->hasOpen());
        }
    }
}

// A panel is open on purpose: a close request from a page that belongs to no panel must not reach
// it. Such a page reports -1 as its panelID.
TEST_F(AbstractPageTest, AViewEventOfAPageWithoutALivePanelReachesNoOne) {
    WriteAndRegister(1, "Listener");
    Mgr().OpenPanel(1);
    StepFrames(2);
    auto* stray = Engine::GameObject::Create("Stray")->AddComponent<RecordingPage>();
    TakeLog();
    stray->CloseSelfPanel();
    EXPECT_EQ(stray->panelID(), -1);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_NE(Mgr().FindPanel(1), nullptr);
}

TEST_F(AbstractPageTest, GlobalListenersOfAPageAreDroppedWhenItsPanelCloses) {
    OpenHostWithInnerPage();
    int heard = 0;
    constexpr int kKey = 4242;
    // The listener is registered through the page and never taken off by the test. Closing the
    // panel has to do that, so the second send leaves the count at 1.
    Inner()->RegisterEvent(kKey, Halvern::OnEvent([&heard](int, const Halvern::EventParam&) { ++heard; }));
    Halvern::EventSystem::S().Send(kKey);
    Mgr().ClosePanelAsUIID(1);
    Halvern::EventSystem::S().Send(kKey);
    EXPECT_EQ(heard, 1);
}

// --- attached pages

TEST_F(AbstractPageTest, ASingleInstancePageIsLoadedOncePerPanel) {
    WriteAndRegister(1, "Host");
    WritePage("Tab");
    RegisterPage(50, "Tab");
    Mgr().OpenPanel(1);
    StepFrames(2);
    std::vector<Halvern::AbstractPage*> received;
    const Halvern::AbstractPage::PageCallback listener([&received](Halvern::AbstractPage* p) { received.push_back(p); });
    Halvern::AbstractPanel* host = Mgr().FindPanel(1);
    TakeLog();
    // The first request loads the page and the second hands the same one to its callback. Both
    // callbacks run before AttachPage returns, as no frame is stepped before the check.
    host->AttachPage(50, HostTransform(), listener, true);
    host->AttachPage(50, HostTransform(), listener, true);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], received[1]);
    EXPECT_EQ(host->GetPage(50), received[0]);
    EXPECT_EQ(received[0]->parentPage(), host);
    EXPECT_EQ(received[0]->panelID(), host->panelID());
    EXPECT_EQ(HostTransform()->GetChildCount(), 1);
    // Two requests, but only one init and one open: the second one doesn't open the page again.
    EXPECT_THAT(TakeLog(), ElementsAre("Tab.OnUIInit", "Tab.OnOpen"));
    // The panel's next open reaches the page too.
    Mgr().OpenPanel(1, {Engine::Value(5)});
    Step();
    const std::vector<std::string> log = TakeLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "Tab.OnParamUpdate"), log.end());
}

// With the last argument false, each request builds a new object. Such pages can't be found by
// their id, so FindPanelPage returns null although three of them exist.
TEST_F(AbstractPageTest, AMultiInstancePageIsMadeForEveryRequest) {
    WriteAndRegister(1, "Host");
    WritePage("Item");
    RegisterPage(51, "Item");
    Mgr().OpenPanel(1);
    Step();
    std::vector<Halvern::AbstractPage*> received;
    const Halvern::AbstractPage::PageCallback listener([&received](Halvern::AbstractPage* p) { received.push_back(p); });
    for (int i = 0; i < 3; ++i) Mgr().AttachPage(InfoOf(1)->panelID(), 51, HostTransform(), listener, false);
    ASSERT_EQ(received.size(), 3u);
    EXPECT_NE(received[0], received[1]);
    EXPECT_NE(received[1], received[2]);
    EXPECT_EQ(Mgr().FindPanelPage(InfoOf(1)->panelID(), 51), nullptr);
    EXPECT_EQ(HostTransform()->GetChildCount(), 3);
}

TEST_F(AbstractPageTest, RequestsThatCannotBeMetAreLogged) {
    WriteAndRegister(1, "Host");
    WritePage("Tab");
    RegisterPage(50, "Tab");
    Mgr().OpenPanel(1);
    Step();
    bool isCalled = false;
    const Halvern::AbstractPage::PageCallback listener([&isCalled](Halvern::AbstractPage*) { isCalled = true; });
    const int hostID = InfoOf(1)->panelID();
    // Three requests fail for different reasons: a panelID that no panel has, a null parent, and
    // page id 99, which was never registered. Each logs its own error and leaves the callback
    // uncalled.
    Mgr().AttachPage(hostID + 100, 50, HostTransform(), listener, true);
    Mgr().AttachPage(hostID, 50, nullptr, listener, true);
    Mgr().AttachPage(hostID, 99, HostTransform(), listener, true);
    EXPECT_FALSE(isCalled);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Not Find Panel To Attach Page:" + std::to_string(hostID + 100)));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Failed to Open Page, parent is Null."));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Failed to load UI, Not Find UIData For:99"));
}

// Here the template does load, so the callback runs, but with null because there is no page on it.
// The object that was created isn't cleaned up: it stays active as a child of the parent.
TEST_F(AbstractPageTest, APageTemplateWithoutAPageGivesNullAndStaysUnderTheParent) {
    WriteAndRegister(1, "Host");
    Write("UI/Panels/Pages/Bare.json", R"({ "name": "Bare", "rect": {} })");
    RegisterPage(52, "Bare");
    Mgr().OpenPanel(1);
    Step();
    std::vector<Halvern::AbstractPage*> received;
    const Halvern::AbstractPage::PageCallback listener([&received](Halvern::AbstractPage* p) { received.push_back(p); });
    Mgr().AttachPage(InfoOf(1)->panelID(), 52, HostTransform(), listener, false);
    EXPECT_THAT(received, ElementsAre(nullptr));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Failed To Find Page In UI:52"));
    ASSERT_EQ(HostTransform()->GetChildCount(), 1);
    EXPECT_TRUE(HostTransform()->GetChild(0)->GetGameObject()->IsActiveSelf());
}

TEST_F(AbstractPageTest, ASingleInstancePageThatFailedToLoadIsLoadedAgainByTheNextRequest) {
    WriteAndRegister(1, "Host");
    RegisterPage(50, "Late");
    Mgr().OpenPanel(1);
    Step();
    std::vector<Halvern::AbstractPage*> received;
    const Halvern::AbstractPage::PageCallback listener([&received](Halvern::AbstractPage* p) { received.push_back(p); });
    // Id 50 is registered but its template isn't written yet, so the load fails. The error is
    // logged and the callback doesn't run, not even with null.
    Mgr().AttachPage(InfoOf(1)->panelID(), 50, HostTransform(), listener, true);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Failed to load page template, UIID:50"));
    EXPECT_TRUE(received.empty());
    WritePage("Late");
    // Makes the next request look at the disk again, where the template now exists, instead of
    // relying on what the resource cache holds.
    Engine::Resources::ClearCache();
    Mgr().AttachPage(InfoOf(1)->panelID(), 50, HostTransform(), listener, true);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_NE(received[0], nullptr);
    EXPECT_EQ(Mgr().FindPanelPage(InfoOf(1)->panelID(), 50), received[0]);
}

TEST_F(AbstractPageTest, PagesLiveAndDieWithTheirPanel) {
    WriteAndRegister(1, "Host", true, 1);
    WritePage("Tab");
    RegisterPage(50, "Tab");
    Mgr().OpenPanel(1);
    StepFrames(2);
    // A null callback is accepted, and the page is fetched by its id afterwards.
    Mgr().AttachPage(InfoOf(1)->panelID(), 50, HostTransform(), nullptr, true);
    Halvern::AbstractPage* tab = Mgr().FindPanelPage(InfoOf(1)->panelID(), 50);
    ASSERT_NE(tab, nullptr);
    TakeLog();
    // Cached: the page closes with the panel and opens again with it.
    Mgr().ClosePanelAsUIID(1);
    EXPECT_FALSE(tab->hasOpen());
    Mgr().OpenPanel(1);
    Step();
    EXPECT_TRUE(tab->hasOpen());
    // The same pointer before and after shows that the page was kept with the parked panel and not
    // loaded a second time.
    EXPECT_EQ(Mgr().FindPanelPage(InfoOf(1)->panelID(), 50), tab);
}

// --- sprites

TEST_F(AbstractPageTest, SpritesAreLookedUpInThePageThenItsParentsThenTheAtlas) {
    // Two sets on disk, but only "local" is listed in the host's m_SpritesData. "icons" can be
    // reached only by loading its atlas.
    Write("Sprites/icons.sprites.json", R"({ "atlas": "icons", "sprites": [ { "name": "coin", "size": [8, 8] } ] })");
    Write("Sprites/local.sprites.json", R"({ "atlas": "local", "sprites": [ { "name": "star", "size": [4, 4] } ] })");
    Write("UI/Panels/Host.json", R"({ "name": "Host", "rect": {},
        "components": [ { "type": "RecordingPanel", "m_SpritesData": [ "Sprites/local" ] } ],
        "children": [ { "name": "Inner", "rect": {},
                        "components": [ { "type": "RecordingPage", "m_ParentPage": { "ref": ":RecordingPanel" } } ] } ] })");
    Register(1, "Host");
    Mgr().OpenPanel(1);
    Step();
    EXPECT_EQ(Inner()->FindSprite("star", false).size.x, 4.f);  // from the parent's set
    // The flag false forbids loading the atlas, so a name found in neither the page nor its parent
    // gives an invalid sprite and a warning. The same name succeeds below with true.
    EXPECT_FALSE(Inner()->FindSprite("icons/coin", false).IsValid());
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "Not Find Sprite:icons/coin"));
    EXPECT_EQ(Inner()->FindSprite("icons/coin", true).size.x, 8.f);  // the atlas, loaded by the page
    EXPECT_FALSE(Inner()->FindSpriteFromParent("nothing", false).IsValid());
}

}  // namespace
}  // namespace UITest
