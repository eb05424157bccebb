/*
 * Gives an image element a texture path or a sprite and watches it hide, load and show. Paths name
 * network pictures, which a scripted HTTP client answers after a chosen number of frames, so tests
 * decide which answer comes first. The component loads through a loader of its own, and reference
 * counts show when a texture is given back. Each picture has to be scripted before its path is
 * set.
 */
#include "framework/res/AsyncTexture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/res/ResLoader.h"
#include "framework/res/ResMgr.h"
#include "tests/framework/res/DownloadFixture.h"

#include <gtest/gtest.h>

#include <string>

using Engine::FakeHttpClient;
using Engine::RawImage;
using Halvern::AsyncTexture;
using Halvern::ResMgr;
using Outcome = FakeHttpClient::Outcome;

namespace {

const std::string kFirst = "NetImage:https://cdn.example/banner1.png";
const std::string kSecond = "NetImage:https://cdn.example/banner2.png";

class AsyncTextureTest : public ResTesting::NetResTest {
protected:
    void SetUp() override {
        NetResTest::SetUp();
        // Image and component sit on one object, which owns both. The pointers kept here are
        // borrowed and end with it.
        auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Banner");
        m_Image = go->AddComponent<RawImage>();
        m_Texture = go->AddComponent<AsyncTexture>();
    }
    void Picture(const std::string& name, int width, int delayFrames = 1) {
        // Cuts off the nine characters of "NetImage:" because the client is scripted by bare
        // address. The picture is square, so one width fixes both sides.
        m_Http->SetScript(name.substr(9), {Outcome::kAnswer, 200, ResTesting::PngBytes(width, width), "", delayFrames});
    }

    RawImage* m_Image = nullptr;
    AsyncTexture* m_Texture = nullptr;
};

TEST_F(AsyncTextureTest, ATextureLoadsThroughItsOwnLoaderAndShows) {
    Picture(kFirst, 64);
    m_Texture->SetTexturePath(kFirst);
    EXPECT_FALSE(m_Image->IsEnabled()) << "hidden while loading";
    ASSERT_NE(m_Texture->resLoader(), nullptr);
    // The name is compared letter for letter, so the spelling has to match the component's own.
    EXPECT_EQ(m_Texture->resLoader()->loaderName(), "AyncTexture");
    ASSERT_TRUE(RunUntil([&] { return m_Image->IsEnabled(); }));
    EXPECT_EQ(m_Image->GetTexture(), kFirst);
    EXPECT_EQ(m_Image->GetTextureSize().y, 64.0f);
    EXPECT_EQ(ResMgr::S()->GetRes(kFirst)->refCount(), 1);
}

TEST_F(AsyncTextureTest, ANewPathGivesTheOldTextureBack) {
    // The first picture needs four frames and the second one, so the answers arrive in reverse
    // order and eight steps cover both.
    Picture(kFirst, 10, 4);
    Picture(kSecond, 20, 1);
    m_Texture->SetTexturePath(kFirst);
    m_Texture->SetTexturePath(kSecond);
    const Halvern::IRes* first = ResMgr::S()->GetRes(kFirst);
    // Both outcomes are accepted because an unused resource may linger with no references until it
    // is cleared.
    EXPECT_TRUE(!first || first->refCount() == 0);
    StepFrames(8);
    EXPECT_EQ(m_Image->GetTexture(), kSecond) << "the first answer, late, changes nothing";
    EXPECT_TRUE(m_Image->IsEnabled());

    m_Texture->SetTexturePath("");
    EXPECT_EQ(m_Image->GetTexture(), "");
    EXPECT_FALSE(m_Image->IsEnabled());
    const Halvern::IRes* second = ResMgr::S()->GetRes(kSecond);
    EXPECT_TRUE(!second || second->refCount() == 0);
}

TEST_F(AsyncTextureTest, WithoutAutoHideTheElementStaysUpWhileLoading) {
    Picture(kFirst, 10, 3);
    m_Texture->SetAutoHide(false);
    m_Image->SetEnabled(true);
    m_Texture->SetTexturePath(kFirst);
    // No step has run, so the picture cannot have arrived: the element is up with an empty
    // texture.
    EXPECT_TRUE(m_Image->IsEnabled());
    EXPECT_EQ(m_Image->GetTexture(), "");
}

TEST_F(AsyncTextureTest, ASpriteShowsItsTextureAndNoneHidesTheElement) {
    Engine::Sprite icon;
    icon.name = "icon_coin";
    icon.atlas = "common";
    icon.size = {48.0f, 48.0f};
    struct Case {
        const char* label;
        Engine::Sprite sprite;
        const char* texture;
        bool isEnabled;
    } cases[] = {
        {"a sprite", icon, "common/icon_coin", true},
        {"none", Engine::Sprite{}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        m_Texture->SetSprite(c.sprite);
        EXPECT_EQ(m_Image->GetTexture(), c.texture);
        EXPECT_EQ(m_Image->IsEnabled(), c.isEnabled);
    }
}

TEST_F(AsyncTextureTest, ItsLoaderGoesBackToThePoolWithIt) {
    Picture(kFirst, 10);
    m_Texture->SetTexturePath(kFirst);
    ASSERT_TRUE(RunUntil([&] { return m_Image->IsEnabled(); }));
    const int loaders = Halvern::ResLoader::activeResLoaderCount();
    Engine::Object::Destroy(m_Texture->GetGameObject());
    // Destruction and the loader's return take effect in this step. The texture that lost its
    // holder is gone after the next one.
    Step();
    EXPECT_EQ(Halvern::ResLoader::activeResLoaderCount(), loaders - 1);
    Step();
    EXPECT_EQ(ResMgr::S()->GetRes(kFirst), nullptr);
}

}  // namespace
