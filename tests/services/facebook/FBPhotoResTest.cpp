#include "tests/services/facebook/FacebookFixture.h"

#include "engine/net/CurlHttpClient.h"
#include "engine/net/Http.h"
#include "framework/data/FilePath.h"
#include "framework/res/DownloadedTexture.h"
#include "framework/res/ResLoader.h"
#include "framework/res/ResMgr.h"
#include "framework/res/eResState.h"
#include "tests/engine/net/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace Halvern::Testing {
namespace {

namespace fs = std::filesystem;

// Photos of the signed-in world: "FBPhoto:" resources loaded through loaders, kept in the
// test's own photo folder.
class FBPhotoResTest : public FacebookFixture {
protected:
    void SetUp() override {
        FacebookFixture::SetUp();
        FilePath::ResetForTest();
        SignedIn();
    }
    void TearDown() override {
        for (auto& loader : m_Loaders) ResLoader::Recycle2Cache(std::move(loader));
        m_Loaders.clear();
        FacebookFixture::TearDown();
        FilePath::ResetForTest();
    }
    // Loads one photo in a loader of its own; "ok" or "failed" once the loader has heard.
    std::string Load(const std::string& address) {
        m_Loaders.push_back(ResLoader::Allocate("Photo"));
        ResLoader& loader = *m_Loaders.back();
        std::string heard;
        loader.Add2Load(std::string(FBPhotoRes::PREFIX_KEY) + address,
                        ResListener([&heard](bool ok, IRes*) { heard = ok ? "ok" : "failed"; }));
        loader.LoadAsync();
        for (int i = 0; i < 300 && heard.empty(); ++i) {
            Frames(1);
            if (heard.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return heard.empty() ? "no answer" : heard;
    }
    void ReleaseAll() {
        for (auto& loader : m_Loaders) loader->ReleaseAllRes();
        Frames(1);
    }
    static FBPhotoRes* Res(const std::string& address) {
        return ResMgr::S()->GetRes<FBPhotoRes>(std::string(FBPhotoRes::PREFIX_KEY) + address);
    }
    static std::string CacheFileOf(const std::string& address) {
        return FilePath::persistentDataPath4Photo() + FBPhotoRes::HashCodeOf(address);
    }
    static std::vector<std::string> PictureCalls() {
        std::vector<std::string> calls;
        for (const std::string& call : GraphCalls()) {
            if (call.find("/picture") != std::string::npos) calls.push_back(call);
        }
        return calls;
    }

    std::vector<std::unique_ptr<ResLoader>> m_Loaders;
};

// The address decides the Graph path; the user id stands there as one escaped segment and
// never in the cache file's name, which is a hash of the whole address.
TEST_F(FBPhotoResTest, AnAddressGivesItsGraphPathAndAHashedCacheName) {
    struct Case {
        const char* address;
        const char* graphPath;  // "" when the address is refused
    } cases[] = {
        {"10002", "/10002/picture"},
        {"10002?100&100", "/10002/picture?width=100&height=100"},
        {"10002?100&x", ""},
        {"10002?100", ""},
        {"../../etc/passwd", "/..%2F..%2Fetc%2Fpasswd/picture"},
        {"me?fields=name&50", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(FBPhotoRes::GraphPathOf(c.address), c.graphPath);
        const std::string hash = FBPhotoRes::HashCodeOf(c.address);
        ASSERT_TRUE(hash.starts_with("FBPhoto_"));
        EXPECT_EQ(hash.find_first_not_of("0123456789", 8), std::string::npos) << hash;
        EXPECT_EQ(hash, FBPhotoRes::HashCodeOf(c.address)) << "stable";
    }
    EXPECT_EQ(FBPhotoRes::CreatePhotoURL("10002", 100, 100), "10002?100&100");
    EXPECT_NE(FBPhotoRes::HashCodeOf("10002"), FBPhotoRes::HashCodeOf("10002?100&100"));
    EXPECT_EQ(FacebookSocialAdapter::GraphPathOf("/{0}?fields=first_name,last_name", "me/friends"),
              "/me%2Ffriends?fields=first_name,last_name");
}

// The first load asks the Graph API and keeps the file; the next load after a release reads
// the file and asks nothing.
TEST_F(FBPhotoResTest, ThePhotoIsFetchedOnceThenReadFromItsCacheFile) {
    FacebookSDK::ScriptGraph("/10002/picture?width=100&height=100", PictureAnswer(PngBytes(100, 100)));
    EXPECT_EQ(Load("10002?100&100"), "ok");
    EXPECT_EQ(PictureCalls(), std::vector<std::string>{"/10002/picture?width=100&height=100, GET"});
    const FBPhotoRes* res = Res("10002?100&100");
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->resState(), eResState::kReady);
    auto picture = std::dynamic_pointer_cast<const DownloadedTexture>(res->asset());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetWidth(), 100);
    const std::string file = CacheFileOf("10002?100&100");
    EXPECT_EQ(res->localResPath(), file);
    ASSERT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(fs::file_size(file), PngBytes(100, 100).size());

    ReleaseAll();
    StandinRecorder::Reset();
    FacebookSDK::ScriptGraph("/10002/picture?width=100&height=100", ErrorAnswer("must not be asked"));
    EXPECT_EQ(Load("10002?100&100"), "ok");
    EXPECT_TRUE(PictureCalls().empty());
    EXPECT_EQ(std::dynamic_pointer_cast<const DownloadedTexture>(Res("10002?100&100")->asset())->GetHeight(), 100);
}

// A user id made to climb folders names no file of its own: the photo lands in the photo
// folder under its hash, and nothing is written where the id points.
TEST_F(FBPhotoResTest, AHostileUserIdNeverBecomesAPath) {
    const std::string hostile = "../../outside";
    FacebookSDK::ScriptGraph("/..%2F..%2Foutside/picture", PictureAnswer(PngBytes(8, 8)));
    EXPECT_EQ(Load(hostile), "ok");
    std::vector<std::string> photos;
    for (const auto& entry : fs::directory_iterator(FilePath::persistentDataPath4Photo())) {
        photos.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(photos, std::vector<std::string>{FBPhotoRes::HashCodeOf(hostile)});
    EXPECT_FALSE(fs::exists(fs::path(FilePath::persistentDataPath4Photo()) / hostile));
    EXPECT_FALSE(fs::exists(fs::path(FilePath::persistentDataPath()) / "outside"));
}

// Failures leave the photo waiting (nothing kept) so a later load tries again.
TEST_F(FBPhotoResTest, AFailedDownloadLeavesThePhotoWaitingForALaterTry) {
    struct Case {
        const char* label;
        const char* address;
        FacebookSDK::GraphAnswer answer;
        const char* logged;
    } cases[] = {
        {"graph error", "10003", ErrorAnswer("(#100) Unknown user"), "Unknown user"},
        {"no picture", "10004", TextAnswer("{}"), nullptr},
        {"not a picture", "10002", PictureAnswer({'G', 'I', 'F', '8'}), "could not be read"},
        {"size not numbers", "10002?big&small", ErrorAnswer("never asked"), "whole numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Log().Clear();
        const std::string path = FBPhotoRes::GraphPathOf(c.address);
        FacebookSDK::ScriptGraph(path.empty() ? "/none" : path, c.answer);
        EXPECT_EQ(Load(c.address), "failed");
        EXPECT_EQ(Res(c.address)->resState(), eResState::kWaiting);
        EXPECT_FALSE(fs::exists(CacheFileOf(c.address)));
        if (c.logged) {
            EXPECT_TRUE(Log().Contains(c.logged));
        }
    }
    ReleaseAll();
    FacebookSDK::ScriptGraph("/10003/picture", PictureAnswer(PngBytes(4, 4)));
    EXPECT_EQ(Load("10003"), "ok") << "a later load tries again";
}

// A damaged cache file is logged, dropped and fetched again by the next load.
TEST_F(FBPhotoResTest, ADamagedCacheFileIsDroppedAndFetchedAgain) {
    fs::create_directories(FilePath::persistentDataPath4Photo());
    std::ofstream(CacheFileOf("10002"), std::ios::binary) << "<html>cut";
    EXPECT_EQ(Load("10002"), "failed");
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "WWW Error:"));
    EXPECT_FALSE(fs::exists(CacheFileOf("10002")));
    EXPECT_TRUE(PictureCalls().empty());

    ReleaseAll();
    FacebookSDK::ScriptGraph("/10002/picture", PictureAnswer(PngBytes(6, 6)));
    EXPECT_EQ(Load("10002"), "ok");
    EXPECT_TRUE(fs::is_regular_file(CacheFileOf("10002")));
}

// Pictures from a picture server reach the photo through the engine's HTTP client, here
// the libcurl one against a server on 127.0.0.1.
TEST_F(FBPhotoResTest, PicturesComeOverHttpFromThePictureHost) {
    NetTest::LoopbackServer server;
    std::vector<std::string> asked;
    std::mutex lock;
    server.Server().Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        {
            std::lock_guard<std::mutex> guard(lock);
            asked.push_back(request.path + (request.params.empty() ? "" : "?w=" + request.get_param_value("width")));
        }
        if (request.path == "/10002/picture") {
            const std::vector<std::uint8_t> png = PngBytes(64, 32);
            response.set_content(std::string(png.begin(), png.end()), "image/png");
        } else {
            response.status = 404;
        }
    });
    ASSERT_TRUE(server.Start());
    auto client = std::make_shared<Engine::CurlHttpClient>();
    Engine::Http::SetClient(client);
    FacebookSDK::SetPictureHost(server.Url(""));

    EXPECT_EQ(Load("10002?64&32"), "ok");
    EXPECT_EQ(std::dynamic_pointer_cast<const DownloadedTexture>(Res("10002?64&32")->asset())->GetWidth(), 64);
    EXPECT_EQ(Load("10003"), "failed") << "404";
    {
        std::lock_guard<std::mutex> guard(lock);
        EXPECT_EQ(asked, (std::vector<std::string>{"/10002/picture?w=64", "/10003/picture"}));
    }
    Engine::Http::SetClient(nullptr);
    client.reset();
    server.Stop();
}

}  // namespace
}  // namespace Halvern::Testing
