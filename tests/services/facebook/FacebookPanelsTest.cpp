#include "tests/services/facebook/FacebookFixture.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEventSystem.h"
#include "framework/data/ProjectPathConfig.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/FloatMessagePanel.h"
#include "framework/ui/FrameworkComponents.h"
#include "framework/ui/MaskPanel.h"
#include "framework/ui/UIRoot.h"
#include "framework/ui/KeyCodeTracker.h"
#include "framework/ui/PanelData.h"
#include "framework/ui/PageData.h"
#include "framework/ui/RectLayoutHelper.h"
#include "framework/ui/UIDataTable.h"
#include "framework/ui/UIMgr.h"
#include "game/core/SDKUI.h"
#include "services/facebook/FBHelper.h"
#include "services/facebook/FBPanels.h"
#include "services/facebook/FBPhotoView.h"
#include "services/facebook/FBRankPanel.h"
#include "services/facebook/FacebookComponents.h"
#include "services/facebook/LoginPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Halvern::Testing {
namespace {

namespace fs = std::filesystem;
using Fenmark::Game::SDKUI;

// Three folders up from this source file, then into data. The path is tidied as text only, without
// asking the disk, so it depends on the source tree still being where it was compiled.
fs::path SourceData() { return (fs::path(__FILE__).parent_path() / "../../../data").lexically_normal(); }

// The shipped Facebook panels over the stand-in, opened through the UI manager (registered
// here: the game registers none of them) with the shipped mask and float-message panels,
// and pressed with pointer touches at their buttons' places on a 1080 x 1920 screen.
class FacebookPanelsTest : public FacebookFixture {
protected:
    void SetUp() override {
        FacebookFixture::SetUp();
        // The folder itself ends in /Resources, while the source paths below carry that part in
        // their own names; the copied files therefore start at UI/, Config/ or Sprites/.
        m_Root = DataFolder() + "/Resources";
        Copy("Resources/UI/UIRoot.json", "UI/UIRoot.json");
        Copy("Resources/Config/ProjectConfig.txt", "Config/ProjectConfig.txt");
        Copy("bundles/ui/common/MaskPanel.json", "UI/Common/MaskPanel.json");
        Copy("bundles/ui/common/FloatMessagePanel.json", "UI/Common/FloatMessagePanel.json");
        for (const auto& entry : fs::directory_iterator(SourceData() / "Resources/Sprites")) {
            Copy("Resources/Sprites/" + entry.path().filename().string(), "Sprites/" + entry.path().filename().string());
        }
        for (const auto& entry : fs::directory_iterator(SourceData() / "Resources/UI/Facebook")) {
            Copy("Resources/UI/Facebook/" + entry.path().filename().string(), "UI/Facebook/" + entry.path().filename().string());
        }
        // The files must be in place before anything is loaded through this provider, so the
        // copying comes first. Tests read the copies and leave the source data as it is.
        Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(m_Root));
        ProjectPathConfig::Reset();
        Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
        RegisterFrameworkComponents(registry);
        RegisterFacebookComponents(registry);
        UIDataTable::ResetForTest();
        UIMgr::SetGamePanelIDs({});
        // The {0} is the place for the path given to AddPanelData: "Facebook/FBLoginPanel" stands
        // for "Resources/UI/Facebook/FBLoginPanel", matching the layout copied above.
        PanelData::SetPrefixPath("Resources/UI/{0}");
        PageData::SetPrefixPath("Resources/UI/{0}");
        UIDataTable::AddPanelData(SDKUI::FBLoginPanel, &typeid(FBLoginPanel), "Facebook/FBLoginPanel", true, 0);
        UIDataTable::AddPanelData(SDKUI::FBLogoutPanel, &typeid(FBLogoutPanel), "Facebook/FBLogoutPanel", true, 0);
        UIDataTable::AddPanelData(SDKUI::FBPlayerInfoPanel, &typeid(FBPlayerInfoPanel), "Facebook/FBPlayerInfoPanel", true, 0);
        UIDataTable::AddPanelData(SDKUI::FBRankPanel, &typeid(FBRankPanel), "Facebook/FBRankPanel", true, 0);
        UIDataTable::AddPanelData(SDKUI::FBTestPanel, &typeid(FBTestPanel), "Facebook/FBTestPanel", true, 0);
        UIDataTable::AddPanelData(EngineUI::MaskPanel, &typeid(MaskPanel), "Common/MaskPanel", true, 1);
        UIDataTable::AddPanelData(EngineUI::FloatMessagePanel, &typeid(FloatMessagePanel), "Common/FloatMessagePanel", true, 0);
        // Tap queues its touches on the UI event system, so the scene needs an object that carries
        // one.
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UIEventSystem>();
        (void)UIMgr::S();
        Frames(1);
        // Whatever starting up the UI logged is dropped here; a test that counts errors counts
        // only its own.
        Log().Clear();
    }
    void TearDown() override {
        // The base fixture goes down first, while the panel table, the prefixes and the provider
        // are still set. They are cleared after it so that nothing of them reaches the next test.
        FacebookFixture::TearDown();
        UIDataTable::ResetForTest();
        UIMgr::SetGamePanelIDs({});
        PanelData::SetPrefixPath({});
        PageData::SetPrefixPath({});
        ProjectPathConfig::Reset();
        Engine::Resources::SetProvider(nullptr);
    }
    void Copy(const std::string& from, const std::string& to) const {
        std::ifstream in(SourceData() / from, std::ios::binary);
        // A missing source file fails the test but returns only from this helper, so SetUp still
        // goes on to its next step.
        ASSERT_TRUE(in) << from;
        const fs::path path = fs::path(m_Root) / to;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << in.rdbuf();
    }

    template <class T>
    T* Open(SDKUI id) {
        UIMgr::S()->OpenTopPanel(id);
        Frames(2);
        // Null means either that no such panel is open or that it is of another class than T, so
        // callers assert on the result before using it.
        return dynamic_cast<T*>(UIMgr::S()->FindPanel(id));
    }
    static bool IsOpen(int id) { return UIMgr::S()->FindPanel(id) != nullptr; }
    template <IntKey K>
    static bool IsOpen(K id) {
        // The enum id is turned into its integer key, for which the plain overload above is the
        // better match, so this does not call itself.
        return IsOpen(ToIntKey(id));
    }
    static Engine::GameObject* Node(Engine::Component* root, const std::string& path) {
        Engine::Transform* found = root->GetTransform()->Find(path);
        return found ? found->GetGameObject() : nullptr;
    }
    static bool IsShown(Engine::Component* root, const std::string& path) {
        Engine::GameObject* node = Node(root, path);
        // A missing node and a hidden one both give false, and a node that is itself on counts as
        // hidden when one of its parents is off.
        return node && node->IsActiveInHierarchy();
    }
    static std::string TextAt(Engine::Component* root, const std::string& path) {
        Engine::GameObject* node = Node(root, path);
        const Engine::Text* text = node ? node->GetComponent<Engine::Text>() : nullptr;
        // The marker keeps a node without a text apart from a text that is empty; the player card
        // test relies on this when it expects "".
        return text ? text->GetText() : std::string("(no text)");
    }
    // A touch down and up at the centre of the node, as the window delivers it.
    void Tap(Engine::Component* root, const std::string& path) {
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(root->GetTransform()->Find(path));
        ASSERT_NE(rect, nullptr) << path;
        const auto view = RectLayoutHelper::GetRectLayoutViewPort(rect);
        // The two viewport corners are fractions of the screen. Corners (0.4, 0.2) and (0.6, 0.3)
        // have their middle at (0.5, 0.25), which on 1080 x 1920 is the pixel (540, 480).
        const Engine::Vector2 p{(view[0].x + view[1].x) / 2.f * static_cast<float>(Engine::Screen::GetWidth()),
                                (view[0].y + view[1].y) / 2.f * static_cast<float>(Engine::Screen::GetHeight())};
        // Both the input state and the UI event queue hear of the touch, so code reading either
        // one sees the same press. The frame between down and up lets the press be handled before
        // the release.
        Engine::Input::InjectPointerDown(p);
        Engine::UIEventSystem::QueuePointerDown(p);
        Frames(1);
        Engine::Input::InjectPointerUp(p);
        Engine::UIEventSystem::QueuePointerUp(p);
        Frames(1);
    }
    // The floated texts of the float-message panel, if it is open.
    static std::vector<std::string> FloatedTexts() {
        std::vector<std::string> texts;
        AbstractPanel* panel = UIMgr::S()->FindPanel(EngineUI::FloatMessagePanel);
        if (!panel) return texts;
        for (Engine::Text* text : panel->GetGameObject()->GetComponentsInChildren<Engine::Text>()) {
            // Texts that are switched off or empty are left out, so the result holds only messages
            // that are on show.
            if (text->GetGameObject()->IsActiveInHierarchy() && !text->GetText().empty()) texts.push_back(text->GetText());
        }
        return texts;
    }

    std::string m_Root;
};

// Sign-in over the mask: the answer decides OK or retry and close; retry tries again.
TEST_F(FacebookPanelsTest, TheLoginPanelSignsInOverTheMaskAndOffersRetryOnFailure) {
    Started();
    FacebookSDK::LoginScript refused;
    refused.isSuccess = false;
    // The refusal has to be scripted before the panel opens, because opening alone already starts
    // a log-in: one call is counted below without any tap.
    FacebookSDK::ScriptLogin(refused);
    auto* panel = Open<FBLoginPanel>(SDKUI::FBLoginPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(IsOpen(EngineUI::MaskPanel)) << "the mask opens with it";
    EXPECT_EQ(CallCount("LogInWithReadPermissions"), 1);
    EXPECT_FALSE(IsShown(panel, "Box/OK"));
    EXPECT_TRUE(IsShown(panel, "Box/Retry"));
    EXPECT_TRUE(IsShown(panel, "Box/Close"));

    // A default script takes the place of the refusal. The second call is counted right after the
    // tap, but its answer needs the two frames that follow.
    FacebookSDK::ScriptLogin({});
    Tap(panel, "Box/Retry");
    EXPECT_EQ(CallCount("LogInWithReadPermissions"), 2);
    Frames(2);
    EXPECT_TRUE(Adapter().isLoggedIn());
    EXPECT_TRUE(IsShown(panel, "Box/OK"));
    EXPECT_FALSE(IsShown(panel, "Box/Retry"));
    EXPECT_FALSE(IsShown(panel, "Box/Close"));
    Tap(panel, "Box/OK");
    Frames(1);
    EXPECT_FALSE(IsOpen(SDKUI::FBLoginPanel));
    EXPECT_FALSE(IsOpen(EngineUI::MaskPanel)) << "the mask closes with it";

    // Already signed in: OK at once, no second log-in; the back key closes it.
    panel = Open<FBLoginPanel>(SDKUI::FBLoginPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(CallCount("LogInWithReadPermissions"), 2);
    EXPECT_TRUE(IsShown(panel, "Box/OK"));
    KeyCodeTracker tracker;
    // The back key is given straight to the tracker, with no key event going through the input
    // system.
    tracker.ProcessKeyDown();
    Frames(1);
    EXPECT_FALSE(IsOpen(SDKUI::FBLoginPanel));
}

// Sign-out: OK signs out only a player with publish permission; both buttons close.
TEST_F(FacebookPanelsTest, TheLogoutPanelSignsOutOnlyWithPublishPermission) {
    struct Case {
        const char* label;
        bool publish;
        const char* button;
        bool isSignedOut;
    } cases[] = {
        {"publish, OK", true, "Box/OK", true},
        {"read only, OK", false, "Box/OK", false},
        {"publish, close", true, "Box/Close", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FacebookSDK::ResetForTest();
        (void)FacebookSocialAdapter::ResetInstance();
        SignedIn(c.publish);
        // Clearing the record after the sign-in makes the LogOut count below belong to this row's
        // tap alone.
        StandinRecorder::Reset();
        auto* panel = Open<FBLogoutPanel>(SDKUI::FBLogoutPanel);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(IsOpen(EngineUI::MaskPanel));
        Tap(panel, c.button);
        Frames(1);
        EXPECT_FALSE(IsOpen(SDKUI::FBLogoutPanel));
        EXPECT_EQ(CallCount("LogOut"), c.isSignedOut ? 1 : 0);
        EXPECT_EQ(Adapter().isLoggedIn(), !c.isSignedOut);
    }
}

// FBHelper opens sign-in unless the player already has publish permission, sign-out only then.
TEST_F(FacebookPanelsTest, TheHelperOpensSignInOrSignOutByPermission) {
    Started();
    // Nobody has publish permission yet, so this request must open nothing.
    FBHelper::S().Logout();
    Frames(2);
    EXPECT_FALSE(IsOpen(SDKUI::FBLogoutPanel));
    FBHelper::S().Login();
    Frames(2);
    EXPECT_TRUE(IsOpen(SDKUI::FBLoginPanel));
    UIMgr::S()->ClosePanelAsUIID(SDKUI::FBLoginPanel);
    Frames(1);

    // The login panel opened above has already asked for a read log-in on its own. Publish
    // permission is what turns the helper's two answers around, so it is asked for directly here,
    // without a panel.
    Adapter().PromptForPublishLogin();
    Frames(2);
    ASSERT_TRUE(Adapter().isPublishLoggedIn());
    FBHelper::S().Login();
    Frames(2);
    EXPECT_FALSE(IsOpen(SDKUI::FBLoginPanel));
    FBHelper::S().Logout();
    Frames(2);
    EXPECT_TRUE(IsOpen(SDKUI::FBLogoutPanel));
}

// The card asks for the player's info once when the store has none, then shows it.
TEST_F(FacebookPanelsTest, ThePlayerCardAsksOnceAndShowsThePlayer) {
    // A remembered user is signed in without a log-in call, which gives the state this test needs:
    // a player is known but the store holds no info about them.
    FacebookSDK::SetRememberedUser("10001", {"public_profile"});
    Started();
    ASSERT_EQ(Adapter().selfUserInfo(), nullptr);
    FacebookSDK::ScriptGraph("/10001", ErrorAnswer("(#2) Service temporarily unavailable"));
    auto* panel = Open<FBPlayerInfoPanel>(SDKUI::FBPlayerInfoPanel);
    ASSERT_NE(panel, nullptr);
    Frames(10);
    // One call in all, counted over the two frames of Open and the ten after it.
    EXPECT_EQ(GraphCalls().size(), 1u) << "a failed answer is not asked again every frame";
    EXPECT_EQ(TextAt(panel, "Box/Name"), "");

    UIMgr::S()->ClosePanelAsUIID(SDKUI::FBPlayerInfoPanel);
    Frames(1);
    FacebookSDK::ResetForTest();
    // The reset drops the scripted error and the remembered user alike, so the user is set again.
    // The adapter itself is not reset and carries on.
    FacebookSDK::SetRememberedUser("10001", {"public_profile"});
    Adapter().RefreshRankScore(30);
    Frames(1);
    ASSERT_NE(Adapter().selfUserInfo(), nullptr);
    // The scores refresh has already stored this user, so the entry exists and can be written to.
    // Its name is blanked so that the name checked below must come from a later answer and not
    // from what that refresh left behind.
    Adapter().fbUserInfoMgr().GetUserBase("10001", false)->userName.clear();
    Adapter().RefreshSelfPlayerInfo();
    Frames(1);
    panel = Open<FBPlayerInfoPanel>(SDKUI::FBPlayerInfoPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextAt(panel, "Box/Name"), "AdaByron");
    EXPECT_EQ(TextAt(panel, "Box/Score/Value"), "1200");
    EXPECT_EQ(TextAt(panel, "Box/Rank/Value"), "2");
    auto* high = Node(panel, "Box/Photo")->GetComponent<FBPhotoView>();
    auto* low = Node(panel, "Box/Badge")->GetComponent<FBPhotoView>();
    EXPECT_EQ(high->prefixKey(), "FBPhoto:");
    EXPECT_EQ(high->imageUrl(), "10001?200&200");
    EXPECT_EQ(low->imageUrl(), "10001") << "a view without a size asks for the bare id";
    Tap(panel, "Box/Close");
    Frames(1);
    EXPECT_FALSE(IsOpen(SDKUI::FBPlayerInfoPanel));
}

// The ranking: hidden while empty (the ready listener silent), its login button opens the
// sign-in panel, and once the scores arrive the list shows the board with crowns for three.
TEST_F(FacebookPanelsTest, TheRankPanelShowsTheBoardOnceScoresArrive) {
    Started();
    // Scripted by the path alone, while the recorded call further down also carries its fields.
    // The answer is set before sign-in because the panel asks for scores by itself once the player
    // is signed in.
    FacebookSDK::ScriptGraph("/app/scores", TextAnswer(R"({"data":[
        {"score":2400,"user":{"id":"10002","name":"Ben Okoro"}},
        {"score":1200,"user":{"id":"10001","name":"Ada Byron"}},
        {"score":800,"user":{"id":"10003","name":"Chen Wei"}},
        {"score":300,"user":{"id":"10004","name":"Dana Ruiz"}}]})"));
    auto* panel = Open<FBRankPanel>(SDKUI::FBRankPanel);
    ASSERT_NE(panel, nullptr);
    int readyCalls = 0;
    // The listener reports changes of the flag, not redraws: the count stays 0 through the empty
    // redraw, becomes 1 when the scores arrive and is still 1 after the publish log-in. It refers
    // to a local of this test, so the panel must not outlive the test body and call it.
    panel->RegisterReadyShowListener(Halvern::Run<>([&readyCalls] { ++readyCalls; }));
    panel->Redraw();
    EXPECT_FALSE(panel->isReady2Show());
    EXPECT_FALSE(IsShown(panel, "Box/List"));
    EXPECT_TRUE(IsShown(panel, "Box/Login"));
    EXPECT_EQ(readyCalls, 0) << "the flag was already false";

    Tap(panel, "Box/Login");
    Frames(1);
    EXPECT_TRUE(IsOpen(SDKUI::FBLoginPanel));
    Frames(3);  // signed in; the ranking hears it, asks for the due scores and gets them
    EXPECT_TRUE(Adapter().isLoggedIn());
    const std::vector<std::string> calls = GraphCalls();
    // Signing in makes Graph calls of its own, so the scores call is looked for anywhere in the
    // list instead of at a fixed place.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "/app/scores?fields=score,user.limit(30), GET"), calls.end());
    EXPECT_TRUE(panel->isReady2Show());
    EXPECT_EQ(readyCalls, 1);
    EXPECT_TRUE(IsShown(panel, "Box/List"));
    EXPECT_TRUE(IsShown(panel, "Box/Login")) << "read permission only";
    ASSERT_EQ(panel->dataArray().size(), 4u);

    std::vector<FBRankCell*> cells;
    for (FBRankCell* cell : panel->GetGameObject()->GetComponentsInChildren<FBRankCell>()) {
        // Cells that are switched off are skipped. The rest are compared with the rows by index,
        // so their order in the hierarchy has to be the order of the board.
        if (cell->GetGameObject()->IsActiveInHierarchy()) cells.push_back(cell);
    }
    ASSERT_EQ(cells.size(), 4u);
    struct Row {
        const char* place;
        bool crowned;
        const char* crown;
        const char* name;
        const char* score;
    } rows[] = {
        {"No.1", true, "fb_crown_1", "Ben Okoro", "2400"},
        {"No.2", true, "fb_crown_2", "Ada Byron", "1200"},
        {"No.3", true, "fb_crown_3", "Chen Wei", "800"},
        {"No.4", false, nullptr, "Dana Ruiz", "300"},
    };
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(rows[i].place);
        EXPECT_EQ(TextAt(cells[i], "Place"), rows[i].place);
        EXPECT_EQ(IsShown(cells[i], "Crown"), rows[i].crowned);
        EXPECT_EQ(IsShown(cells[i], "Name"), !rows[i].crowned);
        if (rows[i].crowned) {
            const Engine::Sprite* crown = Node(cells[i], "Crown")->GetComponent<Engine::Image>()->GetSprite();
            ASSERT_NE(crown, nullptr);
            // The sprite's full name may hold more than the crown's own name, so a part of it is
            // enough.
            EXPECT_NE(crown->GetFullName().find(rows[i].crown), std::string::npos) << crown->GetFullName();
        }
        // TextAt reads hidden nodes too, so the names of the first three are checked even though
        // their Name node is off while the crown shows.
        EXPECT_EQ(TextAt(cells[i], "Name"), rows[i].name);
        EXPECT_EQ(TextAt(cells[i], "Score"), rows[i].score);
        const Engine::Color back = cells[i]->GetGameObject()->GetComponent<Engine::Image>()->GetColor();
        // Counting from zero, rows 1 and 3 (No.2 and No.4) have a green part below 0.99, and rows
        // 0 and 2 do not.
        EXPECT_EQ(back.g < 0.99f, i % 2 == 1) << "alternating backgrounds";
        // The address is built from the panel's own data at the same index: the first row, user
        // 10002, gives "10002?96&96".
        EXPECT_EQ(Node(cells[i], "Photo")->GetComponent<FBPhotoView>()->imageUrl(),
                  FBPhotoRes::CreatePhotoURL(panel->dataArray()[i]->userID, 96, 96));
    }

    // The sign-in panel is still open over the ranking, so it is closed before the ranking's own
    // buttons are used again.
    Tap(UIMgr::S()->FindPanel(SDKUI::FBLoginPanel), "Box/OK");
    EXPECT_FALSE(IsOpen(SDKUI::FBLoginPanel));

    // With publish permission the login button goes; a redraw within the limit asks nothing.
    StandinRecorder::Reset();
    Adapter().PromptForPublishLogin();
    Frames(2);
    EXPECT_FALSE(IsShown(panel, "Box/Login"));
    // The record was emptied just before the publish log-in, so the scores call made earlier does
    // not count here.
    for (const std::string& call : GraphCalls()) EXPECT_EQ(call.find("/app/scores"), std::string::npos) << call;
    EXPECT_EQ(readyCalls, 1);
    Tap(panel, "Box/Close");
    Frames(1);
    EXPECT_FALSE(IsOpen(SDKUI::FBRankPanel));
}

// A negative width means that no size was given and yields the bare id, but zero is taken as a
// size and yields "?0&0". Without a user there is no address, whatever the size.
TEST_F(FacebookPanelsTest, ThePhotoViewNamesThePhotoByUserAndSize) {
    struct Case {
        const char* label;
        int width, height;
        bool hasUser;
        const char* url;
    } cases[] = {
        {"sized", 100, 100, true, "10002?100&100"},
        {"no width", -1, 100, true, "10002"},
        {"zero size", 0, 0, true, "10002?0&0"},
        {"no user", 100, 100, false, ""},
    };
    auto user = std::make_shared<FacebookUserInfo>();
    user->userID = "10002";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Photo");
        auto* view = go->AddComponent<FBPhotoView>();
        view->SetPhotoSize(c.width, c.height);
        view->SetUserBase(user);
        // The user is set first and then taken away, so this row proves that an address already
        // built is cleared, not merely that none was made.
        if (!c.hasUser) view->SetUserBase(nullptr);
        EXPECT_EQ(view->imageUrl(), c.url);
        EXPECT_EQ(view->prefixKey(), "FBPhoto:");
        Engine::Object::Destroy(go);
    }
}

// Checks the panel's log lines and its icon. OnLogin is called directly with both outcomes: false
// must leave the icon alone, and true must point it at the signed-in user by bare id, without a
// size.
TEST_F(FacebookPanelsTest, TheTestPanelLogsItsShareAndShowsTheSignedInPhoto) {
    SignedIn();
    auto* panel = Open<FBTestPanel>(SDKUI::FBTestPanel);
    ASSERT_NE(panel, nullptr);
    Tap(panel, "Box/Share");
    EXPECT_TRUE(Log().Contains("This is the share Button Click"));
    for (const char* path : {"Box/Login", "Box/Invite", "Box/Rank", "Box/Score", "Box/Like"}) Tap(panel, path);
    // The count goes back to the end of SetUp, so it covers the sign-in and the opening as well as
    // the taps.
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);
    panel->OnLogin(false);
    EXPECT_FALSE(Log().Contains("init Icon"));
    panel->OnLogin(true);
    EXPECT_TRUE(Log().Contains("init Icon"));
    auto* icon = Node(panel, "Box/UserIcon")->GetComponent<NetImageView>();
    EXPECT_EQ(icon->prefixKey(), "FBPhoto:");
    EXPECT_EQ(icon->imageUrl(), "10001");
}

// The login screen: without consent neither button raises the login callback and the
// reminder floats; with it the tourist button raises it with no account.
TEST_F(FacebookPanelsTest, TheLoginScreenNeedsConsentBeforeATouristLogin) {
    StartedHub(HubConfig());
    // The hub's own start-up calls are dropped, so the journal compared below holds only what the
    // screen sends when it opens.
    AdapterJournal().clear();
    const auto tmpl = Engine::Resources::Load<Engine::Template>("UI/Facebook/LoginPanel");
    ASSERT_NE(tmpl, nullptr);
    // This screen is built straight from its template and not opened by the UI manager, so no
    // panel id exists to close it by; the test destroys it at the end.
    Engine::GameObject* root = Engine::Instantiate(tmpl, UIMgr::S()->uiRoot()->panelRoot());
    auto* screen = root->GetComponent<LoginPanel>();
    ASSERT_NE(screen, nullptr);
    Frames(1);
    // The event reaches the adapters in turn, and the one named "broken" does not keep it from
    // rec2 behind it.
    EXPECT_EQ(AdapterJournal(), (std::vector<std::string>{"rec1.CustomEvent(LoginPanel_Open, null)",
                                                          "broken.CustomEvent(LoginPanel_Open, null)",
                                                          "rec2.CustomEvent(LoginPanel_Open, null)"}));
    std::vector<std::string> logins;
    const auto listener = Engine::Event<const std::optional<std::string>&>::Listener::FromLambda(
        this, [&logins](const std::optional<std::string>& account) { logins.push_back(account.value_or("<tourist>")); });
    LoginPanel::OnLoginCallBack.Add(listener);

    Tap(screen, "Box/Tourist");
    Tap(screen, "Box/Login");
    EXPECT_TRUE(logins.empty());
    // The reminder is a panel of its own and needs these frames to open before its texts can be
    // read.
    Frames(2);
    const std::vector<std::string> floated = FloatedTexts();
    EXPECT_NE(std::find(floated.begin(), floated.end(), LoginPanel::kConsentMessage), floated.end());

    // The toggle starts off, so a single tap gives consent; a second would take it back.
    Tap(screen, "Box/Agree/Toggle");
    ASSERT_TRUE(Node(screen, "Box/Agree/Toggle")->GetComponent<Engine::Toggle>()->GetIsOn());
    Tap(screen, "Box/Login");
    EXPECT_TRUE(logins.empty()) << "the login button starts no account service";
    Tap(screen, "Box/Tourist");
    EXPECT_EQ(logins, std::vector<std::string>{"<tourist>"});
    for (const char* path : {"Box/Agree/Privacy", "Box/Agree/User", "Box/Account"}) Tap(screen, path);
    // The last three taps raise no login, so the count stays at the tourist's one.
    EXPECT_EQ(logins.size(), 1u);

    // The same call without a value raises nothing; with one, that value is passed on as the
    // account.
    screen->OnCreditUserWechatLogined(0, {});
    screen->OnCreditUserWechatLogined(0, {Engine::Value("acc-7")});
    EXPECT_EQ(logins, (std::vector<std::string>{"<tourist>", "acc-7"}));
    // The callback belongs to the class and not to this screen, so it would outlive the test and
    // go on writing to a vector that is gone.
    LoginPanel::OnLoginCallBack.Remove(listener);
    Engine::Object::Destroy(root);
}

}  // namespace
}  // namespace Halvern::Testing
