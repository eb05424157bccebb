/*
 * Builds packages from small data folders on disk and checks the zip that comes out: which files
 * go in, in what order, and what is left after a failed build. Write fills the data/ part of a
 * temporary folder, PackageBuilder::Build turns it into build/package.zip, and the result is read
 * back either as entries (ReadZip) or as raw bytes (Bytes). Tests that expect a failure take the
 * raw bytes of a good package first and compare them again afterwards.
 */
#include "tools/package/PackageBuilder.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Tools {
namespace {

namespace fs = std::filesystem;

class PackageBuilderTest : public ::testing::Test {
protected:
    // mkdtemp needs a writable buffer: it replaces the six X's in place, so pattern holds the real
    // folder name only after the call.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "fm-pack-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        m_Folder = pattern;
    }
    // The error_code overload keeps a failed clean-up from throwing out of TearDown.
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_Folder, ec);
    }
    void Write(const std::string& relative, const std::string& bytes) {
        const fs::path path = fs::path(m_Folder) / "data" / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string Data() const { return m_Folder + "/data"; }
    std::string Package() const { return m_Folder + "/build/package.zip"; }

    // Entry name -> bytes, in archive order.
    static std::vector<std::pair<std::string, std::string>> ReadZip(const std::string& path) {
        std::vector<std::pair<std::string, std::string>> out;
        int code = 0;
        zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
        // An archive that cannot be opened gives the same empty list as one without entries, so a
        // test that expects no entries must also check that the file exists.
        if (!archive) return out;
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
            zip_stat_t stat;
            zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
            std::string bytes(stat.size, '\0');
            zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
            if (file) {
                zip_fread(file, bytes.data(), stat.size);
                zip_fclose(file);
            }
            out.emplace_back(stat.name, bytes);
        }
        // Closes the archive without writing anything back to it.
        zip_discard(archive);
        return out;
    }
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::string m_Folder;
};

TEST_F(PackageBuilderTest, StreamingAssetsAndResourcesKeepTheirLayout) {
    Write("assets/config/const.txt", "id\tvalue\n");
    // The length is given because the bytes start with a zero; built from the literal alone, the
    // string would be empty.
    Write("assets/Assets/asset_bindle_config.bin", std::string("\0\1\2", 3));
    Write("Resources/Config/AppConfig.json", "{\"m_LogLevel\": 5}");
    Write("Resources/UI/Panels/\xe4\xb8\xbb.json", "{}");
    // From here on, files that must stay out: a hidden file, a file in a hidden folder, a backup
    // ending in "~", and one outside both assets/ and Resources/.
    Write("assets/config/.const.txt.swp", "editor");
    Write("assets/.git/config", "hidden folder");
    Write("Resources/Config/AppConfig.json~", "backup");
    Write("notes/readme.txt", "not packed");

    std::string error;
    ASSERT_TRUE(PackageBuilder::Build(Data(), Package(), error)) << error;
    const auto entries = ReadZip(Package());
    // Names are expected in byte order, where capitals come first: "Resources" before "assets",
    // and "assets/Assets" before "assets/config".
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Resources/Config/AppConfig.json", "{\"m_LogLevel\": 5}"},
        {"Resources/UI/Panels/\xe4\xb8\xbb.json", "{}"},
        {"assets/Assets/asset_bindle_config.bin", std::string("\0\1\2", 3)},
        {"assets/config/const.txt", "id\tvalue\n"},
    };
    EXPECT_EQ(entries, expected);
    EXPECT_FALSE(fs::exists(Package() + ".tmp"));
}

TEST_F(PackageBuilderTest, SameDataGivesTheSameBytes) {
    Write("assets/config/const.txt", "a");
    Write("Resources/Config/AppConfig.json", "{}");
    std::string error;
    ASSERT_TRUE(PackageBuilder::Build(Data(), Package(), error)) << error;
    const std::string first = Bytes(Package());
    // Only the modification time changes between the two builds, so equal bytes show that file
    // times do not reach the archive.
    fs::last_write_time(fs::path(Data()) / "assets/config/const.txt", fs::file_time_type::clock::now());
    ASSERT_TRUE(PackageBuilder::Build(Data(), Package(), error)) << error;
    EXPECT_EQ(Bytes(Package()), first);
}

TEST_F(PackageBuilderTest, EmptyDataStillGivesAPackageAndAFailureKeepsTheOldOne) {
    std::string error;
    // No Write has run yet, so the data folder has to be made by hand.
    fs::create_directories(Data());
    ASSERT_TRUE(PackageBuilder::Build(Data(), Package(), error)) << error;
    EXPECT_TRUE(fs::exists(Package()));
    EXPECT_TRUE(ReadZip(Package()).empty());

    Write("assets/config/const.txt", "good");
    ASSERT_TRUE(PackageBuilder::Build(Data(), Package(), error)) << error;
    const std::string good = Bytes(Package());
    // A package path that is a folder cannot be replaced: the build fails and says why.
    EXPECT_FALSE(PackageBuilder::Build(Data(), m_Folder + "/data", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Bytes(Package()), good);
}

// The built bundles are packed beside data/; an entry both give must stop the build, since
// the game would otherwise read whichever one happened to be packed.
TEST_F(PackageBuilderTest, ASecondFolderAddsItsEntriesAndAClashStopsTheBuild) {
    Write("assets/config/const.txt", "table");
    const fs::path bundles = fs::path(m_Folder) / "bundle-out";
    fs::create_directories(bundles / "assets/Assets");
    std::ofstream(bundles / "assets/Assets/asset_bindle_config.bin", std::ios::binary) << "index";
    std::string error;
    ASSERT_TRUE(PackageBuilder::Build({Data(), bundles.string()}, Package(), error)) << error;
    const auto entries = ReadZip(Package());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].first, "assets/Assets/asset_bindle_config.bin");
    EXPECT_EQ(entries[1].first, "assets/config/const.txt");

    // From here bundle-out also holds assets/config/const.txt, with other bytes than data/. The
    // build must fail, name the entry in its error and leave the earlier package untouched.
    const std::string before = Bytes(Package());
    fs::create_directories(bundles / "assets/config");
    std::ofstream(bundles / "assets/config/const.txt", std::ios::binary) << "other";
    EXPECT_FALSE(PackageBuilder::Build({Data(), bundles.string()}, Package(), error));
    EXPECT_NE(error.find("assets/config/const.txt"), std::string::npos) << error;
    EXPECT_EQ(Bytes(Package()), before);
}

}  // namespace
}  // namespace Tools
