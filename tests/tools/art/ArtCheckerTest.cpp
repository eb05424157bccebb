/*
 * Runs the drawing checker over small data folders written to disk: sprite sets under
 * data/Resources/Sprites and their SVG drawings under data/art/Sprites. The fixture tests start
 * from a two-sprite atlas that passes, then add or overwrite files, call the check and look at the
 * counts and error texts in its report. One of them puts an output folder beside the data to see
 * which PNGs are pruned. The last test needs no files and hands SVG text straight to the reader.
 * Nothing carries over between tests, because each fixture gets its own temporary folder.
 */
#include "tools/art/ArtChecker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Tools {
namespace {

namespace fs = std::filesystem;

// The size is written as bare integers: Drawing(40, 20) gives width="40" height="20", the numbers
// the checker compares with the sprite's "size". A case that needs a percentage or a unit writes
// its svg element by hand.
std::string Drawing(int width, int height, const std::string& inside = "<rect width=\"4\" height=\"4\"/>") {
    return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
           "\" height=\"" + std::to_string(height) + "\">" + inside + "</svg>\n";
}

class ArtCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "fm-art-XXXXXX").string();
        // mkdtemp replaces the six X's in the buffer it is given, so the pattern must be a
        // writable string and the folder's name can be taken only after the call.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        m_Folder = pattern;
    }
    void TearDown() override {
        // The error_code overload keeps a failed removal from throwing, so cleaning up cannot
        // change a test's result.
        std::error_code ec;
        fs::remove_all(m_Folder, ec);
    }
    // Replaces the whole file if it exists, which is how a case spoils one file of the clean
    // atlas. The stream is a temporary that closes at the end of its statement, so the bytes are
    // in the file before a check reads it.
    void Write(const std::string& relative, const std::string& bytes) const {
        const fs::path path = fs::path(m_Folder) / relative;
        // An ofstream creates no folders, so they have to exist first.
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // The atlas "tiles" with sprites a (90 x 90) and b (40 x 20), both drawn.
    void WriteCleanAtlas() const {
        Write("data/Resources/Sprites/tiles.sprites.json",
              R"({ "atlas": "tiles", "sprites": [ { "name": "a", "size": [90, 90] }, { "name": "b", "size": [40, 20] } ] })");
        Write("data/art/Sprites/tiles/a.svg", Drawing(90, 90));
        Write("data/art/Sprites/tiles/b.svg", Drawing(40, 20));
    }
    std::string Data() const { return m_Folder + "/data"; }

    std::string m_Folder;
};

TEST_F(ArtCheckerTest, DrawnAtlasWithEveryDrawingOfItsSizeIsClean) {
    WriteCleanAtlas();
    // A set without an art folder is drawn as shapes and needs no drawings.
    Write("data/Resources/Sprites/plain.sprites.json", R"({ "sprites": [ { "name": "white", "size": [4, 4] } ] })");
    const ArtChecker::Report report = ArtChecker::Check(Data());
    EXPECT_TRUE(report.IsClean()) << ::testing::PrintToString(report.errors);
    // Three sprites are declared in two sets, but "white" belongs to the set without an atlas and
    // is left out of the count: a and b make two.
    EXPECT_EQ(report.drawingCount, 2);
    EXPECT_EQ(report.spriteCount, 2);
}

TEST_F(ArtCheckerTest, EachFaultNamesTheFileAndTheSprite) {
    // The bytes become the full content of the file, and the expected text need only be part of
    // one error. Paths in errors start below data/Resources for a sprite set and at art/ for a
    // drawing.
    struct Case {
        const char* what;
        const char* file;
        std::string bytes;
        const char* expected;
    };
    const Case cases[] = {
        {"a sprite without its drawing", "data/Resources/Sprites/tiles.sprites.json",
         R"({ "atlas": "tiles", "sprites": [ { "name": "a", "size": [90, 90] }, { "name": "b", "size": [40, 20] },
                                             { "name": "c", "size": [8, 8] } ] })",
         "Sprites/tiles.sprites.json: sprite 'c' has no drawing art/Sprites/tiles/c.svg"},
        {"a drawing of another size", "data/art/Sprites/tiles/a.svg", Drawing(80, 90),
         "art/Sprites/tiles/a.svg: drawn 80 x 90, the sprite tiles/a is 90 x 90"},
        {"a drawing no sprite shows", "data/art/Sprites/tiles/old.svg", Drawing(8, 8),
         "art/Sprites/tiles/old.svg: no sprite of a drawn atlas shows this drawing"},
        {"text in a drawing", "data/art/Sprites/tiles/a.svg", Drawing(90, 90, "<text x=\"1\">A</text>"),
         "art/Sprites/tiles/a.svg: holds <text>"},
        {"a reference outside the drawing", "data/art/Sprites/tiles/a.svg",
         Drawing(90, 90, "<use href=\"other.svg#part\"/>"), "art/Sprites/tiles/a.svg: refers to 'other.svg#part'"},
        {"a bitmap inside a drawing", "data/art/Sprites/tiles/a.svg",
         Drawing(90, 90, "<image href=\"data:image/png;base64,AAAA\"/>"), "art/Sprites/tiles/a.svg: holds <image>"},
        {"a size in other units", "data/art/Sprites/tiles/a.svg",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"50%\" height=\"90\"/>",
         "art/Sprites/tiles/a.svg: the <svg> element needs a width and a height in pixels"},
        {"a label over a drawing", "data/Resources/Sprites/tiles.sprites.json",
         R"({ "atlas": "tiles", "sprites": [ { "name": "a", "size": [90, 90], "label": "A" },
                                             { "name": "b", "size": [40, 20] } ] })",
         "Sprites/tiles.sprites.json: sprite 'a': a drawn sprite has no label"},
        {"a sprite set that is not JSON", "data/Resources/Sprites/tiles.sprites.json", "{ \"atlas\": ",
         "Sprites/tiles.sprites.json: not a JSON object"},
        {"a PNG outside the set's folder", "data/Resources/Sprites/tiles.sprites.json",
         R"({ "atlas": "tiles", "sprites": [ { "name": "a", "size": [90, 90], "png": "../a.png" } ] })",
         "Sprites/tiles.sprites.json: sprite 'a': '../a.png' is not a PNG beside the set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's own SetUp has already run, so its folder is removed before another is
        // made. Without a new folder per case, old.svg from the stray drawing case would stay and
        // add its error to the cases after it.
        TearDown();
        SetUp();
        WriteCleanAtlas();
        Write(c.file, c.bytes);
        const ArtChecker::Report report = ArtChecker::Check(Data());
        ASSERT_FALSE(report.IsClean());
        bool isFound = false;
        // Other errors may stand beside the expected one. The PNG case, for example, also drops
        // sprite b from the set while b.svg stays on disk.
        for (const std::string& error : report.errors) isFound = isFound || error.find(c.expected) != std::string::npos;
        EXPECT_TRUE(isFound) << ::testing::PrintToString(report.errors);
    }
}

// A "png" of tiles/a.png makes a_again use the drawing a.svg, so it needs none of its own. The
// sprite photo has no drawing either, but a PNG lies beside the set under its name; its bytes are
// plain text, so the check passes without decoding it.
TEST_F(ArtCheckerTest, SpritesMayShareADrawingAndKeepCommittedBitmaps) {
    WriteCleanAtlas();
    Write("data/Resources/Sprites/tiles.sprites.json",
          R"({ "atlas": "tiles", "sprites": [ { "name": "a", "size": [90, 90] }, { "name": "b", "size": [40, 20] },
                                              { "name": "a_again", "size": [90, 90], "png": "tiles/a.png" },
                                              { "name": "photo", "size": [16, 16] } ] })");
    Write("data/Resources/Sprites/tiles/photo.png", "not drawn here");
    const ArtChecker::Report report = ArtChecker::Check(Data());
    EXPECT_TRUE(report.IsClean()) << ::testing::PrintToString(report.errors);

    // Both users of a shared drawing must have its size.
    Write("data/Resources/Sprites/tiles.sprites.json",
          R"({ "atlas": "tiles", "sprites": [ { "name": "a", "size": [90, 90] }, { "name": "b", "size": [40, 20] },
                                              { "name": "a_small", "size": [45, 45], "png": "tiles/a.png" } ] })");
    // a.svg is 90 x 90 and a_small asks for 45 x 45, which gives the single error. The photo.png
    // left from the first half, now named by no sprite, adds none.
    const ArtChecker::Report shared = ArtChecker::Check(Data());
    ASSERT_EQ(shared.errors.size(), 1u);
    EXPECT_NE(shared.errors[0].find("the sprite tiles/a_small is 45 x 45"), std::string::npos) << shared.errors[0];
}

// a.png stays because a.svg exists, gone.png has no gone.svg and goes, and the stamp stays because
// it is no PNG. Sprite b has a drawing but no PNG in the output, which does not count, so the
// result is 1.
TEST_F(ArtCheckerTest, PruneRemovesOnlyThePngsWhoseDrawingIsGone) {
    WriteCleanAtlas();
    Write("out/Resources/Sprites/tiles/a.png", "png");
    Write("out/Resources/Sprites/tiles/gone.png", "png");
    Write("out/art.stamp", "");
    EXPECT_EQ(ArtChecker::PruneStale(Data(), m_Folder + "/out"), 1);
    EXPECT_TRUE(fs::exists(m_Folder + "/out/Resources/Sprites/tiles/a.png"));
    EXPECT_FALSE(fs::exists(m_Folder + "/out/Resources/Sprites/tiles/gone.png"));
    EXPECT_TRUE(fs::exists(m_Folder + "/out/art.stamp"));
}

// The accepted text mixes what the reader must cope with: a comment before the root, both quote
// styles, a px suffix, a fraction, a viewBox of another size, a stroke-width that is not the
// width, and a url() that stays inside the drawing.
TEST(ArtCheckerDrawing, ReadsThePixelSizeOfTheRootElement) {
    double width = 0.0;
    double height = 0.0;
    std::string reason;
    ASSERT_TRUE(ArtChecker::ReadDrawing(
        "<!-- made by hand -->\n<svg width='120px' viewBox='0 0 60 40' height=\"80.5\"><rect stroke-width=\"3\"/>"
        "<path fill=\"url(#g)\"/></svg>",
        width, height, reason))
        << reason;
    EXPECT_DOUBLE_EQ(width, 120.0);
    EXPECT_DOUBLE_EQ(height, 80.5);
    EXPECT_FALSE(ArtChecker::ReadDrawing("<svg viewBox=\"0 0 9 9\"/>", width, height, reason));
    // Only a plain positive decimal passes: a dot without digits, a sign, an exponent, a trailing
    // space and zero are each refused, although a general number parser would take several of
    // them.
    for (const char* size : {".", "-4", "4e2", "9 ", "0"}) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(ArtChecker::ReadDrawing(std::string("<svg width=\"") + size + "\" height=\"9\"/>", width, height,
                                             reason));
    }
    EXPECT_FALSE(ArtChecker::ReadDrawing("<html/>", width, height, reason));
    EXPECT_FALSE(ArtChecker::ReadDrawing("<svg width=\"9\" height=\"9\"><path fill=\"url(http://x/y)\"/></svg>",
                                         width, height, reason));
}

}  // namespace
}  // namespace Tools
