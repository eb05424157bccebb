/*
 * Checks that a screen capture hides marked objects, reads the region at the end of the frame,
 * saves it as a JPEG and reports through a callback, also when a stage fails. Lambdas replace the
 * screen and the encoder and note what was asked for and whether the badge was visible at that
 * moment. CaptureScreenRegion hides the objects at once, but the rest happens during Step, so
 * results are checked after it.
 */
#include "framework/core/CaptureHelper.h"

#include "engine/platform/Application.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/ShareHideComponment.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Halvern::CaptureHelper;
using Halvern::CaptureTexture;

namespace {

// Adds no behaviour: captures need a component to run on, and tests deactivate or destroy its
// object.
class CaptureRunner : public Engine::Behaviour {};

// A world with a share button whose badge must stay out of captures.
class CaptureHelperTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Badge = Engine::GameObject::Create("Badge");
        // This component ties the badge to captures; the capture calls themselves never name the
        // badge.
        Engine::GameObject::Create("Hider")->AddComponent<Halvern::ShareHideComponment>()->SetTargets({m_Badge});
        m_Runner = Engine::GameObject::Create("ShareButton")->AddComponent<CaptureRunner>();
        CaptureHelper::SetScreenReader([this](const Engine::Rect& region) {
            m_Regions.push_back(region);
            m_BadgeShownWhileRead = m_Badge->IsActiveSelf();
            auto texture = std::make_shared<CaptureTexture>();
            texture->width = static_cast<int>(region.width);
            texture->height = static_cast<int>(region.height);
            return texture;
        });
        // The encoder ignores the pixels and returns four fixed bytes, so the saved file can be
        // compared byte for byte.
        CaptureHelper::SetJpegEncoder([](const CaptureTexture&) { return std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF, 0xD9}; });
    }
    void TearDown() override {
        // The reader captures the fixture and is held by the helper beyond one test, so it is
        // removed before the fixture goes away.
        CaptureHelper::SetScreenReader(nullptr);
        CaptureHelper::SetJpegEncoder(nullptr);
        EngineTest::TearDown();
    }
    CaptureHelper::CaptureCallback Callback() {
        return [this](std::shared_ptr<CaptureTexture> texture, const std::string& path) {
            ++m_Calls;
            m_Texture = std::move(texture);
            m_Path = path;
        };
    }

    Engine::GameObject* m_Badge = nullptr;
    CaptureRunner* m_Runner = nullptr;
    std::vector<Engine::Rect> m_Regions;
    // Starts as true so that a false value can come only from a read that really took place.
    bool m_BadgeShownWhileRead = true;
    int m_Calls = 0;
    std::shared_ptr<CaptureTexture> m_Texture;
    std::string m_Path;
};

}  // namespace

TEST_F(CaptureHelperTest, CapturesTheRegionWithoutTheHiddenObjectsAndSavesIt) {
    // The larger corner comes first. The region still starts at (100, 200), with width 300 - 100 =
    // 200 and height 500 - 200 = 300.
    CaptureHelper::CaptureScreenRegion(*m_Runner, {300, 500}, {100, 200}, true, Callback());
    EXPECT_FALSE(m_Badge->IsActiveSelf());
    EXPECT_EQ(m_Calls, 0);  // after the end of the frame
    Step();
    ASSERT_EQ(m_Calls, 1);
    ASSERT_EQ(m_Regions.size(), 1u);
    EXPECT_EQ(m_Regions[0], (Engine::Rect{100, 200, 200, 300}));
    EXPECT_FALSE(m_BadgeShownWhileRead);
    EXPECT_TRUE(m_Badge->IsActiveSelf());
    ASSERT_NE(m_Texture, nullptr);
    EXPECT_EQ(m_Texture->width, 200);
    EXPECT_TRUE(m_Path.starts_with(Engine::Application::GetPersistentDataPath() + "/Capture/"));
    EXPECT_TRUE(m_Path.ends_with(".jpg"));
    EXPECT_EQ(PlatformTest::ReadFile(m_Path), std::string("\xFF\xD8\xFF\xD9"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Success Save Capture to:" + m_Path));
}

TEST_F(CaptureHelperTest, TheEndIsSentAndTheCallbackCalledOnEveryFailure) {
    // A case breaks one stage. A failed save still delivers the texture, because reading had
    // succeeded, but with an empty path.
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        bool expectTexture;
    };
    const Case cases[] = {
        {"read-back throws",
         [] { CaptureHelper::SetScreenReader([](const Engine::Rect&) -> std::shared_ptr<CaptureTexture> {
                  throw std::runtime_error("GPU lost");
              }); },
         false},
        {"no read-back", [] { CaptureHelper::SetScreenReader(nullptr); }, false},
        {"save fails", [] { CaptureHelper::SetJpegEncoder(nullptr); }, true},
        {"runner inactive", [this] { m_Runner->GetGameObject()->SetActive(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Calls = 0;
        Log().Clear();
        c.breakIt();
        CaptureHelper::CaptureScreenRegion(*m_Runner, {0, 0}, {10, 10}, true, Callback());
        Step();
        EXPECT_TRUE(m_Badge->IsActiveSelf());
        EXPECT_EQ(m_Calls, 1);
        // Texture and path are not reset between rounds; the callback call counted above has
        // overwritten them.
        EXPECT_EQ(m_Texture != nullptr, c.expectTexture);
        EXPECT_EQ(m_Path, "");
        EXPECT_GE(Log().Count(Engine::LogKind::kException) + Log().Count(Engine::LogKind::kError), 1);
        // Rebuilds the world and restores the reader and encoder that the case broke. The last
        // SetUp is matched by the TearDown the test framework runs itself.
        TearDown();
        SetUp();
    }
}

TEST_F(CaptureHelperTest, ARunnerDestroyedBeforeTheFrameEndsStillBringsTheObjectsBack) {
    CaptureHelper::CaptureScreenRegion(*m_Runner, {0, 0}, {10, 10}, false, Callback());
    EXPECT_FALSE(m_Badge->IsActiveSelf());
    // The object running the capture disappears before the read, so showing the badge again cannot
    // depend on the capture reaching its end.
    Engine::Object::Destroy(m_Runner->GetGameObject());
    Step();
    EXPECT_TRUE(m_Badge->IsActiveSelf());
    EXPECT_TRUE(m_Regions.empty());
}

TEST_F(CaptureHelperTest, FileNamesAreStableForTheSameObjectAndFrame) {
    const std::string name = CaptureHelper::CaptureFileName("ShareButton");
    EXPECT_EQ(name, CaptureHelper::CaptureFileName("ShareButton"));
    EXPECT_NE(name, CaptureHelper::CaptureFileName("OtherButton"));
    EXPECT_EQ(name.size(), 12u);  // eight hex digits + ".jpg"
    // A new frame alone changes the name, so captures from the same button in these two frames get
    // different files.
    Step();
    EXPECT_NE(name, CaptureHelper::CaptureFileName("ShareButton"));
}
