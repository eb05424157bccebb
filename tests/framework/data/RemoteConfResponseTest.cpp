/*
 * Feeds JSON answers to the response parser and checks three outcomes: a value, a readable answer
 * without one, and text that cannot be read. Each row gets its own log capture, so the error count
 * belongs to that row alone.
 */
#include "framework/data/RemoteConfResponse.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace Halvern {
namespace {

TEST(RemoteConfResponseTest, AnswersReadByTheirKeys) {
    struct Case {
        const char* name;
        const char* json;
        bool isRead;
        bool hasValue;
        const char* v;
    };
    // HasValue() needs both success and a non-empty v: "12" with success false has none, and
    // neither has "" with success true. Unknown keys are ignored, but a known key of the wrong
    // type makes the whole answer unreadable.
    const Case cases[] = {
        {"found", R"({"success": true, "msg": "ok", "data": {"app": "a", "k": "level", "ns": "game", "v": "12"}})", true,
         true, "12"},
        {"found empty", R"({"success": true, "data": {"k": "level", "v": ""}})", true, false, ""},
        {"not found", R"({"success": false, "msg": "no such key", "data": null})", true, false, ""},
        {"value but no success", R"({"success": false, "data": {"v": "12"}})", true, false, "12"},
        {"extra keys", R"({"success": true, "data": {"v": "x", "ttl": 5}, "code": 0})", true, true, "x"},
        {"wrong type", R"({"success": "true", "data": {"v": "x"}})", false, false, ""},
        {"data not an object", R"({"success": true, "data": "x"})", false, false, ""},
        {"not json", "<html>502</html>", false, false, ""},
        {"array", "[1]", false, false, ""},
    };
    const bool wasEcho = Engine::LogSink::IsEcho();
    Engine::LogSink::SetEcho(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture log;
        std::optional<RemoteConfResponse> response = RemoteConfResponse::FromJson(c.json);
        ASSERT_EQ(response.has_value(), c.isRead);
        // An answer that says success false was still read, so it logs no error.
        EXPECT_EQ(log.Count(Engine::LogKind::kError), c.isRead ? 0 : 1);
        if (!response) continue;
        EXPECT_EQ(response->HasValue(), c.hasValue);
        // The text is kept even when HasValue() is false, as in the row with "12" and no success.
        EXPECT_EQ(response->data.v, c.v);
    }
    Engine::LogSink::SetEcho(wasEcho);
}

}  // namespace
}  // namespace Halvern
