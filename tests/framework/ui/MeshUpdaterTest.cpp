/*
 * Checks a component that loads a named mesh set through a resource loader and puts one mesh of it
 * on the object's mesh filter. The fixture writes two sets and a material, and the tests follow a
 * switch of sets through its stages: the old loader is kept, the new one arrives, then the old one
 * is let go. Progress is read from the mesh shown, the resources' reference counts and the number
 * of active loaders. Synchronous loads show their result within the call, while asynchronous ones
 * need frames to be stepped.
 */
#include "framework/ui/MeshUpdater.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/Mesh.h"
#include "engine/assets/Template.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/res/IRes.h"
#include "framework/res/ResLoader.h"
#include "framework/res/ResMgr.h"
#include "framework/ui/MeshHolder.h"
#include "framework/ui/UiWidgetComponents.h"
#include "tests/framework/ui/UIFixture.h"

#include <gtest/gtest.h>

namespace UITest {
namespace {

constexpr const char* kSetA = "Resources/Meshes/a";
constexpr const char* kSetB = "Resources/Meshes/b";

class MeshUpdaterTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // Makes the MeshUpdater type known to the registry, so that the template test can name it
        // in JSON.
        Halvern::RegisterUiWidgetComponents(Engine::ComponentRegistry::Get());
        Write("Meshes/a.meshes.json", R"({ "meshes": [
            { "name": "m1", "vertices": [[0, 0], [1, 0], [0, 1]], "indices": [0, 1, 2] },
            { "name": "m2", "vertices": [[0, 0], [2, 0], [0, 2]], "indices": [0, 1, 2] } ] })");
        Write("Meshes/b.meshes.json", R"({ "meshes": [
            { "name": "n1", "vertices": [[0, 0], [3, 0], [0, 3]], "indices": [0, 1, 2] } ] })");
        Write("Materials/tile.material.json", R"({ "shader": "Halvern/Tile", "colors": [ { "name": "_Color", "value": "#FF0000" } ] })");
        // Loaders may already be active at this point, so the destroy test compares against this
        // count and not against zero.
        m_Baseline = Halvern::ResLoader::activeResLoaderCount();
        Engine::GameObject* go = Engine::GameObject::Create("Board");
        m_Filter = go->AddComponent<Engine::MeshFilter>();
        go->AddComponent<Engine::MeshRenderer>();
        m_Updater = go->AddComponent<Halvern::MeshUpdater>();
    }
    // The first vertex's x names the mesh shown: 1 m1, 2 m2, 3 n1, 0 none.
    float Shown() const {
        // Index 1 is used because the point at index 0 is [0, 0] in all three meshes; in m2 the
        // point read is [2, 0], which gives 2.
        const auto& mesh = m_Filter->GetSharedMesh();
        return mesh ? mesh->vertices[1].x : 0.f;
    }
    // Gives 0 both for a resource the manager does not return and for one without holders.
    static int RefCount(const char* name) {
        Halvern::IRes* res = Halvern::ResMgr::S()->GetRes(name, false);
        return res ? res->refCount() : 0;
    }

    Engine::MeshFilter* m_Filter = nullptr;
    Halvern::MeshUpdater* m_Updater = nullptr;
    int m_Baseline = 0;
};

TEST_F(MeshUpdaterTest, TheSameSetSwitchesMeshesAtOnceWithoutLoading) {
    m_Updater->SetMesh(kSetA, "m1");
    EXPECT_EQ(Shown(), 1.f);
    const Halvern::ResLoader* loader = m_Updater->loader();
    m_Updater->SetMesh(kSetA, "m2");
    EXPECT_EQ(Shown(), 2.f);
    EXPECT_EQ(m_Updater->loader(), loader) << "no new load for the set in place";
    m_Updater->SetMesh(kSetA, "none");
    EXPECT_EQ(Shown(), 0.f) << "a name the set lacks shows no mesh";
}

TEST_F(MeshUpdaterTest, ThePreviousSetStaysLoadedUntilTheNewOneArrives) {
    m_Updater->SetMesh(kSetA, "m1");
    // Set A was loaded synchronously and is in place, so from here just the switch to B is spread
    // over frames.
    m_Updater->SetAsyncLoad(true);
    m_Updater->SetMesh(kSetB, "n1");
    EXPECT_FALSE(m_Updater->meshHolder()) << "the set is forgotten while the next loads";
    ASSERT_NE(m_Updater->preLoader(), nullptr);
    EXPECT_EQ(RefCount(kSetA), 1) << "set A is still held by the previous loader";
    EXPECT_EQ(Shown(), 1.f) << "the old mesh shows until the new one is in place";
    ASSERT_TRUE(RunUntil([&] { return Shown() == 3.f; }, 20));
    EXPECT_EQ(m_Updater->preLoader(), nullptr);
    EXPECT_EQ(RefCount(kSetA), 0);
    EXPECT_EQ(RefCount(kSetB), 1);
    ASSERT_TRUE(m_Updater->meshHolder());
    EXPECT_TRUE(m_Updater->meshHolder()->Find("n1"));
}

TEST_F(MeshUpdaterTest, AnOlderSetArrivingLateDoesNotReplaceTheWantedOne) {
    Engine::Resources::SetAsyncLoadFrames(3);  // long enough for B to start while A is on its way
    m_Updater->SetAsyncLoad(true);
    m_Updater->SetMesh(kSetA, "m1");
    Step();                           // A's load is under way
    m_Updater->SetMesh(kSetB, "n1");  // and arrives a frame before B's
    // Stops as soon as B shows and gives up after 10 frames. A's arrival falls inside the loop, so
    // each frame is checked and not just the end state.
    for (int frame = 0; frame < 10 && Shown() != 3.f; ++frame) {
        Step();
        EXPECT_NE(Shown(), 1.f) << "frame " << frame << ": the set no longer wanted was shown";
        // The holder is null while the wanted set is loading; once present it must be B's, which
        // has no m1.
        if (m_Updater->meshHolder()) {
            EXPECT_FALSE(m_Updater->meshHolder()->Find("m1")) << "frame " << frame;
        }
    }
    // The frame count is set by a static call and not on this updater, so it is put back to 1
    // here.
    Engine::Resources::SetAsyncLoadFrames(1);
    EXPECT_EQ(Shown(), 3.f);
    ASSERT_TRUE(m_Updater->meshHolder());
    EXPECT_FALSE(m_Updater->meshHolder()->Find("m1"));
    m_Updater->SetMesh(kSetB, "n1");
    EXPECT_EQ(Shown(), 3.f);
    EXPECT_EQ(RefCount(kSetA), 0);
}

TEST_F(MeshUpdaterTest, AFailedLoadKeepsTheMeshShownAndLogs) {
    struct Case {
        const char* name;
        bool isAsync;
        const char* set;
    };
    const Case cases[] = {
        {"missing file, sync", false, "Resources/Meshes/missing"},
        {"missing file, async", true, "Resources/Meshes/missing"},
        {"not a mesh set", false, "Resources/Materials/tile"},
        {"a name no resource takes", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every round starts with a synchronous load of set A, so m1 is in place before the
        // failing request and the updater is asked to replace a good set.
        m_Updater->SetAsyncLoad(false);
        m_Updater->SetMesh(kSetA, "m1");
        m_Updater->SetAsyncLoad(c.isAsync);
        m_Updater->SetMesh(c.set, "m1");
        StepFrames(5);
        EXPECT_EQ(Shown(), 1.f);
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "MeshUpdater: "));
        EXPECT_EQ(m_Updater->preLoader(), nullptr) << "the previous set is let go in every case";
        EXPECT_FALSE(m_Updater->meshHolder());
        // Without this, a warning from an earlier round would satisfy the next round's check.
        Log().Clear();
    }
}

TEST_F(MeshUpdaterTest, ASetNamedOnTheTemplateLoadsOnTheFirstAsk) {
    Write("Board.json", R"({ "name": "Board", "components": [ { "type": "MeshFilter" }, { "type": "MeshRenderer" },
        { "type": "MeshUpdater", "m_MeshHolderName": "Resources/Meshes/a", "m_MeshName": "m1",
          "m_Render": { "ref": ":MeshRenderer" } } ] })");
    auto tmpl = Engine::Resources::Load<Engine::Template>("Board");
    ASSERT_TRUE(tmpl);
    Engine::GameObject* board = Engine::Instantiator::Instantiate(*tmpl);
    ASSERT_NE(board, nullptr);
    auto* updater = board->GetComponent<Halvern::MeshUpdater>();
    auto* filter = board->GetComponent<Engine::MeshFilter>();
    EXPECT_FALSE(filter->HasMesh());
    // The updater already carries the name of set A from the template but has no set loaded. An
    // equal name alone must therefore not count as the set being in place, or no mesh would
    // appear.
    updater->SetMesh(kSetA, "m2");
    ASSERT_TRUE(filter->HasMesh());
    EXPECT_EQ(filter->GetSharedMesh()->vertices[1].x, 2.f);

    updater->SetMaterial("Resources/Materials/tile");
    auto* renderer = board->GetComponent<Engine::MeshRenderer>();
    ASSERT_TRUE(renderer->GetSharedMaterial());
    EXPECT_EQ(renderer->GetSharedMaterial()->GetShaderName(), "Halvern/Tile");
    EXPECT_EQ(RefCount("Resources/Materials/tile"), 1) << "the material stays loaded";
    // The path names an existing mesh set, so what is tested is the wrong asset type and not a
    // missing file.
    updater->SetMaterial("Resources/Meshes/b");
    EXPECT_FALSE(renderer->GetSharedMaterial()) << "an asset that is not a material leaves none";
}

TEST_F(MeshUpdaterTest, DestroyingItGivesBackEveryLoader) {
    m_Updater->SetMesh(kSetA, "m1");
    m_Updater->SetAsyncLoad(true);
    m_Updater->SetMesh(kSetB, "n1");
    m_Updater->SetMaterial("Resources/Materials/tile");
    // The three loaders are the previous one holding set A, the one still loading set B, and the
    // one holding the material.
    EXPECT_EQ(Halvern::ResLoader::activeResLoaderCount(), m_Baseline + 3);
    Engine::Object::Destroy(m_Updater->GetGameObject());
    StepFrames(5);  // the sanitiser catches a late call into the dead component
    EXPECT_EQ(Halvern::ResLoader::activeResLoaderCount(), m_Baseline);
    EXPECT_EQ(RefCount(kSetA), 0);
    EXPECT_EQ(RefCount(kSetB), 0);
}

}  // namespace
}  // namespace UITest
