/*
 * Tests the component that downloads a picture and puts it on a RawImage. Setting an address
 * starts the load, stepping frames brings in the scripted answer, and the view then switches the
 * texture, enables the image and runs its show callback. The tests compare that visible result
 * with the references held on the resource behind each address, since a view must give back what
 * it no longer shows or waits for. Two modes matter: hiding the image while loading, or keeping
 * the old picture until the new one is ready.
 */
#include "framework/res/NetImageView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/res/DownloadedTexture.h"
#include "framework/res/NetImageRes.h"
#include "framework/res/ResComponents.h"
#include "framework/res/ResMgr.h"
#include "tests/framework/res/DownloadFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::FakeHttpClient;
using Engine::RawImage;
using Halvern::IRes;
using Halvern::NetImageView;
using Halvern::ResMgr;
using Outcome = FakeHttpClient::Outcome;

namespace {

const std::string kFirst = "https://cdn.example/a.png";
const std::string kSecond = "https://cdn.example/b.png";

class NetImageViewTest : public ResTesting::NetResTest {
protected:
    struct View {
        RawImage* image = nullptr;
        NetImageView* view = nullptr;
        int shown = 0;
    };
    // No call links the two components: the view works on the RawImage of its own object.
    View& NewView(bool hideWhenLoading = true) {
        auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Avatar");
        m_Views.push_back(std::make_unique<View>());
        View& v = *m_Views.back();
        v.image = go->AddComponent<RawImage>();
        v.view = go->AddComponent<NetImageView>();
        v.view->SetHideWhenLoading(hideWhenLoading);
        // Captures the View by reference, which relies on its address staying the same for as long
        // as the callback can run.
        v.view->RegisterShowCallback(Halvern::Run<>([&v] { ++v.shown; }));
        return v;
    }
    // Pictures are square, so the width alone tells which one is shown. The answer comes after
    // delayFrames frames.
    void Picture(const std::string& url, int width, int delayFrames = 1) {
        m_Http->SetScript(url, {Outcome::kAnswer, 200, ResTesting::PngBytes(width, width), "", delayFrames});
    }
    static IRes* ResOf(const std::string& url) { return ResMgr::S()->GetRes(std::string("NetImage:") + url); }
    // References held on the picture; 0 also once the manager freed it.
    static int RefsOf(const std::string& url) {
        IRes* res = ResOf(url);
        return res ? res->refCount() : 0;
    }
    // The texture carries the name of its resource, which lets a test tell from the image which
    // address is on display.
    static std::string TextureOf(const std::string& url) { return "NetImage:" + url; }

    // Holds pointers so that growth of the vector moves those and not the View objects that
    // callbacks and tests refer to.
    std::vector<std::unique_ptr<View>> m_Views;
};

TEST_F(NetImageViewTest, ThePictureIsShownWhenItArrives) {
    Picture(kFirst, 96);
    View& v = NewView();
    EXPECT_FALSE(v.image->IsEnabled()) << "nothing to show yet";
    v.view->SetImageUrl(kFirst);
    EXPECT_FALSE(v.image->IsEnabled());
    ASSERT_TRUE(RunUntil([&] { return v.shown == 1; }));
    EXPECT_TRUE(v.image->IsEnabled());
    EXPECT_EQ(v.image->GetTexture(), TextureOf(kFirst));
    EXPECT_EQ(v.image->GetTextureSize().x, 96.0f);
    // The view holds a single reference, and keeps it for as long as the picture is shown.
    EXPECT_EQ(ResOf(kFirst)->refCount(), 1);

    v.view->SetImageUrl(kFirst);  // the same address again: nothing happens
    StepFrames(3);
    EXPECT_EQ(m_Http->GetRequests().size(), 1u);
    EXPECT_TRUE(v.image->IsEnabled());
    EXPECT_EQ(v.shown, 1);
}

// Two quick address changes: whichever answer comes first, the view ends on the second
// picture, shows it once, and holds nothing of the first.
TEST_F(NetImageViewTest, AQuickSecondAddressWinsOverALateFirstAnswer) {
    struct Case {
        const char* label;
        bool hideWhenLoading;
        int firstDelay;
        int secondDelay;
    } cases[] = {
        {"hiding, first answer late", true, 6, 1},
        {"hiding, first answer early", true, 1, 6},
        {"keeping the old picture, first answer late", false, 6, 1},
        {"keeping the old picture, first answer early", false, 1, 6},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The suffix gives each case its own pair of resources, such as a.png?1 and b.png?1, so
        // nothing loaded earlier can answer at once.
        const std::string first = kFirst + "?" + std::to_string(++n);
        const std::string second = kSecond + "?" + std::to_string(n);
        Picture(first, 10, c.firstDelay);
        Picture(second, 20, c.secondDelay);
        View& v = NewView(c.hideWhenLoading);
        v.view->SetImageUrl(first);
        v.view->SetImageUrl(second);
        // A view that keeps the old picture may hold the first resource a while longer, so that
        // mode is checked after the frames have run.
        if (c.hideWhenLoading) {
            EXPECT_EQ(RefsOf(first), 0) << "given back before the second request";
        }
        // Ten frames outlast the longer delay of 6, so both answers would have had time to arrive,
        // including the unwanted one.
        StepFrames(10);
        EXPECT_EQ(v.image->GetTexture(), TextureOf(second));
        // One call in total: an early first answer must not count as a picture shown.
        EXPECT_EQ(v.shown, 1);
        EXPECT_EQ(RefsOf(first), 0);
        EXPECT_EQ(RefsOf(second), 1);
    }
}

TEST_F(NetImageViewTest, KeepingTheOldPictureGivesItBackOnceTheNewOneShows) {
    Picture(kFirst, 10);
    // The delay of 4 frames leaves a gap in which the old picture can be observed.
    Picture(kSecond, 20, 4);
    View& v = NewView(false);
    v.view->SetImageUrl(kFirst);
    ASSERT_TRUE(RunUntil([&] { return v.shown == 1; }));
    v.view->SetImageUrl(kSecond);
    EXPECT_TRUE(v.image->IsEnabled());
    EXPECT_EQ(v.image->GetTexture(), TextureOf(kFirst)) << "the old picture stays up";
    EXPECT_EQ(v.view->preRes(), ResOf(kFirst));
    // The reference moves from the current picture to the previous one; a second one would leave
    // the count at 2.
    EXPECT_EQ(ResOf(kFirst)->refCount(), 1);
    ASSERT_TRUE(RunUntil([&] { return v.shown == 2; }));
    EXPECT_EQ(v.image->GetTexture(), TextureOf(kSecond));
    EXPECT_EQ(v.view->preRes(), nullptr);
    // The reference is given back by the time the new picture shows, but the resource can still be
    // found until the next clean-up.
    EXPECT_EQ(RefsOf(kFirst), 0);
    Step();
    EXPECT_EQ(ResOf(kFirst), nullptr) << "freed at the next clean-up";
}

TEST_F(NetImageViewTest, ViewsOfOneAddressShareItsDownloadUntilTheLastGoes) {
    Picture(kFirst, 32);
    View& one = NewView();
    View& two = NewView();
    one.view->SetImageUrl(kFirst);
    two.view->SetImageUrl(kFirst);
    ASSERT_TRUE(RunUntil([&] { return one.shown == 1 && two.shown == 1; }));
    EXPECT_EQ(m_Http->GetRequests().size(), 1u);
    // One download, yet one reference per view, so either view can go without taking the picture
    // from the other.
    EXPECT_EQ(ResOf(kFirst)->refCount(), 2);

    // The count is read after a step, once the destroyed object has let go of its reference.
    Engine::Object::Destroy(one.view->GetGameObject());
    Step();
    EXPECT_EQ(ResOf(kFirst)->refCount(), 1);
    EXPECT_NE(ResOf(kFirst)->asset(), nullptr);
    Engine::Object::Destroy(two.view->GetGameObject());
    // Two steps: one for the object to go and give up the last reference, one for the manager to
    // clean up the resource.
    Step();
    Step();
    EXPECT_EQ(ResOf(kFirst), nullptr) << "freed at the manager's clean-up after the last view went";
}

TEST_F(NetImageViewTest, AFailedPictureStaysHiddenAndTheNextAddressTriesAgain) {
    m_Http->Answer(kFirst, 404, "", "HTTP 404 Not Found");
    Picture(kSecond, 8);
    View& v = NewView();
    v.view->SetImageUrl(kFirst);
    // Three frames are enough for the 404 to arrive. The failure leaves the callback silent, so
    // there is no count to wait for.
    StepFrames(3);
    EXPECT_FALSE(v.image->IsEnabled());
    EXPECT_EQ(v.shown, 0);
    v.view->SetImageUrl(kSecond);
    ASSERT_TRUE(RunUntil([&] { return v.shown == 1; }));
    EXPECT_TRUE(v.image->IsEnabled());

    // Takes effect inside the call: the image is hidden and the reference is gone before a frame
    // is stepped.
    v.view->SetImageUrl("");
    EXPECT_FALSE(v.image->IsEnabled()) << "no address hides the picture";
    EXPECT_EQ(RefsOf(kSecond), 0);
}

TEST_F(NetImageViewTest, ARefreshLoadsThePictureAgain) {
    Picture(kFirst, 8);
    View& v = NewView();
    v.view->SetImageUrl(kFirst);
    ASSERT_TRUE(RunUntil([&] { return v.shown == 1; }));
    // Unlike setting the same address again, this sends a second request, and the reference count
    // must still end at 1 after the reload.
    v.view->SetRefresh(true);
    ASSERT_TRUE(RunUntil([&] { return v.shown == 2; }));
    EXPECT_EQ(m_Http->GetRequests().size(), 2u);
    EXPECT_EQ(RefsOf(kFirst), 1);
}

TEST_F(NetImageViewTest, ATemplateViewRequestsItsAddressWhenItWakes) {
    // Must come before the template is used, as this makes the type name "NetImageView" known to
    // the registry.
    Halvern::RegisterResComponents(Engine::ComponentRegistry::Get());
    Picture(kFirst, 48);
    std::vector<Engine::TemplateProblem> problems;
    // The raw string is closed and reopened around kFirst, which places the address between the
    // quotes of m_Url.
    auto tmpl = Engine::Template::Parse("UI/Avatar", R"({
        "name": "Avatar", "rect": { "size": [100, 100] },
        "components": [
            { "type": "RawImage" },
            { "type": "NetImageView", "m_Url": ")" + kFirst + R"(", "m_HideWhenLoading": false,
              "m_Image": { "ref": ":RawImage" } }
        ] })",
                                        problems);
    ASSERT_TRUE(tmpl) << (problems.empty() ? "" : problems.front().text);
    // Nobody calls SetImageUrl here; the load starts from the m_Url value that the template filled
    // in.
    Engine::GameObject* avatar = Engine::Instantiate(tmpl);
    ASSERT_NE(avatar, nullptr);
    auto* view = avatar->GetComponent<NetImageView>();
    EXPECT_EQ(view->imageUrl(), kFirst);
    EXPECT_FALSE(view->hideWhenLoading());
    ASSERT_TRUE(RunUntil([&] { return avatar->GetComponent<RawImage>()->GetTexture() == TextureOf(kFirst); }));
}

}  // namespace
