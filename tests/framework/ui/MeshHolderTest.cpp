/*
 * Checks a named mesh collection: how lookups treat duplicate, null and unknown names, and how
 * adding behaves before and after the first lookup. That first lookup is the turning point, since
 * adds made before it replace the list given at construction.
 */
#include "framework/ui/MeshHolder.h"

#include "engine/assets/Mesh.h"

#include <gtest/gtest.h>

namespace UITest {
namespace {

// The x of the first vertex marks a mesh, so two meshes with the same name can be told apart.
std::shared_ptr<const Engine::Mesh> MakeMesh(const std::string& name, float x = 0.f) {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->name = name;
    mesh->vertices = {{x, 0.f}, {1.f, 0.f}, {0.f, 1.f}};
    mesh->indices = {0, 1, 2};
    return mesh;
}

TEST(MeshHolderTest, LooksUpByNameWithTheLaterOfTwoNamesWinning) {
    // The null entry must be passed over, and the second "tile", with x = 2, must win over the
    // first.
    Halvern::MeshHolder holder({MakeMesh("tile", 1.f), nullptr, MakeMesh("gem"), MakeMesh("tile", 2.f)});
    EXPECT_FALSE(holder.isEmpty());
    ASSERT_TRUE(holder.Find("tile"));
    EXPECT_EQ(holder.Find("tile")->vertices[0].x, 2.f);
    EXPECT_TRUE(holder.Find("gem"));
    EXPECT_FALSE(holder.Find("none"));
    EXPECT_FALSE(holder.Find(""));
    EXPECT_TRUE(Halvern::MeshHolder().isEmpty());
    EXPECT_FALSE(Halvern::MeshHolder().Find("tile"));
}

TEST(MeshHolderTest, AddingBeforeTheFirstLookUpReplacesTheStoredList) {
    Halvern::MeshHolder holder({MakeMesh("stored")});
    holder.AddMesh(nullptr);
    holder.AddMesh(MakeMesh("a", 1.f));
    holder.AddMesh(MakeMesh("a", 2.f));  // a name already there is ignored
    holder.AddMesh(MakeMesh("b"));
    ASSERT_EQ(holder.meshList().size(), 2u);
    // This is the first lookup on this holder, so it comes after the adds; an earlier one would
    // have kept "stored" in the list.
    EXPECT_FALSE(holder.Find("stored"));
    EXPECT_EQ(holder.Find("a")->vertices[0].x, 1.f);

    Halvern::MeshHolder looked({MakeMesh("stored")});
    ASSERT_TRUE(looked.Find("stored"));  // the map is made: adds now extend the list
    looked.AddMesh(MakeMesh("c"));
    EXPECT_TRUE(looked.Find("stored"));
    EXPECT_TRUE(looked.Find("c"));
    looked.ClearAllMesh();
    EXPECT_TRUE(looked.isEmpty());
    EXPECT_FALSE(looked.Find("c"));
}

}  // namespace
}  // namespace UITest
