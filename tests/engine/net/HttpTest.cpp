/*
 * Checks that escaping turns arbitrary text into exactly one URL path segment.
 */
#include "engine/net/Http.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(HttpTest, PathSegmentsKeepOutsideTextInsideTheirSegment) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // Segments that are just "." or ".." have their dots escaped, since a URL parser would resolve
    // them. In "key/../admin" the dots may stay, because the escaped slashes already keep the text
    // in one segment.
    const Case cases[] = {
        {"app", "app"},
        {"com.fenmark.game", "com.fenmark.game"},
        {"A-Z_a~z.0-9", "A-Z_a~z.0-9"},
        {"", ""},
        {"a b", "a%20b"},
        {"key/../admin", "key%2F..%2Fadmin"},
        {"k?x=1&y#z", "k%3Fx%3D1%26y%23z"},
        {"100%", "100%25"},
        {"..", "%2E%2E"},
        {".", "%2E"},
        {"\r\n", "%0D%0A"},
        {"\xE9\x87\x91", "%E9%87%91"},  // UTF-8 bytes one by one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Http::EscapePathSegment(c.text), c.escaped);
    }
}

}  // namespace
}  // namespace Engine
