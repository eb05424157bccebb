/*
 * Drives the resource loader over files written by the fixture, from path checks through typed and
 * untyped loads to the cache and asynchronous requests. A path is first normalized, then matched
 * to a file by the suffix of the requested asset kind, and the loaded asset is shared through the
 * cache. Asynchronous requests make progress only when a frame is stepped, so these tests look at
 * a request both before and after Step(). Failures show up as empty results together with logged
 * errors, which is why most tests check the two as a pair.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/AudioClip.h"
#include "engine/assets/SpriteSet.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "tests/engine/assets/AssetsFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Engine::Testing {
namespace {

using ResourcesTest = AssetsFixture;

TEST_F(ResourcesTest, PathsThatLeaveTheResourceRootAreRefused) {
    struct Case {
        const char* path;
        const char* normalized;  // nullptr: refused
    };
    // One leading "Resources/" is dropped and no more: "Resources/Resources/X" becomes
    // "Resources/X". Dropping it from "Resources/" leaves an empty path, which is refused just
    // like "". Dot parts are refused rather than resolved, even the harmless "UI/./Panel".
    const Case cases[] = {
        {"UI/UIRoot", "UI/UIRoot"},
        {"Resources/UI/UIRoot", "UI/UIRoot"},
        {"Resources/Resources/X", "Resources/X"},
        {"宝箱/图标", "宝箱/图标"},
        {"", nullptr},
        {"Resources/", nullptr},
        {"/etc/passwd", nullptr},
        {"../secret", nullptr},
        {"UI/../../secret", nullptr},
        {"UI/./Panel", nullptr},
        {"UI//Panel", nullptr},
        {"UI\\Panel", nullptr},
        {"UI/Panel/", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string out;
        bool isOk = Resources::NormalizePath(c.path, out);
        EXPECT_EQ(isOk, c.normalized != nullptr);
        if (c.normalized) {
            EXPECT_EQ(out, c.normalized);
        }
    }
    // The file really exists in the root, and "UI/../secret.txt" would lead to it if dot parts
    // were folded. The failure below therefore comes from the path check and not from a missing
    // file.
    Write("secret.txt", "nope");
    std::string bytes;
    EXPECT_FALSE(Resources::ReadFile("UI/../secret.txt", bytes));
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Resources: refused the file 'UI/../secret.txt'"));
    EXPECT_FALSE(Resources::Load("../secret"));
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Resources: refused the path '../secret'"));
}

TEST_F(ResourcesTest, EachKindIsFoundByItsSuffixAndAnyKindLoadTakesTheFirst) {
    Write("UI/Panel.json", R"({ "name": "Panel" })");
    Write("Levels/1001.txt", "text level");
    // The length is passed explicitly because the second byte is zero; built from the bare
    // literal, the string would stop after one byte and the size check of 3 would fail.
    Write("Levels/1002.bytes", std::string("\x01\x00\x02", 3));
    Write("Sounds/click.clip.json", R"({ "length": 0.25 })");
    // Two files claim the path "Both". The untyped load must pick the template, while asking for
    // TextAsset still reaches the .txt file.
    Write("Both.json", R"({ "name": "Both" })");
    Write("Both.txt", "also text");

    EXPECT_TRUE(Resources::Load<Template>("Resources/UI/Panel"));
    EXPECT_TRUE(std::dynamic_pointer_cast<const Template>(Resources::Load("UI/Panel")));
    auto text = Resources::Load<TextAsset>("Levels/1001");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetText(), "text level");
    EXPECT_EQ(text->GetName(), "1001");
    auto bytes = Resources::Load<TextAsset>("Levels/1002");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->GetBytes().size(), 3u);
    auto clip = Resources::Load<AudioClip>("Sounds/click");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->GetLength(), 0.25f);
    EXPECT_TRUE(std::dynamic_pointer_cast<const Template>(Resources::Load("Both")));
    EXPECT_EQ(Resources::Load<TextAsset>("Both")->GetText(), "also text");

    // Levels/1001.txt exists, but a typed load looks for its own suffix alone, so asking for a
    // Template finds nothing. The untyped load below lists the suffixes it tried in order,
    // starting with .json.
    EXPECT_FALSE(Resources::Load<Template>("Levels/1001"));
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Resources: nothing at 'Levels/1001' (looked for Levels/1001.json)"));
    EXPECT_FALSE(Resources::Load("Nowhere"));
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Resources: nothing at 'Nowhere' (looked for Nowhere.json, Nowhere.sprites.json"));
}

TEST_F(ResourcesTest, LoadedAssetsAreSharedUntilNobodyHoldsThem) {
    Write("UI/Panel.json", R"({ "name": "Panel" })");
    auto first = Resources::Load<Template>("UI/Panel");
    auto second = Resources::Load<Template>("Resources/UI/Panel");
    // Both spellings normalize to the same path, so the second load returns the very same object
    // and the cache count stays at 1.
    EXPECT_EQ(first, second);
    EXPECT_EQ(Resources::GetCachedCount(), 1);
    // The two handles still hold the asset here, so this call must keep it; after both are reset,
    // the same call drops it and the count falls to 0.
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::GetCachedCount(), 1);
    first.reset();
    second.reset();
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::GetCachedCount(), 0);
}

TEST_F(ResourcesTest, WithoutAProviderEveryLoadFailsWithAnError) {
    Resources::SetProvider(nullptr);
    EXPECT_FALSE(Resources::Load("UI/Panel"));
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Resources: no resource provider is set; can't load 'UI/Panel'"));
}

TEST_F(ResourcesTest, AnAsyncLoadCompletesInTheNextFrameNeverInsideTheCall) {
    Write("UI/Panel.json", R"({ "name": "Panel" })");
    auto request = Resources::LoadAsync<Template>("UI/Panel");
    int calls = 0;
    // The counter shows when the listener runs and how often. By then the request must already be
    // finished, with its asset in place.
    request->AddCompletedListener([&calls](ResourceRequest& done) {
        ++calls;
        EXPECT_TRUE(done.IsDone());
        EXPECT_TRUE(done.GetAsset<Template>());
    });
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->GetProgress(), 0.f);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->GetProgress(), 1.f);
    EXPECT_EQ(calls, 1);
    // Listeners added after the end run at once.
    request->AddCompletedListener([&calls](ResourceRequest&) { ++calls; });
    EXPECT_EQ(calls, 2);
    // A further frame must not run the listeners again, nor leave the finished request in the
    // pending list.
    Step();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Resources::GetPendingRequestCount(), 0);
}

TEST_F(ResourcesTest, AsyncProgressClimbsOverTheConfiguredFrames) {
    Write("Levels/1.txt", "x");
    // With four frames per load, each step adds a quarter. Quarters are exact in a float, so the
    // list can be compared without a tolerance.
    Resources::SetAsyncLoadFrames(4);
    auto request = Resources::LoadAsync("Levels/1");
    std::vector<float> progress;
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        progress.push_back(request->GetProgress());
    }
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f}));
    EXPECT_TRUE(request->IsDone());
    EXPECT_TRUE(request->GetAsset<TextAsset>());
}

TEST_F(ResourcesTest, AFailedAsyncLoadIsDoneWithoutAnAssetAndAThrowingListenerIsContained) {
    auto request = Resources::LoadAsync("Missing");
    bool isLaterCalled = false;
    // The throwing listener is added first on purpose: the second one can only be called if the
    // exception is caught between the two.
    request->AddCompletedListener([](ResourceRequest&) { throw std::runtime_error("listener broke"); });
    request->AddCompletedListener([&isLaterCalled](ResourceRequest&) { isLaterCalled = true; });
    Step();
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->GetAsset());
    EXPECT_TRUE(isLaterCalled);
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Resources: nothing at 'Missing'"));
    EXPECT_TRUE(Log().Contains(LogKind::kException, "listener broke"));
}

TEST_F(ResourcesTest, ARequestStartedByACompletionWaitsForTheFollowingFrame) {
    Write("A.txt", "a");
    Write("B.txt", "b");
    std::shared_ptr<ResourceRequest> second;
    auto first = Resources::LoadAsync("A");
    // The second request is started while the first one is completing, inside the same step. It
    // must not be advanced in that step, or a chain of loads could finish within one frame.
    first->AddCompletedListener([&second](ResourceRequest&) { second = Resources::LoadAsync("B"); });
    Step();
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->IsDone());
    Step();
    EXPECT_TRUE(second->IsDone());
}

TEST_F(ResourcesTest, AWorldResetEndsWaitingRequestsWithoutCallingThem) {
    Write("A.txt", "a");
    auto request = Resources::LoadAsync("A");
    bool isCalled = false;
    request->AddCompletedListener([&isCalled](ResourceRequest&) { isCalled = true; });
    // The reset closes the request as done but empty and drops its listeners, so code polling
    // IsDone() does not wait forever, and callbacks do not run against a world that is gone.
    World::Get().Reset();
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->GetAsset());
    EXPECT_FALSE(isCalled);
    // The frame hook comes back with the next request.
    auto again = Resources::LoadAsync("A");
    Step();
    EXPECT_TRUE(again->IsDone());
    EXPECT_TRUE(again->GetAsset());
}

}  // namespace
}  // namespace Engine::Testing
