/*
 * Follows pictures from render textures and atlases to sprites and files, and checks the sorting
 * order of effects. Portraits go from a render texture to a PNG and back, or to a sprite that can
 * be stored later. The sprite handler, the render camera and the particle manager are tested on
 * objects made in the scene. The handler's symbol provider is static, so it outlasts a test unless
 * it is cleared.
 */
#include "game/ui/ParticleMgr.h"
#include "game/ui/PortraitSaver.h"
#include "game/ui/RenderCamMgr.h"
#include "game/ui/SpriteHandler.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "tests/game/ui/GameUIFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using Fenmark::Game::PortraitSaver;

class SpritesAndPortraitsTest : public GameUITest::GameUIFixture {
protected:
    void TearDown() override {
        // The provider set by a test is removed here so that its currency symbol does not carry
        // over into the next one.
        Fenmark::Game::SpriteHandler::SetSymbolProvider({});
        GameUIFixture::TearDown();
    }
    // A render texture of that size holding a known picture: red left half, blue right.
    static std::shared_ptr<Engine::RenderTexture> Picture(int width, int height) {
        // The halves differ in both colour and alpha, so a lost alpha channel or a mirrored
        // picture shows up in a single pixel. Pixels are stored row by row, at y * width + x.
        auto target = std::make_shared<Engine::RenderTexture>(width, height);
        std::vector<Engine::Color32> pixels(static_cast<std::size_t>(width * height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                pixels[static_cast<std::size_t>(y * width + x)] =
                    x < width / 2 ? Engine::Color32{255, 0, 0, 255} : Engine::Color32{0, 0, 255, 128};
            }
        }
        target->StorePixels(std::move(pixels));
        return target;
    }
};

// A width unlike the height exposes swapped sides or a fixed square size. The two file names show
// that .png is added only where the name lacks it, whatever its case, and that the given spelling
// is kept.
TEST_F(SpritesAndPortraitsTest, ANonSquarePortraitRoundTripsAtItsOwnSize) {
    const std::shared_ptr<Engine::RenderTexture> target = Picture(256, 128);
    ASSERT_TRUE(PortraitSaver::Save(target, "hero_1"));
    EXPECT_TRUE(std::filesystem::exists(PortraitSaver::persistentDataPath4Portrait() + "hero_1.png"));
    ASSERT_TRUE(PortraitSaver::Save(target, "Hero_2.PNG"));
    EXPECT_TRUE(std::filesystem::exists(PortraitSaver::persistentDataPath4Portrait() + "Hero_2.PNG"));
    EXPECT_FALSE(std::filesystem::exists(PortraitSaver::persistentDataPath4Portrait() + "Hero_2.PNG.png"));

    const Engine::Sprite sprite = PortraitSaver::LoadTexture2Sprite("hero_1");
    ASSERT_TRUE(sprite.texture);
    EXPECT_EQ(sprite.texture->GetWidth(), 256);
    EXPECT_EQ(sprite.texture->GetHeight(), 128);
    EXPECT_EQ(sprite.textureRect.width, 256);
    EXPECT_EQ(sprite.textureRect.height, 128);
    // The halves meet at x = 128, so 10 is in the red part and 200 in the blue one. The alpha of
    // 128 must survive the PNG as well.
    EXPECT_EQ(sprite.texture->GetPixel(10, 64).r, 255);
    EXPECT_EQ(sprite.texture->GetPixel(200, 64).b, 255);
    EXPECT_EQ(sprite.texture->GetPixel(200, 64).a, 128);

    // Captured without writing, then stored.
    const Engine::Sprite captured = PortraitSaver::GetSprite(target);
    ASSERT_TRUE(captured.texture);
    EXPECT_EQ(captured.texture->GetWidth(), 256);
    // A portrait captured as a sprite and stored later must give the same bytes as one saved
    // directly, so both routes have to encode the same pixels in the same way.
    ASSERT_TRUE(PortraitSaver::SaveSprite(captured, "hero_3"));
    EXPECT_EQ(PortraitSaver::GetImageByte("hero_3"), PortraitSaver::GetImageByte("hero_1"));

    PortraitSaver::Delete("hero_1");
    // After deletion, reading gives no bytes and loading gives a sprite without a texture; callers
    // have to check for both.
    EXPECT_EQ(PortraitSaver::GetImageByte("hero_1"), std::nullopt);
    EXPECT_FALSE(PortraitSaver::LoadTexture2Sprite("hero_1").texture);
    PortraitSaver::Delete("hero_1");  // a missing portrait is ignored
}

// Names holding a parent step or either kind of slash are refused for reading as well as for
// saving. The backslash form is refused on every platform, even where it would be an ordinary
// character.
TEST_F(SpritesAndPortraitsTest, PortraitNamesThatCouldLeaveTheFolderAreRefused) {
    const std::shared_ptr<Engine::RenderTexture> target = Picture(8, 8);
    const std::string outside = Halvern::FilePath::persistentDataPath() + "escaped.png";
    for (const char* name : {"../escaped", "sub/escaped", "..\\escaped", "..", ""}) {
        SCOPED_TRACE(name);
        // The log is emptied for each name, so an earlier refusal cannot satisfy the check for
        // this one.
        Log().Clear();
        EXPECT_FALSE(PortraitSaver::Save(target, name));
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "refused portrait name"));
        EXPECT_EQ(PortraitSaver::GetImageByte(name), std::nullopt);
    }
    EXPECT_FALSE(std::filesystem::exists(outside));
}

TEST_F(SpritesAndPortraitsTest, AtlasesLoadOnceAndCountryIconsFallBackToDollar) {
    Fenmark::Game::SpriteHandler& sprites = Fenmark::Game::SpriteHandler::S();
    // An unknown atlas gives an invalid sprite, not a failure. The same request is made twice
    // because the log must hold one line for each call.
    EXPECT_FALSE(sprites.GetSprite("NoSuchAtlas", "x").IsValid());
    EXPECT_FALSE(sprites.GetSprite("NoSuchAtlas", "x").IsValid());
    const auto lines = Log().Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const Engine::LogLine& line) { return line.text == "Not Find Atlas:NoSuchAtlas"; }),
              2)
        << "a missing atlas is told on every call";
    EXPECT_TRUE(sprites.GetSprite("CountriesAltas", "cash_Rp").IsValid());

    Engine::GameObject* go = Engine::GameObject::Create("Icon");
    auto* image = go->AddComponent<Engine::Image>();
    struct Case {
        const char* symbol;
        const char* key;
        const char* shown;  // empty: no sprite
    } cases[] = {{"Rp", "cash", "cash_Rp"}, {"€", "cash", "cash_$"}, {"€", "nothing", ""}};
    // The icon name is the key, an underscore and the symbol. No cash_€ exists, so the euro falls
    // back to cash_$; the key "nothing" has no dollar icon either, and the image ends up with no
    // sprite.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "_" + c.symbol);
        Fenmark::Game::SpriteHandler::SetSymbolProvider([symbol = std::string(c.symbol)] { return symbol; });
        // A different sprite is put in place first, so each case has to replace it, and the last
        // one has to clear it instead of leaving the old icon showing.
        image->SetSprite(sprites.GetSprite("CountriesAltas", "money_$"));
        sprites.SetCountriesIcon(image, c.key, true);
        if (*c.shown) {
            ASSERT_NE(image->GetSprite(), nullptr);
            EXPECT_EQ(image->GetSprite()->name, c.shown);
        } else {
            EXPECT_EQ(image->GetSprite(), nullptr);
        }
    }
}

// Without a camera the manager gives a null texture and a sprite without one, so callers must be
// ready for both. Once a camera is set, it hands out the camera's own target, not a copy, and the
// sprite covers its full 64 x 32.
TEST_F(SpritesAndPortraitsTest, TheRenderCameraSharesItsTargetAsASprite) {
    Engine::GameObject* go = Engine::GameObject::Create("RenderCam");
    auto* mgr = go->AddComponent<Fenmark::Game::RenderCamMgr>();
    EXPECT_EQ(mgr->GetTexture(), nullptr);
    EXPECT_FALSE(mgr->GetRenderSprite().texture);
    auto* camera = Engine::GameObject::Create("Camera", go->GetTransform())->AddComponent<Engine::Camera>();
    camera->SetTargetTexture(Picture(64, 32));
    mgr->SetRenderCam(camera);
    EXPECT_EQ(mgr->GetTexture(), camera->GetTargetTexture());
    const Engine::Sprite sprite = mgr->GetRenderSprite();
    ASSERT_TRUE(sprite.texture);
    EXPECT_EQ(sprite.textureRect.width, 64);
    EXPECT_EQ(sprite.textureRect.height, 32);
}

// The shipped render-camera object: its camera gets a target, shown as a sprite, and models
// go under its root.
TEST_F(SpritesAndPortraitsTest, TheShippedRenderCameraDrawsIntoItsOwnTexture) {
    // GameUIFixture writes the sprite sets and the logo panel but not this template, so it is
    // added before the load.
    WriteBuiltIn("UI/RenderCam.json", Shipped("Resources/UI/RenderCam.json"));
    const auto tmpl = Engine::Resources::Load<Engine::Template>("UI/RenderCam");
    ASSERT_NE(tmpl, nullptr);
    Engine::GameObject* go = Engine::Instantiator::Instantiate(*tmpl);
    ASSERT_NE(go, nullptr);
    auto* mgr = go->GetComponent<Fenmark::Game::RenderCamMgr>();
    ASSERT_NE(mgr, nullptr);
    // The test never calls SetRenderCam or assigns a target: the instantiated object must arrive
    // with both, at 512 x 512.
    ASSERT_NE(mgr->GetTexture(), nullptr);
    EXPECT_EQ(mgr->GetTexture()->GetWidth(), 512);
    EXPECT_EQ(mgr->GetRenderSprite().textureRect.height, 512);
    Log().Clear();
    // An unknown model name gives null and a logged error.
    EXPECT_EQ(mgr->LoadFreak("NoSuchHero"), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "RenderCamMgr: no template NoSuchHero"));
}

TEST_F(SpritesAndPortraitsTest, EffectsAreSortedInFrontOfAPanelDownTheirTree) {
    Engine::GameObject* effect = Engine::GameObject::Create("Effect");
    auto* own = effect->AddComponent<Engine::SpriteRenderer>();
    Engine::GameObject* child = Engine::GameObject::Create("Child", effect->GetTransform());
    // The renderer sits two levels down, below a child that has none, so a walk that covered only
    // direct children, or stopped at an object without a renderer, would miss it.
    Engine::GameObject* grandchild = Engine::GameObject::Create("Sparks", child->GetTransform());
    grandchild->AddComponent<Engine::ParticleSystem>();
    auto* sparks = grandchild->GetComponent<Engine::ParticleSystemRenderer>();
    // This works whether or not adding the particle system also brought its renderer along.
    if (!sparks) sparks = grandchild->AddComponent<Engine::ParticleSystemRenderer>();
    Fenmark::Game::ParticleMgr& particles = *Fenmark::Game::ParticleMgr::S();
    // With false only the object's own renderer changes, so the sparks stay at 0; with true the
    // order reaches the whole tree.
    particles.SetRenderSortingLayer(effect, 7, false);
    EXPECT_EQ(own->GetSortingOrder(), 7);
    EXPECT_EQ(sparks->GetSortingOrder(), 0);
    particles.SetRenderSortingLayer(effect, 8, true);
    EXPECT_EQ(own->GetSortingOrder(), 8);
    EXPECT_EQ(sparks->GetSortingOrder(), 8);
    // A null effect must be tolerated; returning without a crash is the whole check.
    particles.SetRenderSortingLayer(nullptr, 9, true);
}

}  // namespace
