/*
 * Runs the downloader against a test server and checks what it writes, what it reports and when it
 * is free again. A test starts a transfer, waits until the client has the answer and then steps
 * frames, because the target file and the callbacks change only as frames run. The callbacks
 * collect into an Outcome that the test reads afterwards. The downloader holds one transfer at a
 * time, so several tests also check that it is no longer busy at the end.
 */
#include "framework/res/WebFileDownloader.h"

#include "engine/platform/SafeFile.h"
#include "framework/res/DownloadCheck.h"
#include "tests/framework/res/DownloadFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using Halvern::OnDownloadValidCheck;
using Halvern::WebFileDownloader;

namespace {

// What one transfer told its caller.
struct Outcome {
    std::vector<std::string> errors;
    std::vector<std::string> finished;
    // The callback keeps a pointer to this Outcome, as does the one below, so the Outcome must
    // stay in place until the transfer has ended.
    Halvern::OnDownloadError Error() {
        return Halvern::OnDownloadError([this](std::string message) { errors.push_back(std::move(message)); });
    }
    Halvern::OnDownloadFinished Finished() {
        return Halvern::OnDownloadFinished([this](std::string file, int, int) { finished.push_back(std::move(file)); });
    }
};

class WebFileDownloaderTest : public ResTesting::DownloadTest {
protected:
    // Starts a transfer with a time limit of 10 seconds. The result tells whether the downloader
    // took the task, not whether the download worked; that arrives later in the outcome.
    bool Start(const std::string& path, const std::string& target, Outcome& outcome, OnDownloadValidCheck checker = {},
               bool logError = true) {
        return WebFileDownloader::S()->AddDownloadTask(Url(path), target, 10, {}, outcome.Error(), outcome.Finished(), {},
                                                       std::move(checker), logError);
    }
    [[nodiscard]] std::string Target(const std::string& name) const { return DataFolder() + "/Res/" + name; }
};

// Builds a check that accepts an answer if the word occurs in its bytes. The word is captured by
// value because the check runs in a later frame, after the argument is gone. The bytes are copied
// with their length, as a span has no closing zero.
OnDownloadValidCheck Wants(const std::string& word) {
    return [word](std::span<const std::uint8_t> raw) {
        return std::string(reinterpret_cast<const char*>(raw.data()), raw.size()).find(word) != std::string::npos;
    };
}

TEST_F(WebFileDownloaderTest, OnlyCheckedBytesReplaceTheTarget) {
    const std::string good = "ID\tname\nconfig v2\n";
    Serve("/config.txt", good);
    Serve("/error-page.txt", "<html>maintenance</html>");
    // The good text is 18 bytes long, 8 for its first line and 10 for its second, so the row that
    // wants a size of 5 must be refused although the download itself works.
    struct Case {
        const char* label;
        const char* path;
        const char* target;
        OnDownloadValidCheck checker;
        const char* error;      // nullptr: finished
        const char* fileAfter;  // nullptr: no file
    } cases[] = {
        {"accepted", "/config.txt", "config/app.txt", Wants("v2"), nullptr, good.c_str()},
        {"into folders not made yet", "/config.txt", "new/deep/app.txt", {}, nullptr, good.c_str()},
        {"refused by its check", "/error-page.txt", "config/app.txt", Wants("v2"), "Raw Data Invalid.", "last good"},
        {"missing on the server", "/gone.txt", "config/app.txt", {}, "404", "last good"},
        {"size and md5 of the index",
         "/config.txt", "config/app.txt",
         Halvern::DownloadCheck::Expect(static_cast<std::int64_t>(good.size()), Halvern::DownloadCheck::Md5Of(ResTesting::BytesOf(good))),
         nullptr, good.c_str()},
        {"wrong size", "/config.txt", "config/app.txt", Halvern::DownloadCheck::Expect(5, ""), "Raw Data Invalid.", "last good"},
        {"wrong md5", "/config.txt", "config/app.txt", Halvern::DownloadCheck::Expect(0, "00ff"), "Raw Data Invalid.",
         "last good"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string target = Target(c.target);
        // Wipes what the row before wrote, and makes sure that the folders of new/deep have to be
        // created by the downloader.
        std::filesystem::remove_all(DataFolder() + "/Res");
        // Rows aimed at config/app.txt begin with an old file, which shows whether a refused
        // answer leaves it alone. The other row begins with neither file nor folder.
        const bool hasLastGood = std::string(c.target) == "config/app.txt";
        if (hasLastGood) WriteFile(target, "last good");
        Outcome outcome;
        ASSERT_TRUE(Start(c.path, target, outcome, c.checker));
        ASSERT_TRUE(m_Client->WaitForResults(std::chrono::seconds(10)));
        Step();
        if (hasLastGood) {
            EXPECT_EQ(ReadFile(target), "last good") << "the old file stays while the answer is checked";
        }
        // One frame was not enough to touch the target; after two more the result must have been
        // handed over.
        StepFrames(2);
        if (c.error) {
            ASSERT_EQ(outcome.errors.size(), 1u);
            // Compared by a part of the text: for the missing file it is enough that 404 occurs
            // somewhere in the message.
            EXPECT_NE(outcome.errors[0].find(c.error), std::string::npos) << outcome.errors[0];
            EXPECT_TRUE(outcome.finished.empty());
        } else {
            EXPECT_TRUE(outcome.errors.empty());
            EXPECT_EQ(outcome.finished, std::vector<std::string>{target});
        }
        EXPECT_EQ(ReadFile(target), c.fileAfter);
        // The temporary file must be gone after a refusal as well as after a success.
        EXPECT_FALSE(std::filesystem::exists(Engine::SafeFile::TempPathFor(target)));
        EXPECT_FALSE(WebFileDownloader::S()->IsBusy());
    }
}

TEST_F(WebFileDownloaderTest, TenSecondsWithoutProgressIsNotYetAStallElevenAre) {
    const std::string target = Target("config/app.txt");
    WriteFile(target, "last good");
    Outcome outcome;
    // The server keeps back its answer to this path until Release is called, so the transfer makes
    // no progress.
    ASSERT_TRUE(Start("/held", target, outcome));
    // The seconds go in by hand as the second argument. The limit is 10, so 10 + 0 passes without
    // an error, and the further 1 makes 11 and ends the transfer.
    Step(0.0f, 10.0f);
    Step(0.0f, 0.0f);
    EXPECT_TRUE(outcome.errors.empty()) << "10 seconds are allowed";
    EXPECT_TRUE(WebFileDownloader::S()->IsBusy());
    Step(0.0f, 1.0f);
    // Gives the timeout one more frame to reach the caller.
    Step();
    EXPECT_EQ(outcome.errors, std::vector<std::string>{"TimeOut"});
    EXPECT_FALSE(WebFileDownloader::S()->IsBusy());

    // The late answer of the dropped request is never written.
    m_Server.Release();
    ASSERT_TRUE(m_Client->WaitForResults(std::chrono::seconds(10)));
    // Enough frames for a late result to be handed over, if the dropped request still had an
    // owner. The old file and the single error show that it has none.
    StepFrames(3);
    EXPECT_EQ(ReadFile(target), "last good");
    EXPECT_TRUE(outcome.finished.empty());
    EXPECT_EQ(outcome.errors.size(), 1u);
}

TEST_F(WebFileDownloaderTest, RefusedTransfersAreLoggedAndStartNothing) {
    Outcome outcome;
    const std::string target = Target("a.txt");
    // Each row spoils one thing and keeps the rest valid, so the logged text shows which check
    // refused the task.
    struct Case {
        const char* label;
        std::string uri;
        std::string path;
        bool hasCallbacks;
        const char* logged;
    } cases[] = {
        {"no address", "", target, true, "uri is empty"},
        {"no target", Url("/a"), "", true, "LocalPath is empty"},
        {"no callbacks", Url("/a"), target, false, "onError & onFinshed should not be null!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this, a line logged for an earlier row could satisfy the check of a later one.
        Log().Clear();
        const bool isStarted = WebFileDownloader::S()->AddDownloadTask(
            c.uri, c.path, 1, {}, c.hasCallbacks ? outcome.Error() : Halvern::OnDownloadError(),
            c.hasCallbacks ? outcome.Finished() : Halvern::OnDownloadFinished(), {}, {}, true);
        EXPECT_FALSE(isStarted);
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, c.logged));
        EXPECT_FALSE(WebFileDownloader::S()->IsBusy());
    }
    // Looked at once for all rows: a refused task must not reach the server at all.
    EXPECT_TRUE(Requests().empty());
}

// A transfer whose answer is in but whose result has not been handed over yet still owns
// the downloader: a second caller is refused instead of wiping the first one's result.
TEST_F(WebFileDownloaderTest, AResultWaitingForItsFrameIsNeverLost) {
    Serve("/one.txt", "one");
    const std::string target = Target("one.txt");
    Outcome first;
    ASSERT_TRUE(Start("/one.txt", target, first));
    ASSERT_TRUE(m_Client->WaitForResults(std::chrono::seconds(10)));
    // The answer is already in, but it takes three frames to hand it over. In the first two the
    // downloader still counts as busy and turns the second caller away; the Step after the loop
    // delivers the first result.
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        Step();
        Outcome second;
        Log().Clear();
        EXPECT_FALSE(Start("/one.txt", Target("two.txt"), second));
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "HttpDownloaderMgr is busy!"));
    }
    Step();
    EXPECT_EQ(first.finished, std::vector<std::string>{target});
    EXPECT_EQ(ReadFile(target), "one");
}

// Turning off logError silences the log and blanks the message, yet the error callback still comes
// once, so the caller learns that the transfer failed.
TEST_F(WebFileDownloaderTest, QuietTasksGetEmptyErrorMessages) {
    Log().Clear();
    Outcome outcome;
    ASSERT_TRUE(Start("/gone.txt", Target("a.txt"), outcome, {}, false));
    Deliver();
    EXPECT_EQ(outcome.errors, std::vector<std::string>{""});
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);
}

}  // namespace
