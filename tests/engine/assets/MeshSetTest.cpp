/*
 * Loads sets of flat meshes from JSON and checks both what a good set contains and which faults
 * refuse it. The first test reads a set back by position, and the second writes one faulty mesh at
 * a time to the same file and looks for the matching line in the log. One bad mesh is enough to
 * refuse the whole set.
 */
#include "engine/assets/MeshSet.h"

#include "tests/engine/assets/AssetsFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using MeshSetTest = AssetsFixture;

TEST_F(MeshSetTest, ASetKeepsItsMeshesInFileOrderWithTheirColoursAndUvs) {
    Write("Meshes/board.meshes.json", R"({ "meshes": [
        { "name": "tri", "vertices": [[0, 0], [1, 0], [0, 1]], "indices": [0, 1, 2],
          "colors": ["#FF0000", "#00FF00", "#0000FF"], "uvs": [[0, 0], [1, 0], [0, 1]] },
        { "name": "quad", "vertices": [[0, 0], [0, 1], [1, 1], [1, 0]], "indices": [0, 1, 2, 2, 3, 0] },
        { "name": "tri", "vertices": [[0, 0], [2, 0], [0, 2]], "indices": [0, 1, 2] } ] })");
    auto set = Resources::Load<MeshSet>("Meshes/board");
    ASSERT_TRUE(set);
    ASSERT_EQ(set->GetMeshes().size(), 3u);  // a repeated name is the look-up's business
    const Mesh& tri = *set->GetMeshes()[0];
    EXPECT_EQ(tri.name, "tri");
    // Three indices make one triangle; the quad's six make two, which share vertices 0 and 2.
    EXPECT_EQ(tri.GetTriangleCount(), 1);
    // A colour given without alpha is fully opaque.
    EXPECT_EQ(tri.colors[1], Color(0.f, 1.f, 0.f, 1.f));
    EXPECT_EQ(tri.uvs[2], (Vector2{0.f, 1.f}));
    const Mesh& quad = *set->GetMeshes()[1];
    EXPECT_EQ(quad.GetTriangleCount(), 2);
    // Colours and uvs may be left out altogether; the per-vertex count applies only when they are
    // given.
    EXPECT_TRUE(quad.colors.empty());
    // The second "tri" has its own vertices: x is 2 here where the first has 1.
    EXPECT_EQ(set->GetMeshes()[2]->vertices[1], (Vector2{2.f, 0.f}));
}

TEST_F(MeshSetTest, AMeshThatCannotBeDrawnRefusesTheSet) {
    struct Case {
        const char* mesh;
        const char* problem;
    };
    // With three vertices the valid indices are 0 to 2, so both 3 and -1 are refused. The other
    // rows break one rule each.
    const Case cases[] = {
        {R"({ "vertices": [[0, 0], [1, 0], [0, 1]], "indices": [0, 1, 2] })", "meshes[0]: a mesh needs a name"},
        {R"({ "name": "a", "vertices": [[0, 0], [1, 0], [0, 1]], "indices": [0, 1] })", "meshes[0]: indices must come in threes"},
        {R"({ "name": "a", "vertices": [[0, 0], [1, 0], [0, 1]], "indices": [0, 1, 3] })",
         "meshes[0]: index 3 is not one of its vertices"},
        {R"({ "name": "a", "vertices": [[0, 0], [1, 0], [0, 1]], "indices": [0, -1, 2] })",
         "meshes[0]: index -1 is not one of its vertices"},
        {R"({ "name": "a", "vertices": [[0, 0], [1, 0], [0, 1]], "indices": [0, 1, 2], "colors": ["#FF0000"] })",
         "meshes[0]: one colour per vertex"},
        {R"({ "name": "a", "vertices": [[0, 0], [1, 0], [0, 1]], "indices": [0, 1, 2], "uvs": [[0, 0]] })",
         "meshes[0]: one uv per vertex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        Resources::ClearCache();
        Write("Meshes/bad.meshes.json", std::string(R"({ "meshes": [ )") + c.mesh + " ] }");
        EXPECT_FALSE(Resources::Load<MeshSet>("Meshes/bad"));
        // The log isn't cleared between rows, but the expected texts all differ, so an earlier row
        // can't satisfy a later check.
        EXPECT_TRUE(Log().Contains(LogKind::kError, std::string("Meshes/bad.meshes.json: ") + c.problem));
    }
}

}  // namespace
}  // namespace Engine::Testing
