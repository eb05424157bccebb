/*
 * Checks how loaders share, order, load and release resources, using fake ones whose loads end
 * when a test says so. A loader adds names, which takes one reference each and queues the resource
 * with its dependencies, and then loads them synchronously or over frames. FakeRes::Finish ends an
 * asynchronous load and the following Step carries the result to listeners, strategy hooks and
 * completion callbacks. Releasing drops references, and unused resources leave the manager in a
 * later frame. Many tests release or destroy a loader halfway through this path, where callbacks
 * into a dead loader would show.
 */
#include "framework/res/ResLoader.h"

#include "framework/core/ComponentSingleton.h"
#include "framework/res/DefaultLoaderStrategy.h"
#include "framework/res/ResMgr.h"
#include "framework/res/eResState.h"
#include "tests/framework/res/FakeRes.h"
#include "tests/framework/res/ResTestFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Halvern::IRes;
using Halvern::ResLoader;
using Halvern::ResMgr;
using Halvern::eResState;
using ResTesting::FakeRes;

namespace {

// Counts the strategy hooks a loader calls.
class CountingStrategy final : public Halvern::AbstractResLoaderStrategy {
public:
    void OnAllTaskFinish(ResLoader*) override { ++allFinished; }
    void OnAsyncLoadFinish(ResLoader*, IRes* res) override { asyncFinished.push_back(res->name()); }
    void OnSyncLoadFinish(ResLoader*, IRes* res) override { syncFinished.push_back(res->name()); }
    int allFinished = 0;
    std::vector<std::string> asyncFinished;
    std::vector<std::string> syncFinished;
};

class ResLoaderTest : public ResTesting::FakeResTest {
protected:

    // Passing false looks up without creating, so nullptr means the manager no longer has the
    // resource.
    static IRes* Find(const std::string& name) { return ResMgr::S()->GetRes(name, false); }
    // A listener that notes "name:true" / "name:false".
    Halvern::ResListener Noter(std::vector<std::string>& notes) {
        // The listener keeps a reference to the vector, which therefore has to outlive every
        // loader that may still call it.
        return Halvern::ResListener([&notes](bool ok, IRes* res) { notes.push_back(res->name() + (ok ? ":true" : ":false")); });
    }
};

// --- reference counting

TEST_F(ResLoaderTest, LoadersShareOneResourceAndTheLastReleaseFreesItsAssetAtOnceAndTheObjectNextFrame) {
    ResLoader& first = NewLoader("first");
    ResLoader& second = NewLoader("second");
    ASSERT_TRUE(first.Add2Load("Fake:a"));
    ASSERT_TRUE(second.Add2Load("Fake:a"));
    IRes* res = Find("Fake:a");
    ASSERT_NE(res, nullptr);
    // One reference for each loader, however many names they share.
    EXPECT_EQ(res->refCount(), 2);
    first.LoadSync();
    EXPECT_EQ(res->resState(), eResState::kReady);
    second.LoadSync();  // already ready: nothing is loaded twice
    EXPECT_EQ(FakeRes::Get().syncLoads.size(), 1u);

    first.ReleaseAllRes();
    EXPECT_EQ(res->refCount(), 1);
    EXPECT_NE(res->asset(), nullptr) << "the other loader still holds it";

    second.ReleaseRes("Fake:a");
    EXPECT_EQ(res->refCount(), 0);
    EXPECT_EQ(res->asset(), nullptr) << "freed as soon as the last reference went";
    EXPECT_EQ(res->resState(), eResState::kWaiting);
    // Asked again in the same frame: the same object, empty.
    EXPECT_EQ(ResMgr::S()->GetRes("Fake:a", true), res);
    EXPECT_EQ(ResMgr::S()->totalResCount(), 1);

    Step();
    EXPECT_EQ(Find("Fake:a"), nullptr) << "the clean-up after the release removes it";
    EXPECT_EQ(ResMgr::S()->totalResCount(), 0);
    // The fake counts its living objects, so this shows that the object itself was destroyed, not
    // just taken out of the map.
    EXPECT_EQ(FakeRes::Get().alive, 0);
}

TEST_F(ResLoaderTest, AddingANameTwiceHoldsOneReferenceAndTellsTheSecondListenerAtOnceWhenReady) {
    ResLoader& loader = NewLoader();
    std::vector<std::string> notes;
    ASSERT_TRUE(loader.Add2Load("Fake:a", Noter(notes)));
    loader.LoadSync();
    EXPECT_EQ(notes, (std::vector<std::string>{"Fake:a:true"}));
    ASSERT_TRUE(loader.Add2Load("Fake:a", Noter(notes)));
    EXPECT_EQ(notes, (std::vector<std::string>{"Fake:a:true", "Fake:a:true"}));
    // The second add called its listener but took no further reference, so one release is enough
    // to free the resource.
    EXPECT_EQ(Find("Fake:a")->refCount(), 1);
    EXPECT_EQ(loader.resArray().size(), 1u);
}

TEST_F(ResLoaderTest, AResourceStillLoadingSurvivesTheCleanUpUntilALaterRelease) {
    ResLoader& loader = NewLoader();
    loader.Add2Load("Fake:slow");
    loader.LoadAsync();
    IRes* res = Find("Fake:slow");
    // The count drops to zero in mid-load. The clean-up in the next frame has to pass over the
    // resource, because its load still has to come back to it.
    loader.ReleaseAllRes();
    Step();
    EXPECT_EQ(Find("Fake:slow"), res) << "a loading resource is never removed";
    FakeRes::Finish("Fake:slow");
    Step();
    EXPECT_EQ(Find("Fake:slow"), res) << "nothing marked the map dirty since";
    NewLoader("other").ReleaseRes("Fake:slow");  // holds nothing, but a release of a known name marks nothing
    ResLoader& again = NewLoader("again");
    // Taking a reference and giving it back makes the count reach zero again, which is what
    // schedules another clean-up. Now that the load has ended, the resource can go.
    again.Add2Load("Fake:slow");
    again.ReleaseAllRes();
    Step();
    EXPECT_EQ(Find("Fake:slow"), nullptr);
}

// --- queue order

struct OrderCase {
    const char* label;
    // Maps a resource name to the names it needs, in the order the fake reports them.
    std::map<std::string, std::vector<std::string>> depends;
    std::vector<std::pair<std::string, bool>> adds;  // name, lastOrder
    std::vector<std::string> expected;               // synchronous load order
};

TEST_F(ResLoaderTest, DependenciesLoadBeforeWhatNeedsThem) {
    // In the chain, a needs b and c, and b needs d, so the order is d, b, c, a. In the last row, b
    // is put in front of a while its dependency y is appended, which gives b, a, y: adding with
    // lastOrder false gives up the rule that dependencies come first.
    const OrderCase cases[] = {
        {"chain, depth first", {{"Fake:a", {"Fake:b", "Fake:c"}}, {"Fake:b", {"Fake:d"}}},
         {{"Fake:a", true}},
         {"Fake:d", "Fake:b", "Fake:c", "Fake:a"}},
        {"shared dependency once", {{"Fake:a", {"Fake:x"}}, {"Fake:b", {"Fake:x"}}},
         {{"Fake:a", true}, {"Fake:b", true}},
         {"Fake:x", "Fake:a", "Fake:b"}},
        {"first in order goes to the front, its dependencies to the back", {{"Fake:b", {"Fake:y"}}},
         {{"Fake:a", true}, {"Fake:b", false}},
         {"Fake:b", "Fake:a", "Fake:y"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Dependencies are set before the names are added, because adding is what queues them.
        FakeRes::Get().depends = c.depends;
        FakeRes::Get().syncLoads.clear();
        auto loader = ResLoader::Allocate("order");
        for (const auto& [name, lastOrder] : c.adds) ASSERT_TRUE(loader->Add2Load(name, {}, lastOrder));
        loader->LoadSync();
        EXPECT_EQ(FakeRes::Get().syncLoads, c.expected);
        // Giving the loader back and stepping a frame removes the resources. Otherwise a name used
        // by the next row could still be ready and would be missing from its load order.
        ResLoader::Recycle2Cache(std::move(loader));
        Step();
    }
}

TEST_F(ResLoaderTest, AsynchronousLoadsWaitForTheirDependenciesAndReportCompletionOnce) {
    FakeRes::Get().depends = {{"Fake:a", {"Fake:b"}}};
    CountingStrategy strategy;
    ResLoader& loader = NewLoader();
    loader.SetStrategy(&strategy);
    int completions = 0;
    loader.Add2Load("Fake:a");
    loader.LoadAsync(Halvern::Run<>([&completions] { ++completions; }));
    // Only b is started by the call, since a has a dependency that is not ready.
    EXPECT_EQ(FakeRes::Get().started, (std::vector<std::string>{"Fake:b"}));
    Step();
    EXPECT_EQ(FakeRes::Get().started.size(), 1u) << "a waits while b loads";

    FakeRes::Finish("Fake:b");
    // One frame both takes in the end of b and starts a, which was waiting for nothing else.
    Step();
    EXPECT_EQ(FakeRes::Get().started, (std::vector<std::string>{"Fake:b", "Fake:a"}));
    EXPECT_EQ(completions, 0);
    FakeRes::Finish("Fake:a");
    Step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(strategy.allFinished, 1);
    EXPECT_EQ(strategy.asyncFinished, (std::vector<std::string>{"Fake:b", "Fake:a"}));
    EXPECT_TRUE(loader.IsAllResLoadSuccess());
    EXPECT_FLOAT_EQ(loader.progress(), 1.0f);
    // Further frames must not report the finished load again.
    StepFrames(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(ResLoaderTest, ALoaderWhoseResourcesAreReadyCompletesAtOnceWithoutTheStrategy) {
    ResLoader& warm = NewLoader("warm");
    warm.Add2Load("Fake:a");
    warm.LoadSync();
    CountingStrategy strategy;
    ResLoader& loader = NewLoader();
    loader.SetStrategy(&strategy);
    loader.Add2Load("Fake:a");
    int completions = 0;
    loader.LoadAsync(Halvern::Run<>([&completions] { ++completions; }));
    // The callback runs inside LoadAsync, with no frame in between. The strategy is left out
    // because nothing was loaded.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(strategy.allFinished, 0);

    // Queued while waiting, made ready by another loader before the walk: still once.
    ResLoader& queued = NewLoader("queued");
    // The resource is not loaded yet when it is added, so it enters this loader's queue; the other
    // loader then makes it ready behind its back.
    queued.Add2Load("Fake:b");
    NewLoader("other").LoadSync("Fake:b");
    queued.LoadAsync(Halvern::Run<>([&completions] { ++completions; }));
    EXPECT_EQ(completions, 2);
    StepFrames(2);
    EXPECT_EQ(completions, 2);
}

TEST_F(ResLoaderTest, TwoLoadersShareOneAsynchronousLoad) {
    ResLoader& first = NewLoader("first");
    ResLoader& second = NewLoader("second");
    // The callbacks add 1 and 10, so 11 means that each ran exactly once; a repeated or missing
    // call would give another sum.
    int done = 0;
    first.Add2Load("Fake:a");
    second.Add2Load("Fake:a");
    first.LoadAsync(Halvern::Run<>([&done] { ++done; }));
    second.LoadAsync(Halvern::Run<>([&done] { done += 10; }));
    EXPECT_EQ(FakeRes::Get().started.size(), 1u);
    // A synchronous load does not wait for the running one.
    EXPECT_EQ(NewLoader("sync").LoadSync("Fake:a"), nullptr);
    EXPECT_EQ(Find("Fake:a")->resState(), eResState::kLoading);
    FakeRes::Finish("Fake:a");
    Step();
    EXPECT_EQ(done, 11);
}

TEST_F(ResLoaderTest, AFailedResourceStaysHeldReportsFalseAndIsNotRetried) {
    FakeRes::Get().failing = {"Fake:bad"};
    ResLoader& loader = NewLoader();
    std::vector<std::string> notes;
    loader.Add2Load("Fake:bad", Noter(notes));
    loader.Add2Load("Fake:good", Noter(notes));
    int completions = 0;
    loader.LoadAsync(Halvern::Run<>([&completions] { ++completions; }));
    FakeRes::Finish("Fake:bad");
    FakeRes::Finish("Fake:good");
    Step();
    EXPECT_EQ(completions, 1) << "a failure counts as finished";
    // Each listener hears the outcome of its own resource, so one failure does not spoil the
    // result of the other.
    EXPECT_EQ(notes, (std::vector<std::string>{"Fake:bad:false", "Fake:good:true"}));
    EXPECT_FALSE(loader.IsAllResLoadSuccess());
    // The failed resource goes back to kWaiting and keeps its reference. Nothing loads it again by
    // itself, not even the LoadSync below, because it has left this loader's queue.
    EXPECT_EQ(Find("Fake:bad")->resState(), eResState::kWaiting);
    EXPECT_EQ(Find("Fake:bad")->refCount(), 1);
    loader.LoadSync();
    EXPECT_TRUE(FakeRes::Get().syncLoads.empty()) << "no longer queued";
}

// --- release while loading

TEST_F(ResLoaderTest, ReleasingEverythingStillPendingCancelsTheCompletion) {
    FakeRes::Get().depends = {{"Fake:a", {"Fake:b"}}};
    // A second holder of b keeps its load alive, so b can still finish after the loader under test
    // has let it go.
    ResLoader& other = NewLoader("other");
    other.Add2Load("Fake:b");
    int otherDone = 0;
    other.LoadAsync(Halvern::Run<>([&otherDone] { ++otherDone; }));
    ResLoader& loader = NewLoader();
    int done = 0;
    loader.Add2Load("Fake:a");
    loader.LoadAsync(Halvern::Run<>([&done] { ++done; }));
    // The dependency counts too: b in flight and a waiting behind it. The releases below take the
    // count from 2 to 1 and then to 0.
    EXPECT_EQ(loader.loadingCount(), 2);
    loader.ReleaseRes("Fake:a");  // still queued behind b
    EXPECT_EQ(loader.loadingCount(), 1);
    loader.ReleaseRes("Fake:b");  // in flight
    EXPECT_EQ(loader.loadingCount(), 0);
    FakeRes::Finish("Fake:b");
    StepFrames(2);
    EXPECT_EQ(done, 0) << "a cancelled load never reports";
    // Cancelling is a matter for one loader; the one that kept b is still told.
    EXPECT_EQ(otherDone, 1);
}

TEST_F(ResLoaderTest, AResourceReleasedInFlightNoLongerHoldsTheLoaderBack) {
    ResLoader& loader = NewLoader();
    int done = 0;
    loader.Add2Load("Fake:a");
    loader.Add2Load("Fake:c");
    loader.LoadAsync(Halvern::Run<>([&done] { ++done; }));
    loader.ReleaseRes("Fake:a");
    // Only c ever finishes here, so the completion can come only if the released a was taken off
    // the count.
    FakeRes::Finish("Fake:c");
    Step();
    EXPECT_EQ(done, 1) << "the loader must not wait for a resource it let go";
}

// --- listeners never outlive their loader

struct LetGoCase {
    const char* label;
    // Takes the owning pointer by reference because some ways of letting go empty it and others
    // leave the loader in place.
    std::function<void(std::unique_ptr<ResLoader>&)> letGo;
};

TEST_F(ResLoaderTest, ACallersListenerLeavesTheResourceWithTheLoader) {
    const LetGoCase cases[] = {
        {"recycled", [](std::unique_ptr<ResLoader>& l) { ResLoader::Recycle2Cache(std::move(l)); }},
        {"resource released", [](std::unique_ptr<ResLoader>& l) { l->ReleaseRes("Fake:a"); }},
        {"all released", [](std::unique_ptr<ResLoader>& l) { l->ReleaseAllRes(); }},
        {"disposed", [](std::unique_ptr<ResLoader>& l) { l->Dispose(); }},
        {"dropped", [](std::unique_ptr<ResLoader>& l) { l.reset(); }},
    };
    for (const LetGoCase& c : cases) {
        SCOPED_TRACE(c.label);
        FakeRes::Get().started.clear();
        std::vector<std::string> notes;
        auto owner = ResLoader::Allocate("owner");
        owner->Add2Load("Fake:a", Noter(notes));
        owner->LoadAsync(Halvern::Run<>([&notes] { notes.push_back("complete"); }));
        // The keeper holds a second reference, so the load goes on after the owner lets go and its
        // result really is delivered. Without it, silence from the owner's listeners would prove
        // little.
        ResLoader& keeper = NewLoader("keeper");
        keeper.Add2Load("Fake:a");
        keeper.LoadAsync();
        c.letGo(owner);
        FakeRes::Finish("Fake:a");
        Step();
        EXPECT_TRUE(notes.empty()) << "a listener of a loader that let go was called";
        EXPECT_EQ(Find("Fake:a")->resState(), eResState::kReady);
        // Releasing and disposing leave the loader with the test, which still has to hand it back;
        // the other ways have already emptied the pointer.
        if (owner) ResLoader::Recycle2Cache(std::move(owner));
        keeper.ReleaseAllRes();
        // Removes the resource, so the next row begins with one that is not loaded.
        Step();
    }
}

TEST_F(ResLoaderTest, ALoaderRecycledByAnEarlierListenerOfTheSameLoadIsNotCalledAnyMore) {
    ResLoader& first = NewLoader("first");
    auto second = ResLoader::Allocate("second");
    first.Add2Load("Fake:a");
    second->Add2Load("Fake:a");
    int secondDone = 0;
    // The first loader's callback recycles the second while the same result is still being handed
    // out, so the resource must cope with a listener leaving during its own round.
    first.LoadAsync(Halvern::Run<>([&second] { ResLoader::Recycle2Cache(std::move(second)); }));
    second->LoadAsync(Halvern::Run<>([&secondDone] { ++secondDone; }));
    // Noted before the pointer is emptied. The pool keeps the recycled object alive, so it can
    // still be read below.
    ResLoader* pooled = second.get();
    FakeRes::Finish("Fake:a");
    Step();
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(secondDone, 0);
    EXPECT_EQ(pooled->loadingCount(), 0) << "the pooled loader was not told after it went back";
    // Just the first loader's reference is left; recycling gave back the second one.
    EXPECT_EQ(Find("Fake:a")->refCount(), 1);
}

// Drops its loader from inside the loader's own walk, as a panel closed by a load's hook does.
class DroppingStrategy final : public Halvern::AbstractResLoaderStrategy {
public:
    // Binds to the caller's pointer, not to a loader, because the strategy has to exist before the
    // loader that is allocated with it.
    explicit DroppingStrategy(std::unique_ptr<ResLoader>& owner) : m_Owner(owner) {}
    void OnSyncLoadFinish(ResLoader*, IRes*) override { Drop(); }
    void OnAsyncLoadFinish(ResLoader*, IRes*) override { Drop(); }
    int drops = 0;

private:
    void Drop() {
        if (!m_Owner) return;
        ++drops;
        // The loader is destroyed while one of its own methods is still running, so on return that
        // method must not touch its members again.
        m_Owner.reset();
    }
    std::unique_ptr<ResLoader>& m_Owner;
};

TEST_F(ResLoaderTest, ALoaderDestroyedInsideItsOwnLoadStopsAndGivesEverythingBack) {
    struct Case {
        const char* label;
        bool isAsync;
    } cases[] = {{"synchronous", false}, {"asynchronous", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::unique_ptr<ResLoader> owner;
        DroppingStrategy strategy(owner);
        owner = ResLoader::Allocate("dropped", &strategy);
        owner->Add2Load(std::vector<std::string>{"Fake:a", "Fake:b"});
        int completions = 0;
        if (c.isAsync) {
            owner->LoadAsync(Halvern::Run<>([&completions] { ++completions; }));
            // Both loads end before the frame, so b's result is already due when the hook for a
            // destroys the loader.
            FakeRes::Finish("Fake:a");
            FakeRes::Finish("Fake:b");
            Step();
        } else {
            owner->LoadSync();
        }
        EXPECT_EQ(owner, nullptr);
        EXPECT_EQ(strategy.drops, 1) << "the walk ended with its loader";
        EXPECT_EQ(completions, 0);
        for (const char* name : {"Fake:a", "Fake:b"}) {
            IRes* res = Find(name);
            // Either outcome is right: the resource is already removed, or it is still in the map
            // with no references, waiting for the clean-up.
            EXPECT_TRUE(!res || res->refCount() == 0) << name << " is still held by the loader that went";
        }
        Step();  // the clean-up frees what nobody holds
        Step();
        EXPECT_EQ(FakeRes::Get().alive, 0);
    }
}

TEST_F(ResLoaderTest, WhileQuittingAReleaseKeepsItsReferencesButDropsItsListeners) {
    ResLoader& loader = NewLoader();
    std::vector<std::string> notes;
    loader.Add2Load("Fake:a", Noter(notes));
    loader.LoadAsync(Halvern::Run<>([&notes] { notes.push_back("complete"); }));
    // The flag is process-wide and covers only the release; it is cleared before the checks so
    // that later frames and tests run as usual.
    Halvern::ComponentSingleton::SetIsApplicationQuit(true);
    loader.ReleaseAllRes();
    Halvern::ComponentSingleton::SetIsApplicationQuit(false);
    EXPECT_EQ(Find("Fake:a")->refCount(), 1) << "the engine tears the rest down";
    FakeRes::Finish("Fake:a");
    Step();
    // The kept reference lets the load finish, yet neither the listener nor the completion
    // callback may run, since their owner has let go.
    EXPECT_TRUE(notes.empty());
}

// --- bad names and dumps

TEST_F(ResLoaderTest, NamesThatMakeNoResourceAreRefusedWithTheirLogLine) {
    struct Case {
        const char* name;
        const char* logged;
    } cases[] = {
        {"", "Res Name Is Null."},
        {"Nowhere:thing", "Not Find ResCreate For Res:Nowhere:thing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each row with an empty log, so a message from the row before cannot satisfy its
        // check.
        Log().Clear();
        ResLoader& loader = NewLoader();
        EXPECT_FALSE(loader.Add2Load(c.name));
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, c.logged));
        // Loading directly by name has to refuse the same names as adding does.
        EXPECT_EQ(loader.LoadSync(c.name), nullptr);
        if (*c.name) {
            EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, std::string("Failed to Load Res:") + c.name));
        }
        // A refused name leaves no entry behind, so there is nothing to release later.
        EXPECT_TRUE(loader.resArray().empty());
    }
}

TEST_F(ResLoaderTest, DumpListsEveryActiveLoaderByName) {
    // Counted first because other loaders may already be active; the test relies only on the two
    // it adds.
    const int before = ResLoader::activeResLoaderCount();
    NewLoader("PanelInfo");
    NewLoader("AudioUnit");
    EXPECT_EQ(ResLoader::activeResLoaderCount(), before + 2);
    ResLoader::DumpAllResLoaderState();
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "## BEGIN DUMP ALL ResLoader State\n# ActiveCount:" +
                                                         std::to_string(before + 2)));
    // Loaders are listed in the order they were allocated, so these two come last, next to each
    // other and right before the end line.
    EXPECT_TRUE(Log().Contains("    #LoaderName:PanelInfo\n    #LoaderName:AudioUnit\n## END DUMP ALL ResLoader State"));
}

}  // namespace
