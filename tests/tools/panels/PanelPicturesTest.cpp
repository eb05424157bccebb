// Every registered panel's template drawn as `make panels` draws it (bundle sources over the
// package's built-in resources and art, the start-up tables read, open animations settled) must show something besides
// its background; a panel that is blank by design is exempted below with its reason.
#include "engine/assets/Resources.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/backend/sdl/SdlDriver.h"
#include "engine/platform/Application.h"
#include "engine/package/ApplicationPackage.h"
#include "engine/package/PackageResourceProvider.h"
#include "engine/package/ZipArchive.h"
#include "framework/data/FileMgr.h"
#include "tests/support/EngineTest.h"
#include "tools/common/TemplateShow.h"
#include "tools/common/ViewerStart.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Tools {

// The test's parameter as ctest names it.
void PrintTo(const RegisteredPanel& panel, std::ostream* out) { *out << panel.loadName; }

namespace {

namespace fs = std::filesystem;

// Panels with nothing to show until the game fills them, by load name.
const std::map<std::string, std::string, std::less<>> kBlankByDesign = {
    {"FloatMessagePanel", "its message rows are copies of a row made for each message floated"},
    {"MaskPanel", "a flat dim behind a popup, taking the touches"},
    {"HighlightMaskPanel", "the guide's dim with its hole is drawn only while a guide step points"},
    {"GuideWordsPanel", "the words box and hand appear only when a guide step shows them"},
    {"MyGuideWordsPanel", "the words box appears only when a guide step shows it"},
    {"UI/Panels/GamePanel/WorldUIPanel/WorldUIPanel", "its role bars are placed over the roles of a fight"},
};

struct Picture {
    bool isShown = false;
    double drawnShare = 0.0;
};

class PanelPicturesTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        static const bool s_IsRegistered = [] {
            ViewerStart::RegisterComponents();
            return true;
        }();
        (void)s_IsRegistered;
        // The package as the game's data path, for the start-up tables its streaming assets hold.
        Engine::Application::SetDataPath(FM_BUILD_PACKAGE);
        Engine::Application::SetStreamingAssetsPath(Engine::ApplicationPackage::StreamingAssetsPathOf(FM_BUILD_PACKAGE));
        Engine::ApplicationPackage::ResetForTest();
        (void)Halvern::FileMgr::ResetInstance();
        m_Package = Engine::ZipArchive::Open(FM_BUILD_PACKAGE);
        ASSERT_NE(m_Package, nullptr) << FM_BUILD_PACKAGE;
        Engine::SdlDriverOptions options;
        options.width = 270;  // a quarter of the viewer's pixels: the same picture, drawn faster
        options.height = 480;
        options.isWindowless = true;
        options.hasAudio = false;
        m_Driver = std::make_unique<Engine::SdlDriver>(options);
        ASSERT_TRUE(m_Driver->IsOpen());
    }
    void TearDown() override {
        m_Driver.reset();
        Engine::Resources::SetProvider(nullptr);
        EngineTest::TearDown();
        Engine::ApplicationPackage::ResetForTest();
        (void)Halvern::FileMgr::ResetInstance();
    }

    // The start-up tables, read once per process (panels fill menus and texts from them as they wake).
    static void ReadTables() {
        static const bool s_IsRead = ViewerStart::ReadStartupTables();
        ASSERT_TRUE(s_IsRead) << "a start-up table of the package did not read";
    }

    // The template drawn with the bundle sources of that folder over the package.
    Picture Draw(const std::string& loadName, const fs::path& bundles, bool isOpenSettled) {
        Engine::Resources::SetProvider(
            TemplateShow::OverBundleSources(bundles, std::make_shared<Engine::PackageResourceProvider>(m_Package)));
        Picture picture;
        TemplateShowOptions show;
        show.isOpenSettled = isOpenSettled;
        picture.isShown = TemplateShow::Show(loadName, show) != nullptr;
        if (!picture.isShown) return picture;
        m_Driver->StepFrames(TemplateShow::kSettleFrames);
        m_Driver->GetSceneRenderer()->Draw();
        SDL_Surface* surface = Engine::Screenshot::Read(m_Driver->GetRenderer());
        if (!surface) return picture;
        picture.drawnShare = TemplateShow::DrawnShare(*surface);
        SDL_FreeSurface(surface);
        return picture;
    }

private:
    std::shared_ptr<const Engine::ZipArchive> m_Package;
    std::unique_ptr<Engine::SdlDriver> m_Driver;
};

// The fixture bundle's panels: what counts as empty, and the open animation settled.
struct FixtureCase {
    const char* name;
    const char* panel;
    bool isOpenSettled;
    bool isDrawn;
};

void PrintTo(const FixtureCase& c, std::ostream* out) { *out << c.panel; }

class FixturePanelPictureTest : public PanelPicturesTest, public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(FixturePanelPictureTest, EmptyOnlyWhenNothingButTheBackgroundShows) {
    const FixtureCase& c = GetParam();
    const Picture picture =
        Draw(c.panel, fs::path(FM_SOURCE_FOLDER) / "tests/tools/fixtures/panel_pictures", c.isOpenSettled);
    ASSERT_TRUE(picture.isShown);
    EXPECT_EQ(picture.drawnShare >= TemplateShow::kLeastDrawnShare, c.isDrawn) << picture.drawnShare;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixturePanelPictureTest,
                         ::testing::Values(
                             // an empty title, its box inactive
                             FixtureCase{"EmptyTitleInactiveBox", "EmptyPanel", true, false},
                             // one flat dim over the background
                             FixtureCase{"FlatDim", "TintPanel", true, false},
                             // animated in, not yet opened
                             FixtureCase{"AnimatedUnopened", "HiddenPanel", false, false},
                             // opened: its box and title from the package's art and fonts
                             FixtureCase{"AnimatedSettled", "HiddenPanel", true, true}),
                         [](const ::testing::TestParamInfo<FixtureCase>& info) { return std::string(info.param.name); });

class RegisteredPanelPictureTest : public PanelPicturesTest, public ::testing::WithParamInterface<RegisteredPanel> {};

TEST_P(RegisteredPanelPictureTest, ShowsMoreThanItsBackground) {
    const RegisteredPanel& panel = GetParam();
    ReadTables();
    const Picture picture = Draw(panel.loadName, fs::path(FM_DATA_FOLDER) / "bundles", true);
    ASSERT_TRUE(picture.isShown) << panel.loadName;
    if (const auto exempt = kBlankByDesign.find(panel.loadName); exempt != kBlankByDesign.end()) {
        GTEST_SKIP() << panel.loadName << " is blank by design: " << exempt->second;
    }
    EXPECT_GE(picture.drawnShare, TemplateShow::kLeastDrawnShare) << panel.idName << " (" << panel.loadName << ") draws nothing";
}

INSTANTIATE_TEST_SUITE_P(Shipped, RegisteredPanelPictureTest, ::testing::ValuesIn(RegisteredPanels::List()),
                         [](const ::testing::TestParamInfo<RegisteredPanel>& info) {
                             // Two load names may differ only in case: the id names the test.
                             return info.param.idName;
                         });

}  // namespace
}  // namespace Tools

#endif  // FM_BUILD_PACKAGE
