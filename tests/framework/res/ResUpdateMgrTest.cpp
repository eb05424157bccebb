/*
 * Drives the update manager through its two phases, a check that counts the files to fetch and an
 * update that downloads them package by package. A fixture plays the server, and RunTo pushes
 * downloads and frames along until a callback has filled an optional flag. An empty flag therefore
 * means that the callback has not come yet, which a plain bool could not tell from a false answer.
 * The tests cover a full update, a bundle that never arrives and a manager without packages.
 */
#include "framework/res/ResUpdateMgr.h"

#include "tests/framework/res/PackageServerFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using Halvern::ResPackage;
using Halvern::ResUpdateMgr;

namespace {

class ResUpdateMgrTest : public ResTesting::PackageServerTest {
protected:
    void SetUp() override {
        PackageServerTest::SetUp();
        // The manager is a singleton, so without this the packages and counters of one test would
        // carry over into the next.
        ResUpdateMgr::ResetInstance();
    }
    void TearDown() override {
        // Runs before the base class tears down its part, while the fixture that the manager
        // worked with is still whole.
        ResUpdateMgr::S().Clear();
        PackageServerTest::TearDown();
    }
    // Runs frames (and real time for retries) until the flag is set.
    void RunTo(const std::optional<bool>& flag) {
        // The flag comes by reference so that the loop sees the callback set it. The bound of 40
        // rounds ends a stuck update with an empty flag, which then fails the caller's expectation
        // instead of hanging the run.
        for (int i = 0; i < 40 && !flag; ++i) {
            if (Queue().downloadingTask()) {
                Deliver();
            } else {
                Step(0.0f, 5.0f);
            }
        }
    }
};

// Two packages: one with bundles to update, one whose server index names nothing new. The
// update runs the first only, tells its package, and ends with everything up to date.
TEST_F(ResUpdateMgrTest, PackagesAreCheckedThenUpdatedOneAfterTheOther) {
    ServePackage();
    const ResPackage empty("ui/empty", "Assets/");
    Serve("/res/" + empty.configFile(), IndexBytes(IndexOf("ui", {})));
    std::vector<std::pair<std::string, int>> events;
    auto listener = [&events](const ResPackage* package, int e) { events.emplace_back(package->packageName(), e); };
    ResUpdateMgr& mgr = ResUpdateMgr::S();
    mgr.AddPackage(m_Package, listener);
    mgr.AddPackage(empty, listener);

    std::optional<bool> checked;
    mgr.CheckUpdate([&checked](bool need) { checked = need; });
    EXPECT_TRUE(mgr.isUpdateing());
    // This callback must stay silent. The first check keeps its own callback, which RunTo then
    // waits for.
    mgr.CheckUpdate([](bool) { ADD_FAILURE() << "a second check while one runs is ignored"; });
    RunTo(checked);
    ASSERT_EQ(checked, std::optional<bool>(true));
    EXPECT_EQ(mgr.needUpdateFileCount(), 3);

    std::optional<bool> updated;
    mgr.StartUpdate([&updated](bool done) { updated = done; });
    ASSERT_NE(mgr.currentUpdateHandler(), nullptr);
    EXPECT_EQ(mgr.currentUpdateHandler()->package().packageName(), "ui/common");
    RunTo(updated);
    ASSERT_EQ(updated, std::optional<bool>(true));
    EXPECT_EQ(mgr.alreadyUpdateFileCount(), 3);
    EXPECT_FALSE(mgr.needUpdate());
    EXPECT_FALSE(mgr.isUpdateing());
    // The package without bundles raises no event although it has the same listener, because the
    // update skips it.
    EXPECT_EQ(events, (std::vector<std::pair<std::string, int>>{{"ui/common", ResUpdateMgr::RES_UPDATE_EVENT_FINISH}}));
}

// A package whose bundle never arrives makes the whole update report failure.
TEST_F(ResUpdateMgrTest, AFailedPackageMakesTheUpdateReportFailure) {
    ServePackage({"ui/common/c"});
    ResUpdateMgr& mgr = ResUpdateMgr::S();
    mgr.AddPackage(m_Package);
    std::optional<bool> checked;
    mgr.CheckUpdate([&checked](bool need) { checked = need; });
    RunTo(checked);
    std::optional<bool> updated;
    mgr.StartUpdate([&updated](bool done) { updated = done; });
    RunTo(updated);
    // The flag has to hold false, not merely be unset: the update must end and report, even though
    // one bundle keeps failing.
    EXPECT_EQ(updated, std::optional<bool>(false));
    EXPECT_TRUE(mgr.needUpdate());
}

TEST_F(ResUpdateMgrTest, WithoutPackagesBothEndAtOnce) {
    std::optional<bool> checked;
    std::optional<bool> updated;
    ResUpdateMgr::S().CheckUpdate([&checked](bool need) { checked = need; });
    ResUpdateMgr::S().StartUpdate([&updated](bool done) { updated = done; });
    // The two answers differ on purpose: false says that nothing needs an update, true says that
    // the update ended without a failure. Both arrive inside the calls, as no frame runs in
    // between.
    EXPECT_EQ(checked, std::optional<bool>(false));
    EXPECT_EQ(updated, std::optional<bool>(true));
}

}  // namespace
