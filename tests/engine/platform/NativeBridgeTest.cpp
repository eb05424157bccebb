/*
 * Drives the bridge against a scripted platform side: a test defines classes and methods by name,
 * calls them through NativeClass and NativeObject, and can read back the recorded calls. Callbacks
 * travel the other way as NativeProxy objects. NativeBridge::Answer only queues an answer, also
 * when called from another thread, and DeliverAnswers later runs the queue on the thread that
 * calls it. This state is static, so the fixture calls Reset before and after each test, and
 * definitions must come before the calls that use them.
 */
#include "engine/platform/NativeBridge.h"

#include "engine/base/Log.h"

#include "engine/platform/NativeClass.h"
#include "engine/platform/NativeObject.h"
#include "engine/platform/NativeProxy.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace NativeBridgeTesting {

using Engine::NativeArgs;
using Engine::NativeBridge;
using Engine::NativeClass;
using Engine::NativeObject;
using Engine::NativeProxy;
using Engine::Value;

constexpr const char* kPermissionPlugin = "com.example.permission.PermissionManager";
constexpr const char* kReferrerHelper = "com.example.referrer.ReferrerHelper";
// The dollar sign is part of the Java binary name of a nested class, here Secure inside Settings.
constexpr const char* kSecureSettings = "android.provider.Settings$Secure";

// A callback interface of the platform implemented on this side: notes every answer and
// the thread it ran on.
class NotingProxy : public NativeProxy {
public:
    explicit NotingProxy(std::string interfaceName, std::vector<std::string> methods) : NativeProxy(std::move(interfaceName)) {
        for (const std::string& method : methods) {
            // The name is captured by value because the parameter list dies with the constructor.
            // The handlers also capture this, so they work only while the proxy stays at its
            // address; the tests keep it in a shared_ptr.
            On(method, [this, method](const NativeArgs& args) {
                std::string note = method;
                for (const Value& arg : args) note += " " + arg.ToString();
                notes.push_back(note);
                threads.push_back(std::this_thread::get_id());
                return Value();
            });
        }
    }
    std::vector<std::string> notes;
    std::vector<std::thread::id> threads;
};

// A fresh platform side per test, the log captured. Frames are not part of this module: the
// world's frame calls DeliverAnswers, which the tests call in its place.
class NativeBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_WasEcho = Engine::LogSink::IsEcho();
        Engine::LogSink::SetEcho(false);
        NativeBridge::Reset();
    }
    void TearDown() override {
        NativeBridge::Reset();
        Engine::LogSink::SetEcho(m_WasEcho);
    }
    static void NextFrame() { NativeBridge::DeliverAnswers(); }
    Engine::LogCapture& Log() { return m_Log; }

    // The activity of the engine's player class, as every platform call reads it.
    std::shared_ptr<NativeObject> Activity() {
        // Looked up anew each time through the static field of the player class. Without
        // DefineCurrentActivity, as after Reset, the result is null. Reading the field is not
        // recorded as a call, so using Activity() does not change the counts in Calls.
        return NativeClass(std::string(NativeBridge::kPlayerClass))
            .GetStatic(NativeBridge::kCurrentActivityField)
            .GetShared<NativeObject>();
    }

private:
    Engine::LogCapture m_Log;
    bool m_WasEcho = true;
};

TEST_F(NativeBridgeTest, DeviceCallsGoOutByNameAndAMissingClassDoesNothing) {
    NativeBridge::DefineCurrentActivity();
    // Gives the id only for two arguments with android_id as the second, so the result also proves
    // that the arguments arrived in order. Anything else gives an empty string.
    NativeBridge::DefineStatic(kSecureSettings, "getString", [](const NativeArgs& args) {
        return Value(args.size() == 2 && args[1].ToString() == "android_id" ? "a1b2c3" : "");
    });
    ASSERT_NE(Activity(), nullptr);
    NativeClass secure(kSecureSettings);
    EXPECT_TRUE(secure.IsFound());
    EXPECT_EQ(secure.CallStatic("getString", Activity(), "android_id").ToString(), "a1b2c3");

    NativeClass absent("com.example.NotOnThisPhone");
    EXPECT_FALSE(absent.IsFound());
    // Calls on an undefined class return null and do not throw, but they are still recorded, with
    // isFound false. That makes three records: getString, start and the attempted construction.
    EXPECT_TRUE(absent.CallStatic("start", 3).IsNull());
    EXPECT_EQ(absent.New(), nullptr);

    const std::vector<NativeBridge::CallRecord> calls = NativeBridge::Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].className, kSecureSettings);
    EXPECT_EQ(calls[0].method, "getString");
    EXPECT_TRUE(calls[0].isStatic);
    EXPECT_TRUE(calls[0].isFound);
    EXPECT_EQ(calls[0].args[0].GetShared<NativeObject>(), Activity()) << "objects cross as their handles";
    EXPECT_FALSE(calls[1].isFound);
    EXPECT_EQ(calls[1].args[0], Value(3));
    EXPECT_EQ(calls[2].method, "<init>");
}

TEST_F(NativeBridgeTest, VibrationReachesTheVibratorServiceOfTheActivity) {
    NativeBridge::DefineCurrentActivity("android.app.Activity");
    NativeBridge::DefineClass("android.os.Vibrator");
    auto vibrator = std::make_shared<NativeObject>("android.os.Vibrator");
    // Hands out one shared object for the name vibrator, so the test can compare pointers to show
    // that the object itself came back and no copy.
    NativeBridge::DefineMethod("android.app.Activity", "getSystemService", [vibrator](NativeObject&, const NativeArgs& args) {
        return args.at(0).ToString() == "vibrator" ? Value(vibrator) : Value();
    });
    NativeBridge::DefineMethod("android.os.Vibrator", "vibrate", [](NativeObject&, const NativeArgs&) { return Value(); });

    auto service = Activity()->Call("getSystemService", "vibrator").GetShared<NativeObject>();
    ASSERT_EQ(service, vibrator);
    // The cast makes the argument an int64_t, the type the check reads back with Get; a bare 40
    // would be an int.
    service->Call("vibrate", static_cast<std::int64_t>(40));
    service->Call("vibrate", std::vector<std::int64_t>{0, 100, 50, 100}, -1);

    const std::vector<NativeBridge::CallRecord> vibrations = NativeBridge::CallsOf("vibrate");
    ASSERT_EQ(vibrations.size(), 2u);
    EXPECT_EQ(vibrations[0].args[0].Get<std::int64_t>(), 40);
    const auto pattern = vibrations[1].args[0].GetShared<std::vector<std::int64_t>>();
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(*pattern, (std::vector<std::int64_t>{0, 100, 50, 100}));
    EXPECT_EQ(vibrations[1].args[1], Value(-1));
}

TEST_F(NativeBridgeTest, TheInstallReferrerAnswersOnALaterFrame) {
    NativeBridge::DefineCurrentActivity();
    NativeBridge::DefineStatic(kReferrerHelper, "initInstallReferer", [](const NativeArgs& args) {
        // The platform keeps the callback and answers once its query is done.
        NativeBridge::Answer(args.at(1).GetShared<NativeProxy>(), "onReceiveRefererResult", {Value(false)});
        return Value();
    });
    auto proxy = std::make_shared<NotingProxy>("com.example.referrer.IReferrerResult",
                                               std::vector<std::string>{"onReceiveRefererResult"});
    // The activity is argument 0 and the proxy argument 1, the position the scripted method reads.
    // That method answers during this very call, yet the proxy must not hear of it before the next
    // frame.
    NativeClass(kReferrerHelper).CallStatic("initInstallReferer", Activity(), proxy);
    EXPECT_TRUE(proxy->notes.empty()) << "the call returns at once";
    EXPECT_EQ(NativeBridge::waitingAnswerCount(), 1);
    NextFrame();
    EXPECT_EQ(proxy->notes, std::vector<std::string>{"onReceiveRefererResult False"});
    // The second frame finds an empty queue: an answer is taken out when delivered.
    NextFrame();
    EXPECT_EQ(proxy->notes.size(), 1u) << "one answer, delivered once";
}

TEST_F(NativeBridgeTest, PermissionResultsFromAPlatformThreadArriveOnTheMainThreadInOrder) {
    NativeBridge::DefineCurrentActivity();
    NativeBridge::DefineClass(kPermissionPlugin);
    // Compares the asked name with the granted field of the object it is called on, so the same
    // method gives true for READ_PHONE_STATE and false for WAKE_LOCK.
    NativeBridge::DefineMethod(kPermissionPlugin, "IsPermissionGranted", [](NativeObject& self, const NativeArgs& args) {
        return Value(self.Get("granted").ToString() == args.at(1).ToString());
    });
    // Held outside the scripted method, which refers to it, so the threads can be joined later.
    // Destroying a std::thread that is still joinable ends the program.
    std::vector<std::thread> platformThreads;
    NativeBridge::DefineMethod(kPermissionPlugin, "RequestPermissionAsync",
                               [&platformThreads](NativeObject&, const NativeArgs& args) {
                                   auto names = args.at(1).GetShared<std::vector<std::string>>();
                                   auto callback = args.at(2).GetShared<NativeProxy>();
                                   // The dialog answers on a thread of its own, one answer per name.
                                   platformThreads.emplace_back([names, callback] {
                                       // names and callback are shared handles captured by value,
                                       // as args may be gone before this thread runs. The three
                                       // answers are queued from one thread, which fixes their
                                       // order.
                                       NativeBridge::Answer(callback, "OnPermissionGranted", {Value(names->at(0))});
                                       NativeBridge::Answer(callback, "OnPermissionDenied", {Value(names->at(1))});
                                       NativeBridge::Answer(callback, "OnPermissionDeniedAndDontAskAgain",
                                                            {Value(names->at(2))});
                                   });
                                   return Value();
                               });
    std::shared_ptr<NativeObject> plugin = NativeClass(kPermissionPlugin).New();
    ASSERT_NE(plugin, nullptr);
    plugin->Set("granted", Value("android.permission.READ_PHONE_STATE"));
    EXPECT_TRUE(plugin->Call("IsPermissionGranted", Activity(), "android.permission.READ_PHONE_STATE").Get<bool>());
    EXPECT_FALSE(plugin->Call("IsPermissionGranted", Activity(), "android.permission.WAKE_LOCK").Get<bool>());

    auto callback = std::make_shared<NotingProxy>(
        "IPermissionRequestResult2",
        std::vector<std::string>{"OnPermissionGranted", "OnPermissionDenied", "OnPermissionDeniedAndDontAskAgain"});
    const std::vector<std::string> names = {"android.permission.READ_PHONE_STATE",
                                            "android.permission.WRITE_EXTERNAL_STORAGE",
                                            "android.permission.ACCESS_COARSE_LOCATION"};
    plugin->Call("RequestPermissionAsync", Activity(), names, callback);
    // Joining first makes sure that all three answers are queued before the frame delivers them;
    // otherwise the frame could find only some. The threads have then finished, and still no
    // handler has run.
    for (std::thread& t : platformThreads) t.join();
    EXPECT_TRUE(callback->notes.empty());
    NextFrame();
    EXPECT_EQ(callback->notes, (std::vector<std::string>{"OnPermissionGranted android.permission.READ_PHONE_STATE",
                                                         "OnPermissionDenied android.permission.WRITE_EXTERNAL_STORAGE",
                                                         "OnPermissionDeniedAndDontAskAgain "
                                                         "android.permission.ACCESS_COARSE_LOCATION"}));
    for (std::thread::id id : callback->threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(NativeBridgeTest, AFailingAnswerIsLoggedAndTheOthersStillRun) {
    // Implements no method, so an answer sent to it is unknown and gives a warning.
    auto failing = std::make_shared<NotingProxy>("IFailing", std::vector<std::string>{});
    auto noting = std::make_shared<NotingProxy>("INoting", std::vector<std::string>{"onDone"});
    struct Thrower : NativeProxy {
        Thrower() : NativeProxy("IThrowing") {
            On("onDone", [](const NativeArgs&) -> Value { throw std::runtime_error("platform gone"); });
        }
    };
    // The two failing answers are queued ahead of the good one, so a delivery that stopped at the
    // first failure would leave noting without its note.
    NativeBridge::Answer(std::make_shared<Thrower>(), "onDone");
    NativeBridge::Answer(failing, "onUnknown");
    NativeBridge::Answer(noting, "onDone", {Value(7)});
    NextFrame();
    EXPECT_EQ(noting->notes, std::vector<std::string>{"onDone 7"});
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kException, "runtime_error: platform gone"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "NativeProxy: IFailing does not implement onUnknown"));
}

TEST_F(NativeBridgeTest, ResetForgetsTheScriptAndDropsWaitingAnswers) {
    NativeBridge::DefineCurrentActivity();
    auto proxy = std::make_shared<NotingProxy>("INoting", std::vector<std::string>{"onDone"});
    // Queued before Reset and never delivered: the frame after it finds nothing to run.
    NativeBridge::Answer(proxy, "onDone");
    NativeBridge::Reset();
    NextFrame();
    EXPECT_TRUE(proxy->notes.empty());
    EXPECT_EQ(Activity(), nullptr);
    EXPECT_TRUE(NativeBridge::Calls().empty());
}

}  // namespace NativeBridgeTesting
