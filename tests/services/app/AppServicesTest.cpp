/*
 * Tests the app services: the stored first-open time, the attribution and online switches, the
 * ratio by language, the clipboard and the cross-promotion screens. Each test sets its input
 * through preferences, table rows, the system language or native methods defined on the spot, then
 * asks the service. The tables, language, HTTP client and resource provider are global, so the
 * fixtures put them back in TearDown. CrossExtensionTest builds on the first fixture and adds
 * templates loaded from the data folder with a fake HTTP client.
 */
#include "tests/services/sdk/ServicesFixture.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/Http.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/Helper.h"
#include "framework/data/TDAppConfigTable.h"
#include "framework/data/TDRemoteConfigTable.h"
#include "framework/res/NetImageView.h"
#include "framework/ui/FrameworkComponents.h"
#include "services/app/AndroidClipBoard.h"
#include "services/app/AppServiceComponents.h"
#include "services/app/ConfigMgr.h"
#include "services/app/CrossExtensionPanel.h"
#include "services/app/CrossExtensionView.h"
#include "services/app/UtilityMgr.h"

#include <filesystem>

namespace Halvern::Testing {
namespace {

using Prefs = Engine::Preferences;

template <class TTable>
void LoadTable(const std::string& body) {
    // Supplies the three header lines a table needs, so callers pass just the rows, each as key,
    // tab, value and line end. An empty body gives a table without rows.
    const std::string text = "T\t\nstring\tstring\nId\tValue\n" + body;
    const TableBytes bytes(text.begin(), text.end());
    // ASSERT needs a function that returns void, which is why the result is not handed back. On
    // failure the calling test carries on.
    ASSERT_TRUE(TTable::Parse(&bytes));
}

class AppServicesTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The tests depend on entries being absent at first, such as the first-open time.
        Prefs::DeleteAll();
        LoadTable<TDRemoteConfigTable>("");
    }
    void TearDown() override {
        // Removes the language override, so later tests see the real system language again.
        Engine::Application::SetSystemLanguageForTest(std::nullopt);
        LoadTable<TDRemoteConfigTable>("");
        // The base goes last, in reverse of SetUp, since the steps above still use what it
        // provides.
        ServicesFixture::TearDown();
    }
};

TEST_F(AppServicesTest, TheFirstOpenTimeIsStoredOnceAndReadBackLater) {
    const std::int64_t now = Helper::GetCurrentTimeSecond();
    // ResetInstance makes the manager anew, so the stored time is looked up as on a fresh launch.
    EXPECT_EQ(ConfigMgr::ResetInstance().firstOpenTimeTicks(), now);
    EXPECT_EQ(Prefs::GetString(ConfigMgr::STARTTIMEKEY), std::to_string(now));

    Frames(50);  // five seconds on: the stored time stays
    EXPECT_EQ(ConfigMgr::ResetInstance().firstOpenTimeTicks(), now);

    // A damaged entry is warned about and kept, never overwritten.
    Prefs::SetString(ConfigMgr::STARTTIMEKEY, "12x");
    // The digits at the front do not count: "12x" gives 0, not 12.
    EXPECT_EQ(ConfigMgr::ResetInstance().firstOpenTimeTicks(), 0);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "ConfigMgr: key_firstopen_second holds no number: 12x"));
    EXPECT_EQ(Prefs::GetString(ConfigMgr::STARTTIMEKEY), "12x");
}

TEST_F(AppServicesTest, TheSwitchesReadTheStoredAttributionAndTheRemoteState) {
    // Spaces and letter case are ignored, and an empty attribution counts as closed, the same as
    // organic.
    const struct {
        const char* attribution;
        bool isOpen;
    } attributions[] = {{"non-organic", true}, {" Non-Organic ", true}, {"organic", false}, {"", false}};
    for (const auto& c : attributions) {
        SCOPED_TRACE(c.attribution);
        Prefs::SetString("AppsFlyerAttr", c.attribution);
        // The manager is not made anew between the cases, so the switch has to read the preference
        // on each call.
        EXPECT_EQ(ConfigMgr::S().isThundrelOpen(), c.isOpen);
    }
    // The loop ends with an empty attribution, for which isThundrelOpen is false, and this query
    // still answers true.
    EXPECT_TRUE(ConfigMgr::S().GetThundrelStateByTime(0));

    // A missing row means online, but a row with an empty value does not. Spaces and letter case
    // are ignored here too.
    const struct {
        const char* rows;
        bool isOnline;
    } states[] = {{"", true}, {"key_app_state\tonline\n", true}, {"key_app_state\t Online \n", true},
                  {"key_app_state\treview\n", false}, {"key_app_state\t\n", false}};
    for (const auto& c : states) {
        SCOPED_TRACE(c.rows);
        LoadTable<TDRemoteConfigTable>(c.rows);
        EXPECT_EQ(ConfigMgr::S().isAppOnline(), c.isOnline);
    }
}

TEST_F(AppServicesTest, TheRatioFollowsTheSystemLanguage) {
    // Thai is on no list and falls back to 0.1. Polish gets the same number from a list, so the
    // "nodic" in the log line is what tells the two apart.
    const struct {
        Engine::SystemLanguage language;
        float ratio;
        const char* line;
    } cases[] = {
        {Engine::SystemLanguage::German, 1.f, "lang ==>Germanratio ==>1"},
        {Engine::SystemLanguage::Korean, 0.36f, "lang ==>Koreanratio ==>0.36"},
        {Engine::SystemLanguage::Polish, 0.1f, "lang ==>Polishratio ==>0.1"},
        {Engine::SystemLanguage::Thai, 0.1f, "nodic lang ==>Thairatio ==>0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Keeps the line of an earlier case from satisfying the check below.
        Log().Clear();
        Engine::Application::SetSystemLanguageForTest(c.language);
        EXPECT_FLOAT_EQ(UtilityMgr::S().getRatio(), c.ratio);
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, c.line));
    }
    // A language on two lists takes the first list the table yields.
    const auto& ratios = UtilityMgr::S().ratios();
    // Guards the at() below, which would throw on a missing key.
    ASSERT_TRUE(ratios.contains("Spanish"));
    EXPECT_FLOAT_EQ(ratios.at("Spanish"), 0.36f);
}

TEST_F(AppServicesTest, TheClipboardGoesThroughThePlatformClass) {
    std::vector<std::string> copied;
    // The lambda holds a reference to the local vector, so this native method may be called only
    // while the test runs. A call without arguments is recorded as "?".
    Engine::NativeBridge::DefineStatic(AndroidClipBoard::kJavaClass, "setText", [&](const Engine::NativeArgs& args) {
        copied.push_back(args.empty() ? std::string("?") : args[0].ToString());
        return Engine::Value();
    });
    Engine::NativeBridge::DefineStatic(AndroidClipBoard::kJavaClass, "getText",
                                       [](const Engine::NativeArgs&) { return Engine::Value("from the phone"); });
    AndroidClipBoard clipboard;
    clipboard.SetText("code-1");
    // The form with a second text must still hand the first one, "code-2", to the platform as its
    // first argument.
    clipboard.SetText("code-2", "copied!");
    EXPECT_EQ(copied, (std::vector<std::string>{"code-1", "code-2"}));
    EXPECT_EQ(clipboard.GetText(), "from the phone");
}

// The shipped cross-promotion templates over a table of three apps (the running one first).
class CrossExtensionTest : public AppServicesTest {
protected:
    void SetUp() override {
        AppServicesTest::SetUp();
        // Both sets of components are registered before a template is made into an object, because
        // the templates refer to components from them.
        RegisterFrameworkComponents(Engine::ComponentRegistry::Get());
        RegisterAppServiceComponents(Engine::ComponentRegistry::Get());
        // Saved before it is replaced, so that TearDown can put it back.
        m_SavedProvider = Engine::Resources::GetProvider();
        // Built from the path of this source file: three levels up from its folder, then into
        // data/Resources. Moving the file to another depth means changing this path.
        const std::string data =
            (std::filesystem::path(__FILE__).parent_path() / "../../../data/Resources").lexically_normal().string();
        Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(data));
        // Keeps image requests for the icon and preview addresses off the network.
        Engine::Http::SetClient(m_Http);
        Engine::Application::SetIdentifier("com.fenmark.game");
        // An app's plain identifier holds its platform, and its other fields are keys that extend
        // it, such as .name or .icon. The second app has all the fields used below; the third has
        // no icon or download address.
        LoadTable<TDAppConfigTable>(
            "com.fenmark.game\tAndroid\ncom.fenmark.game.name\tUs\n"
            "com.fenmark.two\tAndroid\ncom.fenmark.two.name\tTwo\ncom.fenmark.two.desc\tSecond game\n"
            "com.fenmark.two.icon\thttps://cdn.example/two.png\ncom.fenmark.two.preview_image\thttps://cdn.example/two_p.png\n"
            "com.fenmark.two.download_android\thttps://store.example/two\n"
            "com.fenmark.three\tUniversal\ncom.fenmark.three.name\tThree\n");
        TDAppConfigTable::Reset();
    }
    void TearDown() override {
        Engine::Http::SetClient(nullptr);
        Engine::Resources::SetProvider(m_SavedProvider);
        // Follows the change of provider, so templates read from the data folder are not handed to
        // later tests.
        Engine::Resources::ClearCache();
        LoadTable<TDAppConfigTable>("");
        TDAppConfigTable::Reset();
        AppServicesTest::TearDown();
    }
    Engine::GameObject* Make(const char* path) {
        const auto tmpl = Engine::Resources::Load<Engine::Template>(path);
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. The null
        // result is left for the caller to check.
        EXPECT_NE(tmpl, nullptr) << path;
        return tmpl ? Engine::Instantiate(tmpl) : nullptr;
    }
    // A missing child or a child without a Text gives "(no text)", so a changed template fails a
    // comparison instead of crashing the test.
    static std::string TextAt(Engine::GameObject* root, const char* path) {
        Engine::Transform* found = root->GetTransform()->Find(path);
        const Engine::Text* text = found ? found->GetGameObject()->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : std::string("(no text)");
    }

    std::shared_ptr<Engine::ResourceProvider> m_SavedProvider;
    std::shared_ptr<Engine::FakeHttpClient> m_Http = std::make_shared<Engine::FakeHttpClient>();
};

TEST_F(CrossExtensionTest, ThePanelListsEveryAppAndACellOpensItsStorePage) {
    Engine::GameObject* root = Make("UI/CrossExtension/CrossExtensionPanel");
    ASSERT_NE(root, nullptr);
    auto* panel = root->GetComponent<CrossExtensionPanel>();
    ASSERT_NE(panel, nullptr);
    // Opened by hand through the base type, as no panel manager takes part in this test.
    static_cast<AbstractPanel*>(panel)->OnPanelOpen(true, EventParam{});
    Frames(2);
    // The running app counts as an entry too.
    EXPECT_EQ(panel->entryCount(), 3);

    std::vector<CrossExtensionView*> views;
    for (CrossExtensionView* view : root->GetComponentsInChildren<CrossExtensionView>()) {
        // Inactive cells in the tree are not on display and would upset both the count and the
        // order.
        if (view->GetGameObject()->IsActiveInHierarchy()) views.push_back(view);
    }
    // Must hold before views[1] is used below.
    ASSERT_EQ(views.size(), 3u);
    std::vector<std::string> shown;
    for (CrossExtensionView* view : views) shown.push_back(view->shownIdentifier());
    EXPECT_EQ(shown, (std::vector<std::string>{"com.fenmark.game", "com.fenmark.two", "com.fenmark.three"}));

    CrossExtensionView* two = views[1];
    EXPECT_EQ(TextAt(two->GetGameObject(), "Name"), "Two");
    EXPECT_EQ(TextAt(two->GetGameObject(), "Desc"), "Second game");
    auto* icon = two->GetGameObject()->GetTransform()->Find("Icon")->GetGameObject()->GetComponent<NetImageView>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->imageUrl(), "https://cdn.example/two.png");

    auto* download = two->GetGameObject()->GetTransform()->Find("Download")->GetGameObject()->GetComponent<Engine::Button>();
    ASSERT_NE(download, nullptr);
    // Invoking the button's event takes the place of a tap.
    download->onClick.Invoke();
    const std::vector<std::string> opened = Engine::Application::GetOpenedUrls();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), "https://store.example/two");

    // Showing the same app again changes nothing; another by identifier replaces it.
    two->GetGameObject()->GetTransform()->Find("Name")->GetGameObject()->GetComponent<Engine::Text>()->SetText("edited");
    two->SetIdentifyer(std::string_view("com.fenmark.two"));
    EXPECT_EQ(TextAt(two->GetGameObject(), "Name"), "edited");
    two->SetIdentifyer(std::string_view("com.fenmark.three"));
    EXPECT_EQ(TextAt(two->GetGameObject(), "Name"), "Three");
    // An identifier that the table does not hold leaves the app shown before in place.
    two->SetIdentifyer(std::string_view("com.fenmark.none"));
    EXPECT_EQ(two->shownIdentifier(), "com.fenmark.three");
}

TEST_F(CrossExtensionTest, AStandAloneViewLeftToItselfShowsNoApp) {
    Engine::GameObject* root = Make("UI/CrossExtension/CrossExtensionView");
    ASSERT_NE(root, nullptr);
    auto* view = root->GetComponent<CrossExtensionView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->shownIdentifier(), "") << "the shipped cell does not show an app by itself";
    // A click before any app is shown opens nothing.
    const std::size_t before = Engine::Application::GetOpenedUrls().size();
    root->GetTransform()->Find("Download")->GetGameObject()->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_EQ(Engine::Application::GetOpenedUrls().size(), before);
}

}  // namespace
}  // namespace Halvern::Testing
