/*
 * Checks the byte layouts of three nested layers against hand-written bytes: a message with a
 * five-byte header, the package that puts a type and a length before it, and the websocket frame
 * that carries the package. The layers are tested apart, mostly as tables of cases that compare
 * whole buffers, so a failure points to one layer. Refusals are checked as well: the codecs return
 * an empty optional, and the frame parser also fills an error text, which tells a broken frame
 * from an unfinished one.
 */
#include "services/net/MessageProtocol.h"
#include "services/net/PackageProtocol.h"
#include "services/net/WebsocketFrame.h"

#include <gtest/gtest.h>

namespace Halvern::Testing {
namespace {

// The header is the message id, a byte with the type in its high nibble and the flag in its low
// one, the main id, then the sub id in two bytes. Type 2 with flag 5 gives 0x25, and a notify
// differs just in its type 3, giving 0x35. A flag of 0x13 is cut to 3, so the byte becomes 0x23
// and the type stays intact.
TEST(MessageProtocolTest, EncodesRequestsAndNotifiesByteForByte) {
    struct Case {
        const char* name;
        bool notify;
        unsigned mid, flag, mainid, subid;
        Bytes data;
        Bytes message;
    } cases[] = {
        {"request", false, 1, 5, 0x12, 0x3456, {0xAA, 0xBB}, {0x01, 0x25, 0x12, 0x34, 0x56, 0xAA, 0xBB}},
        {"notify", true, 1, 5, 0x12, 0x3456, {0xAA, 0xBB}, {0x01, 0x35, 0x12, 0x34, 0x56, 0xAA, 0xBB}},
        {"no data, highest ids", false, 253, 15, 0xFF, 0xFFFF, {}, {0xFD, 0x2F, 0xFF, 0xFF, 0xFF}},
        {"flag above a nibble keeps its low nibble", false, 7, 0x13, 0, 1, {}, {0x07, 0x23, 0x00, 0x00, 0x01}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Bytes> message = c.notify ? MessageProtocol::encodeNotify(c.mid, c.flag, c.mainid, c.subid, c.data)
                                                      : MessageProtocol::encode(c.mid, c.flag, c.mainid, c.subid, c.data);
        ASSERT_TRUE(message);
        EXPECT_EQ(*message, c.message);
    }
}

// Message id and main id have one byte each, so 256 is refused rather than wrapped to 0, while 255
// still fits.
TEST(MessageProtocolTest, RefusesIdsThatOverflowAByte) {
    EXPECT_FALSE(MessageProtocol::encode(256, 0, 1, 1, {}));
    EXPECT_FALSE(MessageProtocol::encodeNotify(1, 0, 256, 1, {}));
    EXPECT_TRUE(MessageProtocol::encode(255, 0, 255, 0x1FFFF, {}));  // sub id: its low 16 bits
}

// The route joins a letter for the type, the flag in decimal, two hex digits of main id and four
// of sub id. For 0x3F, 0xAB, 0x000C that is N, 15, AB, 000C. The flag has no fixed width, so a
// route is eight or nine characters long here.
TEST(MessageProtocolTest, DecodesTheHeaderAndTheRoute) {
    struct Case {
        Bytes bytes;
        int type;
        const char* route;
        unsigned mid, flag, mainid, subid;
        Bytes data;
    } cases[] = {
        {{0x01, 0x25, 0x12, 0x34, 0x56}, 2, "C5123456", 1, 5, 18, 13398, {}},
        {{0x09, 0x3F, 0xAB, 0x00, 0x0C, 0x41, 0x42}, 3, "N15AB000C", 9, 15, 0xAB, 12, {0x41, 0x42}},
        {{0xFD, 0x00, 0x00, 0x00, 0x00}, 0, "F0000000", 253, 0, 0, 0, {}},
        {{0x02, 0x41, 0x01, 0xFF, 0xFE}, 4, "P101FFFE", 2, 1, 1, 0xFFFE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        const std::optional<Message> m = MessageProtocol::decode(c.bytes);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->type, c.type);
        EXPECT_EQ(m->route, c.route);
        EXPECT_EQ(m->mid, c.mid);
        EXPECT_EQ(m->flag, c.flag);
        EXPECT_EQ(m->mainid, c.mainid);
        EXPECT_EQ(m->subid, c.subid);
        EXPECT_EQ(m->data, c.data);
    }
}

TEST(MessageProtocolTest, LeavesBrokenMessagesUndecoded) {
    // In order: an empty buffer, a header one byte short of five, and two full headers whose
    // types, 5 and 15, lie above the highest type decoded in the test before, 4.
    const Bytes broken[] = {{}, {0x01, 0x25, 0x12, 0x34}, {0x01, 0x55, 0x12, 0x34, 0x56}, {0x01, 0xF0, 0, 0, 0}};
    for (const Bytes& bytes : broken) {
        SCOPED_TRACE(bytes.size());
        EXPECT_FALSE(MessageProtocol::decode(bytes));
    }
}

TEST(MessageProtocolTest, ByteRoutinesAreBigEndianAndGrowTheBuffer) {
    // The second argument is the offset to write at. Writing four bytes at offset 1 of an empty
    // buffer grows it to five and leaves a zero in the skipped byte 0.
    Bytes bytes;
    MessageProtocol::writeInt(0x01020304u, 1, bytes);
    MessageProtocol::writeShort(0xA0B0, 5, bytes);
    MessageProtocol::writeBytes({0x7F}, 7, bytes);
    EXPECT_EQ(bytes, (Bytes{0x00, 0x01, 0x02, 0x03, 0x04, 0xA0, 0xB0, 0x7F}));
    EXPECT_EQ(MessageProtocol::readShort(5, bytes), 0xA0B0);
    EXPECT_EQ(MessageProtocol::readShort(7, bytes), 0);  // one byte short
    // The last two bytes are one UTF-8 character, so the length counts bytes and not characters.
    EXPECT_EQ(MessageProtocol::byteLength("h\xC3\xA9"), 3);
}

// A package starts with its type, then the body length in three bytes, highest first. The large
// body is 0x010203 = 66051 bytes long so that the three length bytes all differ and a swapped
// order would show.
TEST(PackageProtocolTest, FramesBodiesWithATypeAndA24BitLength) {
    const Bytes message{0x01, 0x25, 0x12, 0x34, 0x56, 0xAA, 0xBB};
    EXPECT_EQ(PackageProtocol::encode(PackageType::PKG_DATA, message),
              (Bytes{0x00, 0x00, 0x00, 0x07, 0x01, 0x25, 0x12, 0x34, 0x56, 0xAA, 0xBB}));
    EXPECT_EQ(PackageProtocol::encode(PackageType::PKG_HEARTBEAT), (Bytes{0x03, 0x00, 0x00, 0x00}));
    const Bytes large = PackageProtocol::encode(PackageType::PKG_KICK, Bytes(0x010203, 0x5A));
    EXPECT_EQ(Bytes(large.begin(), large.begin() + 4), (Bytes{0x05, 0x01, 0x02, 0x03}));
    EXPECT_EQ(large.size(), 4u + 0x010203u);
}

TEST(PackageProtocolTest, DecodesTheTypeAndEverythingAfterTheHeader) {
    // The length bytes are not read: one package per frame.
    const std::optional<Package> p = PackageProtocol::decode({0x00, 0x00, 0x00, 0x09, 0x01, 0x25});
    ASSERT_TRUE(p);
    // The header claims nine bytes but two follow, and both body and length report those two.
    EXPECT_EQ(p->type, 0);
    EXPECT_EQ(p->body, (Bytes{0x01, 0x25}));
    EXPECT_EQ(p->length, 2);
    const std::optional<Package> heartbeat = PackageProtocol::decode({0x03, 0x00, 0x00, 0x00});
    ASSERT_TRUE(heartbeat);
    EXPECT_EQ(heartbeat->type, 3);
    EXPECT_TRUE(heartbeat->body.empty());
    EXPECT_FALSE(PackageProtocol::decode({0x03, 0x00, 0x00}));
}

// Sizes sit on both sides of each switch: up to 125 the second byte is the length itself, 126
// announces two length bytes and 127 announces eight. The first byte, 0x82, is the final-fragment
// bit plus the binary opcode.
TEST(WebsocketFrameTest, EncodesLengthsInTheirThreeWidths) {
    struct Case {
        std::size_t size;
        Bytes header;
    } cases[] = {
        {0, {0x82, 0x00}},
        {125, {0x82, 125}},
        {126, {0x82, 126, 0x00, 126}},
        {65535, {0x82, 126, 0xFF, 0xFF}},
        {65536, {0x82, 127, 0, 0, 0, 0, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const Bytes frame = WebsocketFrame::Encode(WebsocketFrame::kBinary, Bytes(c.size, 0x11), std::nullopt);
        EXPECT_EQ(Bytes(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(c.header.size())), c.header);
        EXPECT_EQ(frame.size(), c.header.size() + c.size);
    }
}

TEST(WebsocketFrameTest, MasksAndReadsBackInPieces) {
    const Bytes payload{'H', 'e', 'l', 'l', 'o'};
    // The mask bytes repeat every four payload bytes: 'H' is 0x48 ^ 0x37 = 0x7F, and the fifth
    // letter, 'o', meets 0x37 again, giving 0x58.
    const Bytes frame = WebsocketFrame::Encode(WebsocketFrame::kText, payload, 0x37FA213Du);
    // The example of the websocket standard: a masked "Hello".
    EXPECT_EQ(frame, (Bytes{0x81, 0x85, 0x37, 0xFA, 0x21, 0x3D, 0x7F, 0x9F, 0x4D, 0x51, 0x58}));
    Bytes buffer;
    std::string error;
    // Stops one byte before the end. Parse must leave an unfinished frame in the buffer, since the
    // later bytes are appended to what is already there.
    for (std::size_t i = 0; i + 1 < frame.size(); ++i) {
        buffer.push_back(frame[i]);
        EXPECT_FALSE(WebsocketFrame::Parse(buffer, error)) << i;
    }
    buffer.push_back(frame.back());
    buffer.push_back(0x89);  // the start of the next frame stays
    const std::optional<WebsocketFrame> read = WebsocketFrame::Parse(buffer, error);
    ASSERT_TRUE(read);
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(read->opcode, WebsocketFrame::kText);
    EXPECT_EQ(read->payload, payload);
    EXPECT_EQ(buffer, Bytes{0x89});
}

// 0xC2 sets a bit beside the final-fragment bit, 0x89 is a ping whose length exceeds the 125
// allowed for control frames, 0x08 is a close without the final bit, and the last length is
// 0x10000000, or 256 MiB. The ping and the large frame come without their payload, so they must be
// refused from the header alone instead of being waited for.
TEST(WebsocketFrameTest, RefusesFramesThatBreakTheRules) {
    struct Case {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"reserved bit", {0xC2, 0x00}},
        {"long ping", {0x89, 126, 0x00, 126}},
        {"fragmented close", {0x08, 0x00}},
        {"larger than allowed", {0x82, 127, 0, 0, 0, 0, 0x10, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes buffer = c.bytes;
        std::string error;
        EXPECT_FALSE(WebsocketFrame::Parse(buffer, error));
        EXPECT_FALSE(error.empty());
    }
}

// The expected value comes from outside the code, which matters because the server in
// WebsocketMgrTest answers its handshake with this same function.
TEST(WebsocketFrameTest, AcceptKeyOfTheStandardsExample) {
    EXPECT_EQ(WebsocketFrame::AcceptKey("dGhlIHNhbXBsZSBub25jZQ=="), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
}

}  // namespace
}  // namespace Halvern::Testing
