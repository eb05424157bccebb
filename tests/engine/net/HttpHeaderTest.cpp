#include "engine/net/HttpHeader.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Headers often carry text from a configuration or a server: a line break in them must never
// reach the wire, where it would start a header of its own.
TEST(HttpHeaderTest, OnlyHeadersThatCannotSplitTheRequestAreSent) {
    struct Case {
        HttpHeader header;
        bool isSendable;
    };
    const Case cases[] = {
        {{"X-Token", "abc"}, true},
        {{"X-Empty", ""}, true},
        {{"X-Spaced", "a value: with colon"}, true},
        {{"", "abc"}, false},
        {{"X:Token", "abc"}, false},
        {{"X-Token", "abc\r\nX-Admin: 1"}, false},
        {{"X-Token", "abc\nX-Admin: 1"}, false},
        {{"X-Token", "abc\rX-Admin: 1"}, false},
        {{"X-Token\r\nX-Admin", "1"}, false},
        {{"X-Token", std::string("ab\0c", 4)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header.name + " = " + c.header.value);
        EXPECT_EQ(c.header.IsSendable(), c.isSendable);
    }
}

TEST(HttpHeaderTest, RefusedHeadersAreDroppedWithAWarningThatHidesTheirValue) {
    LogCapture log;
    const HttpHeaders headers = {{"X-A", "1"}, {"X-Bad\nName", "secret-one"}, {"X-B", "secret-two\r\n"}, {"X-C", "3"}};
    const HttpHeaders sent = HttpHeader::Sendable(headers, "http://conf.example/v1");
    EXPECT_EQ(sent, (HttpHeaders{{"X-A", "1"}, {"X-C", "3"}}));
    EXPECT_EQ(log.Count(LogKind::kWarning), 2);
    EXPECT_TRUE(log.Contains(LogKind::kWarning, "\"X-Bad?Name\" refused"));
    EXPECT_TRUE(log.Contains(LogKind::kWarning, "\"X-B\" refused"));
    EXPECT_TRUE(log.Contains(LogKind::kWarning, "http://conf.example/v1"));
    EXPECT_FALSE(log.Contains("secret"));
}

}  // namespace
}  // namespace Engine
