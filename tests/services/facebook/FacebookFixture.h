#pragma once

#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/SDKEventID.h"
#include "framework/res/ResFactory.h"
#include "services/facebook/FBPhotoRes.h"
#include "services/facebook/FacebookSocialAdapter.h"
#include "services/standins/FacebookAppEvents.h"
#include "services/standins/FacebookSDK.h"
#include "services/standins/StandinRecorder.h"
#include "tests/services/sdk/ServicesFixture.h"

#include <map>
#include <string>
#include <vector>

namespace Halvern::Testing {

// A 1 x 1 picture's bytes as the Graph API hands them: a PNG header with its size.
inline std::vector<std::uint8_t> PngBytes(std::uint32_t width, std::uint32_t height) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    // The explicit length keeps the zero bytes, which a plain C string would cut at the first one.
    // The whole result is 35 bytes for every size: 8 + 8 + 8 + 11.
    png += std::string("\0\0\0\x0dIHDR", 8);
    for (const std::uint32_t side : {width, height}) {
        // High byte first: a side of 300 becomes 00 00 01 2C.
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((side >> shift) & 0xFF);
    }
    png += std::string("\x08\x06\0\0\0pixels", 11);
    return {png.begin(), png.end()};
}

// Scripted Graph answers.
inline FacebookSDK::GraphAnswer TextAnswer(std::string text, bool isAnswering = true) {
    FacebookSDK::GraphAnswer answer;
    answer.text = std::move(text);
    answer.isAnswering = isAnswering;
    return answer;
}
inline FacebookSDK::GraphAnswer ErrorAnswer(std::string error) {
    FacebookSDK::GraphAnswer answer;
    answer.error = std::move(error);
    return answer;
}
inline FacebookSDK::GraphAnswer PictureAnswer(std::vector<std::uint8_t> picture) {
    FacebookSDK::GraphAnswer answer;
    answer.picture = std::move(picture);
    return answer;
}

// The services world with a fresh social layer over the Facebook stand-in, and a note of
// every Facebook outcome event sent ("2000003(True)").
class FacebookFixture : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        FacebookSDK::ResetForTest();
        ResFactory::UnRegisterResCreate(std::string(FBPhotoRes::PREFIX_KEY));
        (void)FacebookSocialAdapter::ResetInstance();
        for (int id = 2000002; id <= 2000009; ++id) EventSystem::S().Register(id, m_Listener);
    }
    void TearDown() override {
        // The listener captures this fixture, so it must leave the same eight ids it was
        // registered for before the fixture is destroyed.
        for (int id = 2000002; id <= 2000009; ++id) EventSystem::S().UnRegister(id, m_Listener);
        ResFactory::UnRegisterResCreate(std::string(FBPhotoRes::PREFIX_KEY));
        FacebookSDK::ResetForTest();
        ServicesFixture::TearDown();
    }

    static FacebookSocialAdapter& Adapter() { return FacebookSocialAdapter::S(); }
    // Started, its SDK initialised (a frame for the answer).
    FacebookSocialAdapter& Started() {
        Adapter().Init();
        Frames(1);
        return Adapter();
    }
    // Signed in with read or publish permission, the player info answered.
    FacebookSocialAdapter& SignedIn(bool publish = false) {
        Started();
        if (publish) {
            Adapter().PromptForPublishLogin();
        } else {
            Adapter().PromptForLogin();
        }
        Frames(2);
        // Events of the sign-in itself are dropped, so a test sees only those that come
        // afterwards.
        m_Events.clear();
        return Adapter();
    }
    // The Graph calls recorded so far, as "query, METHOD[, form]".
    static std::vector<std::string> GraphCalls() {
        std::vector<std::string> calls;
        for (const StandinRecorder::Call& call : StandinRecorder::CallsOf("facebook", "API")) calls.push_back(call.args);
        return calls;
    }
    static int CallCount(const char* method) { return static_cast<int>(StandinRecorder::CallsOf("facebook", method).size()); }
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> events = std::move(m_Events);
        // A moved-from vector has no promised content, so it is emptied before new events are
        // added.
        m_Events.clear();
        return events;
    }

    std::vector<std::string> m_Events;
    OnEvent m_Listener = OnEvent::FromLambda(this, [this](int key, const EventParam& args) {
        std::string text = std::to_string(key) + "(";
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (i) text += ", ";
            // A shared value is noted only by the word "picture"; arguments are parted by a comma,
            // as in "(True, picture)".
            text += args[i].Kind() == Engine::ValueKind::kShared ? std::string("picture") : args[i].ToString();
        }
        m_Events.push_back(text + ")");
    });
};

}  // namespace Halvern::Testing
