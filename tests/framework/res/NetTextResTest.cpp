/*
 * Checks that a downloaded text ends up as the raw asset of its resource, with invalid UTF-8
 * replaced, and that it is dropped on release. The first group scripts the answers of an HTTP
 * client and compares body with stored text. The second sends the same kind of load through a real
 * client to a local server, so it has to wait for network results before it steps frames.
 */
#include "framework/res/NetTextRes.h"

#include "framework/res/ResLoader.h"
#include "framework/res/ResMgr.h"
#include "framework/res/eResState.h"
#include "tests/framework/res/DownloadFixture.h"

#include <gtest/gtest.h>

#include <string>

using Halvern::NetTextRes;
using Halvern::ResMgr;

namespace {

class NetTextResTest : public ResTesting::NetResTest {
protected:
    static std::string NameOf(const std::string& url) { return std::string(NetTextRes::PREFIX_KEY) + url; }
};

TEST_F(NetTextResTest, TheAnswerIsItsRawAssetAsUtf8Text) {
    struct Case {
        const char* label;
        std::string body;
        std::string text;
    } cases[] = {
        {"plain", "hello\n", "hello\n"},
        {"empty", "", ""},
        {"CJK kept", "\xe5\x8b\x87\xe8\x80\x85", "\xe5\x8b\x87\xe8\x80\x85"},
        {"broken bytes replaced", std::string("ok\xff\xfe!", 5), "ok\xef\xbf\xbd\xef\xbf\xbd!"},
        {"cut sequence replaced", "\xe5\x8b", "\xef\xbf\xbd\xef\xbf\xbd"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new address for each case, so an earlier text is not reused.
        const std::string url = "https://cdn.example/notice" + std::to_string(++n) + ".txt";
        m_Http->Answer(url, 200, c.body);
        Halvern::ResLoader& loader = NewLoader();
        loader.Add2Load(NameOf(url));
        bool isDone = false;
        loader.LoadAsync(Halvern::Run<>([&isDone] { isDone = true; }));
        ASSERT_TRUE(RunUntil([&] { return isDone; }));
        Halvern::IRes* res = ResMgr::S()->GetRes(NameOf(url));
        ASSERT_TRUE(loader.IsAllResLoadSuccess());
        // Also holds for the empty body: an empty text is a successful load and differs from
        // having no text.
        ASSERT_NE(res->rawAsset().AsString(), nullptr);
        EXPECT_EQ(*res->rawAsset().AsString(), c.text);
        EXPECT_EQ(res->asset(), nullptr) << "a text has no asset";

        loader.ReleaseAllRes();
        // No step is needed: the text is gone as soon as the release returns.
        EXPECT_TRUE(res->rawAsset().IsNull()) << "the text goes with the last reference";
        EXPECT_EQ(res->resState(), Halvern::eResState::kWaiting);
    }
}

// The same kind over the real client and a server on the loopback interface.
class NetTextResLoopbackTest : public ResTesting::DownloadTest {
protected:
    static std::string NameOf(const std::string& url) { return std::string(NetTextRes::PREFIX_KEY) + url; }
};

TEST_F(NetTextResLoopbackTest, ATextComesFromTheServerAndAMissingOneFails) {
    Serve("/notice.txt", "server notice");
    Halvern::ResLoader& loader = NewLoader();
    loader.Add2Load(NameOf(Url("/notice.txt")));
    // Shares the loader with a name that succeeds, which shows that one failure does not keep the
    // finish callback from firing.
    loader.Add2Load(NameOf(Url("/none.txt")));
    bool isDone = false;
    loader.LoadAsync(Halvern::Run<>([&isDone] { isDone = true; }));
    // Real answers take real time, which stepping frames does not wait for. Once the results are
    // in, the frames below pass them on to the resources.
    ASSERT_TRUE(m_Client->WaitForResults(std::chrono::seconds(10)));
    ASSERT_TRUE(RunUntil([&] { return isDone; }, 10));
    EXPECT_EQ(*ResMgr::S()->GetRes(NameOf(Url("/notice.txt")))->rawAsset().AsString(), "server notice");
    // The failed load is back in kWaiting, so the log entry is what shows that it was tried.
    EXPECT_EQ(ResMgr::S()->GetRes(NameOf(Url("/none.txt")))->resState(), Halvern::eResState::kWaiting);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, Url("/none.txt")));
}

}  // namespace
