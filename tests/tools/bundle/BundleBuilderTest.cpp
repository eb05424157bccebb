/*
 * Builds asset bundles from a small source tree in a temporary folder and reads the result back
 * with the framework's own decoders, so the writer and the reader are tested against each other. A
 * test writes its sources, calls the build with the source and output folders, then decodes the
 * package index and a bundle or compares raw bytes. Others cover a name clash, a missing source
 * folder and the rule that turns a file name into an asset name.
 */
#include "tools/bundle/BundleBuilder.h"

#include "framework/res/AssetBundle.h"
#include "framework/res/AssetDataCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// SetUp creates just the root. The source folders appear with the first Write and the output with
// the build, which lets a test check that nothing was written at all.
class BundleBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "fenmark-bundles-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_Root = pattern;
        m_Sources = m_Root + "/bundles";
        m_Out = m_Root + "/out";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_Root, ec);
    }
    void Write(const std::string& relative, const std::string& text) {
        const fs::path path = fs::path(m_Sources) / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // A file that cannot be opened gives an empty vector, not a failure here.
    std::vector<std::uint8_t> Read(const std::string& relative) {
        std::ifstream in(fs::path(m_Out) / relative, std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    }

    std::string m_Root;
    std::string m_Sources;
    std::string m_Out;
};

// The first folder level is the package, the second a bundle, and anything deeper is folded in:
// ui/panels/Common/MsgBoxPanel.json lands in ui/panels.ab of package ui. The depends.txt file
// becomes the bundle's dependency list, its blank line skipped, and neither it nor the dot file
// shows up as an asset.
TEST_F(BundleBuilderTest, BundlesAndTheirIndexDecodeAsTheGameReadsThem) {
    Write("ui/panels/Common/MsgBoxPanel.json", R"({"name": "MsgBoxPanel"})");
    Write("ui/panels/Common/FloatMessagePanel.json", R"({"name": "FloatMessagePanel"})");
    Write("ui/panels/depends.txt", "ui/common.ab\n\n");
    Write("ui/common/common.sprites.json", R"({"atlas": "common", "sprites": []})");
    Write("ui/common/.hidden", "x");
    std::string error;
    ASSERT_TRUE(Tools::BundleBuilder::Build(m_Sources, m_Out, error)) << error;

    Halvern::AssetDataPackage::SerializeData index;
    ASSERT_EQ(Halvern::AssetDataCodec::Decode(Read("assets/Assets/ui/asset_bindle_config.bin"), index, error),
              Halvern::AssetDataCodec::Result::kOk)
        << error;
    EXPECT_EQ(index.key, "ui");
    ASSERT_EQ(index.abUnitArray.size(), 2u);
    // Bundles come out sorted by name, not in the order they were written: panels was written
    // first but gets index 1.
    EXPECT_EQ(index.abUnitArray[0].abName, "ui/common.ab");
    EXPECT_EQ(index.abUnitArray[1].abName, "ui/panels.ab");
    EXPECT_EQ(index.abUnitArray[1].abDepends, (std::vector<std::string>{"ui/common.ab"}));
    const std::vector<std::uint8_t> panels = Read("assets/Assets/ui/panels.ab");
    // Size and MD5 must describe the finished .ab file, so both are recomputed from the bytes on
    // disk. The digest has 16 bytes, hence 32 characters of hex.
    EXPECT_EQ(index.abUnitArray[1].fileSize, static_cast<int>(panels.size()));
    EXPECT_EQ(index.abUnitArray[1].md5, Tools::BundleBuilder::Md5Of(panels));
    EXPECT_EQ(index.abUnitArray[1].md5.size(), 32u);

    std::vector<std::string> assets;
    // The number after the @ is a position in abUnitArray. A bundle's own name precedes its
    // assets, which are sorted: floatmessagepanel comes before msgboxpanel.
    for (const auto& a : index.assetDataArray) assets.push_back(a.assetName() + "@" + std::to_string(a.assetBundleIndex()));
    EXPECT_EQ(assets, (std::vector<std::string>{"ui/common.ab@0", "common@0", "ui/panels.ab@1", "floatmessagepanel@1",
                                                "msgboxpanel@1"}));

    const auto bundle = Halvern::AssetBundle::Decode("ui/panels.ab", panels, error);
    ASSERT_NE(bundle, nullptr) << error;
    // Lookup takes the mixed-case name although the bundle lists its assets in lower case.
    EXPECT_TRUE(bundle->Contains("MsgBoxPanel"));
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"floatmessagepanel", "msgboxpanel"}));
}

TEST_F(BundleBuilderTest, TheSameSourcesGiveTheSameBytes) {
    Write("ui/panels/A.json", "{}");
    std::string error;
    ASSERT_TRUE(Tools::BundleBuilder::Build(m_Sources, m_Out, error)) << error;
    const auto first = Read("assets/Assets/ui/asset_bindle_config.bin");
    // The second build runs over the output of the first. The index holds each bundle's MD5, so a
    // difference in a bundle's bytes would show here too.
    ASSERT_TRUE(Tools::BundleBuilder::Build(m_Sources, m_Out, error)) << error;
    EXPECT_EQ(Read("assets/Assets/ui/asset_bindle_config.bin"), first);
}

// Icon.json and Icon.sprites.json both shorten to "icon". They lie in different bundles, but names
// must be unique across the whole package.
TEST_F(BundleBuilderTest, TwoAssetsOfOneNameInAPackageStopTheBuild) {
    Write("ui/panels/Common/Icon.json", "{}");
    Write("ui/icons/Icon.sprites.json", "{}");
    std::string error;
    EXPECT_FALSE(Tools::BundleBuilder::Build(m_Sources, m_Out, error));
    EXPECT_NE(error.find("asset name \"icon\""), std::string::npos) << error;
}

TEST_F(BundleBuilderTest, NoSourcesBuildNothing) {
    std::string error;
    EXPECT_TRUE(Tools::BundleBuilder::Build(m_Root + "/none", m_Out, error));
    EXPECT_FALSE(fs::exists(m_Out + "/assets"));
}

// The folder and both suffixes are dropped and letters lowered: common.sprites.json gives common.
// A leading dot starts no suffix, so .profile stays whole, and Chinese characters pass through
// unchanged.
TEST_F(BundleBuilderTest, AssetNamesAreBareAndLowerCase) {
    struct Case {
        const char* file;
        const char* name;
    } cases[] = {
        {"Common/MsgBoxPanel.json", "msgboxpanel"},
        {"common.sprites.json", "common"},
        {".profile", ".profile"},
        {"界面/按钮.json", "按钮"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(Tools::BundleBuilder::AssetNameOf(c.file), c.name);
    }
}

}  // namespace
