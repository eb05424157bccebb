/*
 * Drives FacebookSocialAdapter against a scripted Facebook SDK and checks the social state, the
 * stored users, the events and the log that result. A typical test scripts an answer, calls the
 * adapter, runs frames so that the answer arrives, then compares the recorded SDK calls and the
 * event texts. The scripts, the call recorder and the adapter instance are shared by the whole
 * program, so a case that needs a fresh start resets them before it signs in. TakeEvents also
 * empties the list it returns, so each comparison covers only what happened since the last one.
 */
#include "tests/services/facebook/FacebookFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Halvern::Testing {
namespace {

using Graph = FacebookSDK::GraphAnswer;
using FacebookSocialAdapterTest = FacebookFixture;

// Flattens users to "name:score#rank", such as "Ben Okoro:2400#1", so that one comparison covers
// the order, the scores and the ranks together.
std::vector<std::string> Names(const std::vector<FacebookUserInfoMgr::UserPtr>& users) {
    std::vector<std::string> names;
    for (const auto& user : users) names.push_back(user->userName + ":" + std::to_string(user->gameSocre) + "#" + std::to_string(user->rank));
    return names;
}

// The SDK's start, a remembered session and the resume, which always falls back to Init or
// Logined.
TEST_F(FacebookSocialAdapterTest, StartUpSettlesTheStateFromTheSdk) {
    // Each row pairs what the SDK does at start with the state it must lead to; failureLogged also
    // decides whether ActivateApp is expected.
    struct Case {
        const char* label;
        bool initCompletes;
        bool remembered;
        SocialState state;
        bool failureLogged;
    } cases[] = {
        {"fresh install", true, false, SocialState::Init, false},
        {"remembered session", true, true, SocialState::Logined, false},
        {"sdk refuses to start", false, false, SocialState::Error, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The resets come before the case's own settings, so that nothing from the previous row
        // takes part in this start.
        FacebookAppEvents::ResetForTest();
        FacebookAppEvents::SetInitCompletes(c.initCompletes);
        FacebookSDK::ResetForTest();
        StandinRecorder::Reset();
        if (c.remembered) FacebookSDK::SetRememberedUser("10001", {"public_profile"});
        // Cleared before Init, because the Contains checks below would also be met by a line that
        // an earlier row logged.
        Log().Clear();
        FacebookSocialAdapter& adapter = FacebookSocialAdapter::ResetInstance();
        adapter.Init();
        EXPECT_EQ(adapter.socialState(), SocialState::UnInit) << "the SDK answers a frame later";
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Init[Facebook Socail adapter]"));
        // One frame delivers the SDK's answer; until then the adapter must not claim any state but
        // UnInit.
        Frames(1);
        EXPECT_EQ(adapter.socialState(), c.state);
        EXPECT_EQ(Log().Contains(Engine::LogKind::kError, "FaceBook SDK Init Failed"), c.failureLogged);
        // The recorder was reset for this row, so the count is this start's alone: one activation
        // after a good start, none after a refused one.
        EXPECT_EQ(CallCount("ActivateApp"), c.failureLogged ? 0 : 1);
    }
}

// A resume lowers PublishPermission to Logined although the player stays signed in, so code that
// needs publish rights has to ask for them again after a pause.
TEST_F(FacebookSocialAdapterTest, EveryResumeFallsBackFromPublishToLogined) {
    SignedIn(true);
    ASSERT_EQ(Adapter().socialState(), SocialState::PublishPermission);
    // The event's value tells the direction: true means the application pauses, false means it
    // resumes.
    EventSystem::S().Send(EngineEventID::OnApplicationPauseChange, EventParam{Engine::Value(true)});
    EXPECT_EQ(Adapter().socialState(), SocialState::PublishPermission) << "pausing changes nothing";
    EventSystem::S().Send(EngineEventID::OnApplicationPauseChange, EventParam{Engine::Value(false)});
    // No frame runs between the event and this check, so the change has to happen inside Send.
    EXPECT_EQ(Adapter().socialState(), SocialState::Logined) << "already initialised: at once";
    EXPECT_FALSE(Adapter().isPublishLoggedIn());
}

// Both log-ins, answered or refused, with the SDK's error text or without.
TEST_F(FacebookSocialAdapterTest, LogInSetsTheStateAsksForThePlayerAndReportsTheOutcome) {
    // One row for each log-in kind and outcome. Both kinds fall back to Init when refused, and
    // differ in the SDK call and in the text logged.
    struct Case {
        const char* label;
        bool publish;
        bool succeeds;
        const char* sdkError;
        SocialState state;
        const char* call;
        const char* refusal;  // logged on failure
    } cases[] = {
        {"read", false, true, "", SocialState::Logined, "LogInWithReadPermissions", nullptr},
        {"publish", true, true, "", SocialState::PublishPermission, "LogInWithPublishPermissions", nullptr},
        {"read cancelled", false, false, "", SocialState::Init, "LogInWithReadPermissions", "#Facebook Not Logged In"},
        {"publish refused", true, false, "User denied", SocialState::Init, "LogInWithPublishPermissions",
         "#Facebook Not Logged In with public permission."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FacebookSDK::ResetForTest();
        StandinRecorder::Reset();
        (void)FacebookSocialAdapter::ResetInstance();
        Started();
        FacebookSDK::LoginScript script;
        script.isSuccess = c.succeeds;
        script.error = c.sdkError;
        FacebookSDK::ScriptLogin(script);
        // Starting up logs and may send events too; both are emptied here so that only the
        // log-in's own traces are compared.
        Log().Clear();
        TakeEvents();
        if (c.publish) {
            Adapter().PromptForPublishLogin();
        } else {
            Adapter().PromptForLogin();
        }
        // Checked before any frame: the prompt reaches the SDK at once, and only the answer is
        // late.
        ASSERT_EQ(CallCount(c.call), 1);
        EXPECT_EQ(Adapter().loginCommand().state(), 1) << "in flight";
        // A successful log-in makes a second request, for the player's name, so the frames have to
        // cover two answers, one after the other.
        Frames(2);
        EXPECT_EQ(Adapter().loginCommand().state(), 0);
        EXPECT_EQ(Adapter().socialState(), c.state);
        if (c.succeeds) {
            EXPECT_EQ(GraphCalls(), std::vector<std::string>{"/10001?fields=first_name,last_name, GET"});
            // The order matters: the log-in outcome is reported first, and the player info follows
            // once its own request is answered.
            EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"2000003(True)", "2000002(10001, True)"}));
            ASSERT_NE(Adapter().selfUserInfo(), nullptr);
            EXPECT_EQ(Adapter().selfUserInfo()->userName, "AdaByron") << "first and last name, no blank";
        } else {
            EXPECT_TRUE(GraphCalls().empty());
            // A refused log-in sends its one event and nothing about the player, as no player info
            // was asked for.
            EXPECT_EQ(TakeEvents(), std::vector<std::string>{"2000003(False)"});
            EXPECT_TRUE(Log().Contains(c.refusal));
            // An empty SDK text starts with the terminating zero, so the cancelled row checks only
            // the adapter's own refusal line.
            if (*c.sdkError) {
                EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, c.sdkError));
            }
        }
    }
}

// Each request kind has at most one in flight; a second is dropped without an event.
TEST_F(FacebookSocialAdapterTest, ASecondRequestOfAKindIsDroppedWhileTheFirstIsInFlight) {
    Started();
    FacebookSDK::LoginScript silent;
    // With no answer coming, the log-in command stays in flight for the rest of the test, however
    // many frames run.
    silent.isAnswering = false;
    FacebookSDK::ScriptLogin(silent);
    Adapter().PromptForLogin();
    Adapter().PromptForLogin();
    // The publish prompt is dropped as well, since read and publish log-ins share one command;
    // hence zero publish calls below.
    Adapter().PromptForPublishLogin();
    Frames(3);
    EXPECT_EQ(CallCount("LogInWithReadPermissions"), 1);
    EXPECT_EQ(CallCount("LogInWithPublishPermissions"), 0);
    // Three prompts were made, but only the one that was carried out counts.
    EXPECT_EQ(Adapter().loginCommand().executeTime(), 1);
    EXPECT_TRUE(TakeEvents().empty());

    // The pending log-in will never finish, so the player gets signed in another way: a remembered
    // user is set, and the resume picks it up.
    FacebookSDK::SetRememberedUser("10001", {"public_profile"});
    EventSystem::S().Send(EngineEventID::OnApplicationPauseChange, EventParam{Engine::Value(false)});
    ASSERT_TRUE(Adapter().isLoggedIn());
    struct Case {
        const char* label;
        const char* query;
        std::function<void()> request;
    } cases[] = {
        {"friends", "/me/friends?fields=first_name,last_name", [] { Adapter().RefreshFriends(); }},
        {"rank", "/app/scores?fields=score,user.limit(30)", [] { Adapter().RefreshRankScore(30); }},
        {"self score", "/me/scores", [] { Adapter().RefreshSelfScore(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        StandinRecorder::Reset();
        // The last argument holds the answer back, which keeps the first request in flight while
        // the second is made.
        FacebookSDK::ScriptGraph(c.query, TextAnswer(R"({"data":[]})", false));
        c.request();
        c.request();
        Frames(2);
        // The whole list is compared, so a second call of the same query would fail the test just
        // as a wrong query would.
        EXPECT_EQ(GraphCalls(), std::vector<std::string>{std::string(c.query) + ", GET"});
        EXPECT_TRUE(TakeEvents().empty());
    }
}

TEST_F(FacebookSocialAdapterTest, FriendsAreStoredByNameAndTheirListIsThrottled) {
    SignedIn();
    ASSERT_TRUE(Adapter().isFriendsDataNeedRefresh());
    Adapter().RefreshFriends();
    Adapter().RefreshFriends();  // dropped: in flight
    Frames(1);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"2000007(True)"});
    EXPECT_EQ(GraphCalls().size(), 2u) << "the player info and one friend list";
    // The ids are kept beside the names to show that each name was stored under its own user.
    std::vector<std::string> names;
    for (const auto& user : Adapter().allUserInfoList()) names.push_back(user->userID + "=" + user->userName);
    // The list is walked from its last entry: the newest friend is made first.
    EXPECT_EQ(names, (std::vector<std::string>{"10001=AdaByron", "10004=DanaRuiz", "10003=ChenWei", "10002=BenOkoro"}));
    EXPECT_FALSE(Adapter().isFriendsDataNeedRefresh());
    // The second argument is the time the frame takes. After 1199 seconds the list still counts as
    // fresh; the next step makes it 1201, so the limit lies between the two.
    Frames(1, 1199.f);
    EXPECT_FALSE(Adapter().isFriendsDataNeedRefresh());
    Frames(1, 2.f);
    EXPECT_TRUE(Adapter().isFriendsDataNeedRefresh());

    // A failed list reports false and leaves the throttle as it was; a broken one too.
    struct Case {
        const char* label;
        Graph answer;
        const char* logged;
    } failures[] = {
        {"error", ErrorAnswer("(#4) Application request limit reached"), "Application request limit reached"},
        {"not json", TextAnswer("<html>"), "no JSON list"},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.label);
        FacebookSDK::ScriptGraph("/me/friends?fields=first_name,last_name", c.answer);
        Adapter().RefreshFriends();
        Frames(1);
        // An SDK error and an unreadable body look the same to a listener; only the log tells them
        // apart.
        EXPECT_EQ(TakeEvents(), std::vector<std::string>{"2000007(False)"});
        EXPECT_TRUE(Log().Contains(c.logged));
    }
    EXPECT_TRUE(Adapter().isFriendsDataNeedRefresh());
}

// The score board: best first, ranks from 1, entries without an id skipped; the rank
// throttle holds 300 seconds and log-out resets it with the store.
TEST_F(FacebookSocialAdapterTest, TheScoreBoardIsSortedThrottledAndResetByLogOut) {
    SignedIn();
    ASSERT_TRUE(Adapter().isRankDataNeedRefresh());
    // The 9999 entry has an empty id, so it must neither show up nor take rank 1. The last score
    // comes as text and has to be read as the number 800.
    FacebookSDK::ScriptGraph("/app/scores", TextAnswer(R"({"data":[
        {"score":2400,"user":{"id":"10002","name":"Ben Okoro"}},
        {"score":1200,"user":{"id":"10001","name":"Ada Byron"}},
        {"score":9999,"user":{"id":"","name":"Nobody"}},
        {"score":"800","user":{"id":"10003","name":"Chen Wei"}}]})"));
    Adapter().RefreshRankScore(30);
    Frames(1);
    // Signing in has already made a call of its own, so only the latest one is compared; the 30
    // passed in ends up as the limit.
    EXPECT_EQ(GraphCalls().back(), "/app/scores?fields=score,user.limit(30), GET");
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"2000006(True)"});
    EXPECT_EQ(Names(Adapter().allGamerUserInfoList()),
              (std::vector<std::string>{"Ben Okoro:2400#1", "Ada Byron:1200#2", "Chen Wei:800#3"}));
    // The search goes strictly upwards: above 1200 comes the player with 2400, and above 2400
    // there is nobody, which gives null.
    EXPECT_EQ(Adapter().fbUserInfoMgr().GetNextUserInfoBeyondScore(1200)->userID, "10002");
    EXPECT_EQ(Adapter().fbUserInfoMgr().GetNextUserInfoBeyondScore(2400), nullptr);

    EXPECT_FALSE(Adapter().isRankDataNeedRefresh());
    Frames(1, 299.f);
    EXPECT_FALSE(Adapter().isRankDataNeedRefresh());

    // An answer without "data" changes nothing, but for its event.
    FacebookSDK::ScriptGraph("/me/scores", TextAnswer(R"({"error_hint":"none"})"));
    // This request runs between the two time checks on purpose: its answer must not restart the
    // rank throttle.
    Adapter().RefreshSelfScore();
    Frames(1);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"2000005(True)"});
    // 299 and 2 make 301 seconds since the board came. Had the self-score answer recorded a time,
    // only about 2 would have passed and the board would still count as fresh.
    Frames(1, 2.f);
    EXPECT_TRUE(Adapter().isRankDataNeedRefresh()) << "an answer without data records no time";

    Adapter().LogOutSocialPlatform();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"2000004()"});
    // Log-out goes back to Init rather than UnInit, so a new log-in is possible without starting
    // the SDK again.
    EXPECT_EQ(Adapter().socialState(), SocialState::Init);
    EXPECT_TRUE(Adapter().allUserInfoList().empty());
    // Being signed out answers this with false before any elapsed time matters, which is why the
    // player logs in again before the throttles are looked at.
    EXPECT_FALSE(Adapter().isRankDataNeedRefresh()) << "no longer signed in";
    Adapter().LogOutSocialPlatform();
    EXPECT_TRUE(TakeEvents().empty()) << "a second log-out does nothing";

    Adapter().PromptForLogin();
    Frames(2);
    EXPECT_TRUE(Adapter().isRankDataNeedRefresh()) << "the throttles start again at log-out";
    EXPECT_TRUE(Adapter().isFriendsDataNeedRefresh());
}

// PostScore: a lower score is never posted, an equal one is posted again, and without
// publish permission the outcome is false at once.
TEST_F(FacebookSocialAdapterTest, PostScoreKeepsTheBestAndNeedsPublishPermission) {
    // Each row starts from a stored score of 1200. A lower score ends without an event, while a
    // missing permission sends false; in that last row the new best is still kept locally, though
    // nothing is posted.
    struct Case {
        const char* label;
        bool publish;
        int score;
        bool isPosted;
        std::vector<std::string> events;
        int stored;
    } cases[] = {
        {"lower", true, 1000, false, {}, 1200},
        {"equal", true, 1200, true, {"2000008(True)"}, 1200},
        {"higher", true, 3000, true, {"2000008(True)"}, 3000},
        {"no publish permission", false, 3000, false, {"2000008(False)"}, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FacebookSDK::ResetForTest();
        (void)FacebookSocialAdapter::ResetInstance();
        SignedIn(c.publish);
        // The board brings the player's 1200, the score that every row is measured against.
        Adapter().RefreshRankScore(30);
        Frames(1);
        ASSERT_EQ(Adapter().selfUserInfo()->gameSocre, 1200);
        TakeEvents();
        // The calls and events of signing in and loading the board are dropped here, so what
        // follows belongs to PostScore alone.
        StandinRecorder::Reset();
        Adapter().PostScore(c.score);
        Frames(1);
        EXPECT_EQ(GraphCalls().empty(), !c.isPosted);
        if (c.isPosted) {
            EXPECT_EQ(GraphCalls().front(), "/me/scores, POST, score=" + std::to_string(c.score));
        }
        EXPECT_EQ(TakeEvents(), c.events);
        EXPECT_EQ(Adapter().selfUserInfo()->gameSocre, c.stored);
        // The other player holds 2400. A stored 3000 moves 10001 to the front, while 1200 leaves
        // 10002 there.
        EXPECT_EQ(Adapter().allGamerUserInfoList().front()->userID, c.stored > 2400 ? "10001" : "10002")
            << "re-sorted at once";
    }

    // The adapter is still the one from the last row, signed in without publish permission and
    // holding 3000, so an equal score passes the lower-score rule and then reports false.
    FacebookSDK::ScriptGraph("/me/scores", ErrorAnswer("(#200) Requires publish_actions"));
    Adapter().PostScore(3000);  // the record above was posted without publish permission
    Frames(1);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"2000008(False)"});

    FacebookSDK::ResetForTest();
    (void)FacebookSocialAdapter::ResetInstance();
    // A new adapter with publish permission and no board loaded: no 1200 holds back the 10 posted
    // below, so the request goes out and meets the scripted error.
    SignedIn(true);
    FacebookSDK::ScriptGraph("/me/scores", ErrorAnswer("(#200) Requires publish_actions"));
    Adapter().PostScore(10);
    Frames(1);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"2000008(False)"});
    EXPECT_TRUE(Log().Contains("The Post Score Error(#200) Requires publish_actions"));

    Adapter().LogOutSocialPlatform();
    StandinRecorder::Reset();
    Adapter().PostScore(50);
    EXPECT_TRUE(GraphCalls().empty());
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"2000004()"}) << "signed out: not even an event";
}

TEST_F(FacebookSocialAdapterTest, TheProfilePhotoComesWithItsPictureOrFails) {
    SignedIn();
    // A missing picture and an error both send false without a picture; the logged text shows
    // which of the two it was.
    struct Case {
        const char* label;
        Graph answer;
        const char* event;
        const char* logged;
    } cases[] = {
        {"picture", PictureAnswer(PngBytes(50, 50)), "2000009(True, picture)", nullptr},
        {"no picture", TextAnswer("{}"), "2000009(False)", "Retrieve Profile Photo Null"},
        {"error", ErrorAnswer("timeout"), "2000009(False)", "Retrieve Profile Photo Errortimeout"},
    };
    // One sign-in serves all the rows, because each request is answered before the next one
    // starts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FacebookSDK::ScriptGraph("/me/picture", c.answer);
        Adapter().RetrieveProfilePhoto();
        Frames(1);
        EXPECT_EQ(TakeEvents(), std::vector<std::string>{c.event});
        if (c.logged) {
            EXPECT_TRUE(Log().Contains(c.logged));
        }
    }
}

// Shares and requests answer through their callback; before the SDK starts they answer
// false at once and reach nothing.
TEST_F(FacebookSocialAdapterTest, SharesAndRequestsAnswerThroughTheirCallback) {
    using Start = std::function<void(FacebookSocialAdapter::ShareCallback)>;
    // Start hides the different argument lists, so the same steps can run for every way of
    // sharing; only the callback varies.
    struct Kind {
        const char* label;
        const char* call;
        const char* errorLog;
        Start start;
    } kinds[] = {
        {"link", "ShareLink", "Share Context 2 FB Error:",
         [](auto cb) { Adapter().ShareLink("https://game.example", "Title", "Text", "https://game.example/p.png", cb); }},
        {"feed", "FeedShare", "FeedShare Context 2 FB Error:",
         [](auto cb) { Adapter().FeedShare("", "https://game.example", "Name", "Caption", "Text", "", "", cb); }},
        {"request", "AppRequest", "RequestFriends2 FB Error:",
         [](auto cb) { Adapter().RequestFriends("Come play", "Title", "data1", cb); }},
        {"short request", "AppRequest", "RequestFriends2 FB Error:", [](auto cb) { Adapter().RequestFriends("Come play", cb); }},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.label);
        // The SDK's start is reset as well, so that each kind begins with an adapter that is not
        // initialised.
        FacebookAppEvents::ResetForTest();
        FacebookSDK::ResetForTest();
        StandinRecorder::Reset();
        (void)FacebookSocialAdapter::ResetInstance();
        std::vector<bool> answers;
        k.start([&answers](bool ok) { answers.push_back(ok); });
        // A null callback has to be accepted too; it adds nothing to answers, which therefore
        // holds a single false.
        k.start(nullptr);
        EXPECT_EQ(answers, std::vector<bool>{false}) << "not initialised";
        EXPECT_EQ(CallCount(k.call), 0);

        Started();
        k.start([&answers](bool ok) { answers.push_back(ok); });
        // No share answer was scripted for this round, so it shows the default, a success.
        Frames(1);
        FacebookSDK::ShareScript refused;
        refused.error = "dialog closed";
        FacebookSDK::ScriptShare(refused);
        k.start([&answers](bool ok) { answers.push_back(ok); });
        Frames(1);
        // In order: refused before the start, accepted after it, and refused by the scripted
        // error.
        EXPECT_EQ(answers, (std::vector<bool>{false, true, false}));
        // Two calls for four starts: the two made before the SDK was running never reached it.
        EXPECT_EQ(CallCount(k.call), 2);
        EXPECT_TRUE(Log().Contains(std::string(k.errorLog) + "dialog closed"));
    }
    // The recorder was last reset for the short request, so this is its call: the form without
    // title and data passes both on as empty strings.
    EXPECT_EQ(StandinRecorder::CallsOf("facebook", "AppRequest").back().args, "Come play, , ");
}

}  // namespace
}  // namespace Halvern::Testing
