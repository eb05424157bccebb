/*
 * Drives picture downloads against a scripted HTTP client, so each answer, failure and delay is
 * chosen by the test. A script is set for an address, loaders add the resource named by prefix
 * plus address, and stepping frames lets the answer travel back to the listeners. The tests follow
 * the reference count, state and asset of the shared resource through success, failure and early
 * release. They also cover the limit on simultaneous requests and the names derived from an
 * address.
 */
#include "framework/res/NetImageRes.h"
#include "framework/res/ResRef.h"

#include "framework/data/FilePath.h"
#include "framework/res/DownloadedTexture.h"
#include "framework/res/ResLoader.h"
#include "framework/res/ResMgr.h"
#include "framework/res/eResState.h"
#include "tests/framework/res/DownloadFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::FakeHttpClient;
using Halvern::DownloadedTexture;
using Halvern::IRes;
using Halvern::NetImageRes;
using Halvern::ResMgr;
using Halvern::eResState;
using Outcome = FakeHttpClient::Outcome;

namespace {

constexpr const char* kAvatar = "https://cdn.example/avatar/7.png";

class NetImageResTest : public ResTesting::NetResTest {
protected:
    static std::string NameOf(const std::string& url) { return std::string(NetImageRes::PREFIX_KEY) + url; }
    // A listener that writes down what it heard.
    static Halvern::ResListener Note(std::vector<std::string>& notes) {
        return Halvern::ResListener([&notes](bool ok, IRes*) { notes.push_back(ok ? "ok" : "failed"); });
    }
};

TEST_F(NetImageResTest, TwoLoadersShareOneDownloadAndTheLastReleaseFreesIt) {
    m_Http->Answer(kAvatar, 200, ResTesting::PngBytes(96, 64));
    Halvern::ResLoader& first = NewLoader();
    Halvern::ResLoader& second = NewLoader();
    std::vector<std::string> notes;
    first.Add2Load(NameOf(kAvatar), Note(notes));
    second.Add2Load(NameOf(kAvatar), Note(notes));
    auto* res = ResMgr::S()->GetRes<NetImageRes>(NameOf(kAvatar));
    ASSERT_NE(res, nullptr);
    // One reference for each loader that added the name; looking the resource up through GetRes
    // adds none.
    EXPECT_EQ(res->refCount(), 2);
    EXPECT_EQ(res->url(), kAvatar);
    first.LoadAsync();
    // The download is already under way, so this call joins it; both listeners are told when the
    // one answer arrives.
    second.LoadAsync();
    ASSERT_TRUE(RunUntil([&] { return notes.size() == 2; }));
    EXPECT_EQ(m_Http->GetRequests().size(), 1u);
    EXPECT_EQ(notes, (std::vector<std::string>{"ok", "ok"}));
    auto texture = ResMgr::S()->GetAsset<DownloadedTexture>(NameOf(kAvatar));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 96);
    EXPECT_EQ(texture->GetHeight(), 64);
    EXPECT_EQ(texture->GetPath(), NameOf(kAvatar)) << "the texture is named after its resource";
    // A picture is delivered as an asset, so the raw slot stays empty; text resources do the
    // reverse.
    EXPECT_TRUE(res->rawAsset().IsNull());

    first.ReleaseAllRes();
    // Gives the manager a chance to clean up, which must pass over a resource that still has a
    // holder.
    Step();
    EXPECT_EQ(res->resState(), eResState::kReady) << "still held by the second loader";
    second.ReleaseAllRes();
    EXPECT_EQ(res->asset(), nullptr) << "freed with the last reference";
    // Release happens in two stages: the asset goes with the last reference, while the resource
    // object stays counted until the next step. The count is therefore taken between the two.
    const int before = ResMgr::S()->totalResCount();
    Step();
    EXPECT_EQ(ResMgr::S()->totalResCount(), before - 1);
}

TEST_F(NetImageResTest, EveryFailedFetchFailsTheLoadAndNamesTheAddress) {
    // A script lists the outcome, status code, body and error text, with an optional delay in
    // frames at the end. The last two cases answer with status 200, so their failure has to come
    // from decoding the body.
    struct Case {
        const char* label;
        FakeHttpClient::Script script;
        const char* logged;
    } cases[] = {
        {"missing", {Outcome::kAnswer, 404, "<html>", "HTTP 404 Not Found"}, "HTTP 404 Not Found"},
        {"network failure", {Outcome::kFailure, 0, "", "Couldn't connect to server"}, "Couldn't connect to server"},
        {"no answer in time", {Outcome::kTimeOut, 0, "", ""}, "NetImageRes"},
        {"not a picture", {Outcome::kAnswer, 200, "<html>sorry</html>", ""}, "is not a picture"},
        {"a cut picture", {Outcome::kAnswer, 200, ResTesting::PngBytes(4, 4).substr(0, 20), ""}, "is not a picture"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh address for each case, from 1.png to 5.png, keeps the cases from sharing a
        // resource and ties the logged address to its own case.
        const std::string url = "https://cdn.example/" + std::to_string(++n) + ".png";
        m_Http->SetScript(url, c.script);
        Log().Clear();
        Halvern::ResLoader& loader = NewLoader();
        std::vector<std::string> notes;
        loader.Add2Load(NameOf(url), Note(notes));
        bool isDone = false;
        loader.LoadAsync(Halvern::Run<>([&isDone] { isDone = true; }));
        // Goes one second past the request limit, which the case without an answer needs in order
        // to end.
        Step(0.0f, static_cast<float>(Halvern::AbstractNetRes::kRequestTimeOutSeconds) + 1.0f);
        // The finish callback also fires after a failure; success has to be asked for separately.
        ASSERT_TRUE(RunUntil([&] { return isDone; }));
        EXPECT_EQ(notes, std::vector<std::string>{"failed"});
        EXPECT_FALSE(loader.IsAllResLoadSuccess());
        IRes* res = ResMgr::S()->GetRes(NameOf(url));
        // A failed load falls back to kWaiting, the same state as before loading, so the state
        // alone does not tell a failure from a load not yet started.
        EXPECT_EQ(res->resState(), eResState::kWaiting);
        EXPECT_EQ(res->asset(), nullptr);
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, url));
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, c.logged));
    }
}

TEST_F(NetImageResTest, AnAnswerAfterEveryoneLetGoIsDropped) {
    // The delay of 3 frames keeps the answer outstanding after the single Step below, so the
    // release happens in mid-request. The 4 frames stepped afterwards outlast it.
    m_Http->SetScript(kAvatar, {Outcome::kAnswer, 200, ResTesting::PngBytes(8, 8), "", 3});
    Halvern::ResLoader& loader = NewLoader();
    loader.Add2Load(NameOf(kAvatar));
    loader.LoadAsync();
    IRes* res = ResMgr::S()->GetRes(NameOf(kAvatar));
    Step();
    ASSERT_EQ(m_Http->GetRequests().size(), 1u);
    loader.ReleaseAllRes();
    StepFrames(4);
    EXPECT_EQ(m_Http->GetPendingCount(), 0);
    EXPECT_EQ(res->resState(), eResState::kWaiting);
    EXPECT_EQ(res->asset(), nullptr);
}

// Picture loads are tasks of the resource manager's queue: 8 requests run at once.
TEST_F(NetImageResTest, AtMostEightPicturesAreFetchedAtOnce) {
    Halvern::ResLoader& loader = NewLoader();
    for (int i = 0; i < 10; ++i) {
        const std::string url = "https://cdn.example/p" + std::to_string(i) + ".png";
        m_Http->SetScript(url, {Outcome::kAnswer, 200, ResTesting::PngBytes(2, 2), "", 2});
        loader.Add2Load(NameOf(url));
    }
    bool isDone = false;
    loader.LoadAsync(Halvern::Run<>([&isDone] { isDone = true; }));
    // Counted before a frame is stepped, while no answer has freed a place: of 10 tasks 8 have
    // sent their request and 10 - 8 = 2 wait.
    EXPECT_EQ(m_Http->GetRequests().size(), 8u);
    EXPECT_EQ(ResMgr::S()->waitingTaskCount(), 2);
    ASSERT_TRUE(RunUntil([&] { return isDone; }));
    EXPECT_EQ(m_Http->GetRequests().size(), 10u);
    EXPECT_TRUE(loader.IsAllResLoadSuccess());
}

TEST_F(NetImageResTest, ItsNameGivesTheAddressAndAStablePhotoFileName) {
    // Allocated directly instead of through the manager, so these objects have no loader and no
    // references.
    auto one = NetImageRes::Allocate(NameOf(kAvatar));
    auto same = NetImageRes::Allocate(NameOf(kAvatar));
    auto other = NetImageRes::Allocate(NameOf("https://cdn.example/avatar/8.png"));
    EXPECT_EQ(one->url(), kAvatar);
    EXPECT_TRUE(one->hashCode().starts_with("Photo_"));
    EXPECT_EQ(one->hashCode(), same->hashCode());
    EXPECT_NE(one->hashCode(), other->hashCode());
    EXPECT_EQ(one->localResPath(), Halvern::FilePath::persistentDataPath4Photo() + one->hashCode());
    EXPECT_FALSE(one->LoadSync());
    EXPECT_FALSE(one->UnloadImage(true));
    EXPECT_TRUE(one->needDownload() == false) << "nobody holds it";

    auto empty = NetImageRes::Allocate(std::string(NetImageRes::PREFIX_KEY));
    // Holds a reference, because a resource without a holder does not need a download; the failure
    // below then comes from the missing address. Declared after the resource, it lets go before
    // the resource is destroyed.
    Halvern::ResRef held(empty.get());
    std::vector<std::string> notes;
    empty->RegisteResListener(Note(notes));
    empty->LoadAsync();
    // Checked without stepping a frame: the failure is reported inside LoadAsync itself.
    EXPECT_EQ(notes, std::vector<std::string>{"failed"});
    EXPECT_TRUE(m_Http->GetRequests().empty()) << "no request without an address";
}

}  // namespace
