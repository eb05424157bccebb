#include "services/mail/MailMgr.h"

#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "framework/core/ThreadMgr.h"
#include "services/mail/MailConfig.h"
#include "tests/services/LoopbackListener.h"
#include "tests/support/EngineTest.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

namespace Halvern::Testing {
namespace {

constexpr const char* kSender = "feedback@studio.test";
constexpr const char* kPassword = "Pa55-w0rd-never-logged";
constexpr const char* kReceiver = "inbox@studio.test";

// A throwaway self-signed certificate for 127.0.0.1, made for the test run.
struct TestCertificate {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    TestCertificate() {
        // The struct owns the key and the certificate until its destructor. A server only borrows
        // them by pointer, so the certificate must be declared before the server that uses it.
        key = EVP_EC_gen("P-256");
        cert = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from one minute ago, which allows for a small clock difference, until one hour
        // from now.
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        // This points into the certificate and is not freed here; setting it as the issuer below
        // copies it, and equal subject and issuer make the certificate self-signed.
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        // The certificate is passed as both issuer and subject, so the extensions are built for a
        // self-signed one.
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        // The client connects by address, so the address must stand in the alternative name.
        // CA:TRUE lets the same certificate serve as the authority in a client's CA file.
        for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                         std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            X509_add_ext(cert, ext, -1);
            // X509_add_ext stores a copy, so the extension made here still has to be freed.
            X509_EXTENSION_free(ext);
        }
        // Signing comes last because the signature covers the fields and extensions set above; a
        // later change would make it invalid.
        X509_sign(cert, key, EVP_sha256());
    }
    ~TestCertificate() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    void WritePem(const std::string& path) const {
        FILE* file = std::fopen(path.c_str(), "wb");
        PEM_write_X509(file, cert);
        std::fclose(file);
    }
};

// A scripted SMTP server on 127.0.0.1 for one session, on its own thread; every wait is
// bounded. It records the commands, the credentials and the message it was given.
class SmtpServer {
public:
    // What the server is to do. The defaults give a plain-text server that greets at once and
    // accepts the recipient.
    struct Script {
        const TestCertificate* tls = nullptr;  // offers STARTTLS with this certificate
        bool refuseRecipient = false;
        int greetingDelayMs = 0;
        int acceptWaitMs = 5000;  // how long to wait for the client to come
    };
    // The thread starts in the constructor's body, when every member is already initialised; Serve
    // uses members declared after m_Thread as well.
    explicit SmtpServer(Script script) : m_Script(script) { m_Thread = std::thread(&SmtpServer::Serve, this); }
    ~SmtpServer() { Join(); }
    // May be called more than once: a test joins to read the results, and the destructor then
    // finds nothing left to join.
    void Join() {
        if (m_Thread.joinable()) m_Thread.join();
    }
    [[nodiscard]] int port() const { return m_Listen.port(); }

    // --- what the session carried (read after Join)
    bool isConnected = false;
    bool isTls = false;
    bool isTlsRefused = false;  // the client broke off the TLS handshake
    std::vector<std::string> commands;
    std::string credentials;  // the decoded AUTH PLAIN answer, "\0user\0password"
    std::string message;

private:
    void Serve() {
        pollfd p{m_Listen.socket(), POLLIN, 0};
        // If no client comes in time the thread ends with isConnected still false, so a later Join
        // cannot hang on accept.
        if (poll(&p, 1, m_Script.acceptWaitMs) <= 0) return;
        m_Client = accept(m_Listen.socket(), nullptr, nullptr);
        isConnected = true;
        if (m_Script.greetingDelayMs) std::this_thread::sleep_for(std::chrono::milliseconds(m_Script.greetingDelayMs));
        Write("220 localhost ESMTP ready\r\n");
        // The limit on turns ends a session in which the client keeps sending commands without
        // QUIT.
        for (int turn = 0; turn < 40; ++turn) {
            std::string line;
            if (!ReadLine(line)) break;
            // Only the verb is kept, so the recorded list never holds the credentials that may
            // follow AUTH on the same line.
            commands.push_back(line.substr(0, line.find(' ')));
            const std::string verb = commands.back();
            if (verb == "EHLO") {
                // STARTTLS is offered only while the session is still plain; the EHLO repeated
                // after the upgrade gets a list without it.
                Write(std::string("250-localhost\r\n") + (m_Script.tls && !isTls ? "250-STARTTLS\r\n" : "") +
                      "250 AUTH PLAIN\r\n");
            } else if (verb == "STARTTLS") {
                Write("220 go ahead\r\n");
                // After a failed handshake there is no usable channel left, so the session ends
                // without waiting for more commands.
                if (!StartTls()) break;
            } else if (verb == "AUTH") {
                // "AUTH PLAIN " is 11 characters long, so the rest of the line is the encoded
                // answer. A client may also send the command alone; it then gets an empty 334
                // challenge and answers on the next line.
                std::string answer = line.size() > 11 ? line.substr(11) : std::string();
                if (answer.empty()) {
                    Write("334 \r\n");
                    if (!ReadLine(answer)) break;
                }
                credentials = Decode(answer);
                Write("235 accepted\r\n");
            } else if (verb == "MAIL") {
                Write("250 ok\r\n");
            } else if (verb == "RCPT") {
                // Refusing at RCPT comes after the log-in, so this script tests a failed send
                // rather than a failed authentication.
                Write(m_Script.refuseRecipient ? "550 no such mailbox\r\n" : "250 ok\r\n");
            } else if (verb == "DATA") {
                Write("354 go on\r\n");
                // ReadLine strips the line ends, so the message is put together again with a bare
                // newline after each line, up to the single dot that ends it.
                std::string data;
                while (ReadLine(data) && data != ".") message += data + "\n";
                Write("250 queued\r\n");
            } else if (verb == "QUIT") {
                Write("221 bye\r\n");
                break;
            } else {
                Write("500 unknown\r\n");
            }
        }
        // The TLS session goes before its context, and the socket is closed last: SSL_set_fd
        // leaves closing it to the caller.
        if (m_Ssl) {
            SSL_shutdown(m_Ssl);
            SSL_free(m_Ssl);
        }
        if (m_Ctx) SSL_CTX_free(m_Ctx);
        ::close(m_Client);
    }
    bool StartTls() {
        m_Ctx = SSL_CTX_new(TLS_server_method());
        // OpenSSL takes its own references to the certificate and the key, so freeing the context
        // does not take them from the TestCertificate.
        SSL_CTX_use_certificate(m_Ctx, m_Script.tls->cert);
        SSL_CTX_use_PrivateKey(m_Ctx, m_Script.tls->key);
        m_Ssl = SSL_new(m_Ctx);
        SSL_set_fd(m_Ssl, m_Client);
        // The handshake finishes only after the client has checked the certificate, so a client
        // that rejects it makes this fail.
        if (SSL_accept(m_Ssl) != 1) {
            isTlsRefused = true;
            // Empties this thread's OpenSSL error queue, so that the expected failure is not
            // mistaken for one of a later call.
            ERR_clear_error();
            return false;
        }
        isTls = true;
        // Bytes that arrived before the handshake were plain text; dropping them means the next
        // command can only come from the encrypted stream.
        m_Pending.clear();
        return true;
    }
    static std::string Decode(const std::string& base64) {
        std::string out(base64.size(), '\0');
        const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                      reinterpret_cast<const unsigned char*>(base64.data()), static_cast<int>(base64.size()));
        // A negative count means the text was not valid Base64, which leaves the credentials
        // empty.
        out.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
        while (!base64.empty() && base64.back() == '=' && !out.empty() && out.back() == '\0') {
            out.pop_back();
            break;
        }
        return out;
    }
    // Uses TLS as soon as the session exists, and plain text before. The result is not looked at:
    // a client that has gone shows up in the next ReadLine.
    void Write(const std::string& text) {
        if (m_Ssl) {
            SSL_write(m_Ssl, text.data(), static_cast<int>(text.size()));
        } else {
            (void)send(m_Client, text.data(), text.size(), MSG_NOSIGNAL);
        }
    }
    // Returns one line without its CRLF and keeps the rest for the next call, because one read may
    // bring several lines or only part of one. False means that the client closed, failed or
    // stayed silent for five seconds.
    bool ReadLine(std::string& line) {
        for (;;) {
            const std::size_t end = m_Pending.find("\r\n");
            if (end != std::string::npos) {
                line = m_Pending.substr(0, end);
                m_Pending.erase(0, end + 2);
                return true;
            }
            char chunk[2048];
            int n = 0;
            // OpenSSL may already hold decrypted bytes that poll cannot see on the socket; waiting
            // there would run into the timeout with data at hand.
            if (m_Ssl && SSL_pending(m_Ssl) > 0) {
                n = SSL_read(m_Ssl, chunk, sizeof chunk);
            } else {
                pollfd p{m_Client, POLLIN, 0};
                if (poll(&p, 1, 5000) <= 0) return false;
                n = m_Ssl ? SSL_read(m_Ssl, chunk, sizeof chunk) : static_cast<int>(recv(m_Client, chunk, sizeof chunk, 0));
            }
            if (n <= 0) return false;
            m_Pending.append(chunk, static_cast<std::size_t>(n));
        }
    }

    Script m_Script;
    LoopbackListener m_Listen;
    int m_Client = -1;
    std::thread m_Thread;
    SSL_CTX* m_Ctx = nullptr;
    SSL* m_Ssl = nullptr;
    // Received bytes that ReadLine has not handed out yet.
    std::string m_Pending;
};

// Gives each test its own ThreadMgr and MailMgr, and counts the sent mails through the callback.
class MailMgrTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Threads left by an earlier test are stopped before their manager is replaced.
        if (ThreadMgr::HasInstance()) ThreadMgr::S().Shutdown();
        ThreadMgr::ResetInstance().Init();
        setenv(MailConfig::kPasswordVariable, kPassword, 1);
        // A sender set on the machine that runs the tests would otherwise take the place of the
        // one in the JSON settings.
        unsetenv(MailConfig::kSenderVariable);
        m_Mailer = &MailMgr::ResetInstance();
        m_Mailer->sentCallback = [this] { ++m_Sent; };
    }
    void TearDown() override {
        // Waits first: a send still running needs the thread manager and the settings that are
        // taken down next.
        m_Mailer->WaitForSends();
        MailConfig::ResetForTest();
        unsetenv(MailConfig::kPasswordVariable);
        ThreadMgr::S().Shutdown();
        EngineTest::TearDown();
    }
    static void Configure(int port, bool ssl) {
        // The values are pasted into the JSON without escaping, so the sender and receiver
        // constants must not contain quotes or backslashes. CUSTOM makes the client use the given
        // host, here the local server.
        MailConfig::SetForTest(std::string(R"({"m_MailSender": ")") + kSender + R"(", "m_MailReceiver": ")" + kReceiver +
                               R"(", "m_EnableSSL": )" + (ssl ? "true" : "false") + R"(, "m_SmtpPort": )" +
                               std::to_string(port) + R"(, "m_MailClient": "CUSTOM", "m_CustomSmtp": "127.0.0.1"})");
    }
    // Sends one mail and runs frames until its completion is handled (at most 10 s).
    void SendAndWait(const std::string& attachment = {}) {
        m_Mailer->SendFeedbackMail("Ann", "ann@player.test", "The third level is too hard.", attachment);
        // Waiting for the send is not enough, since its outcome is logged only while frames run.
        // An outcome line left from an earlier send would end the second wait at once, so a test
        // that sends repeatedly clears the log first.
        m_Mailer->WaitForSends();
        ASSERT_TRUE(RunUntil([&] {
            return Log().Contains("Mail sent!") || Log().Contains("Mail Error: ") || Log().Contains("cancelled");
        }, 60));
    }
    void ExpectNoCredentialLogged() {
        EXPECT_FALSE(Log().Contains(kPassword));
        EXPECT_FALSE(Log().Contains("UGE1NS13MHJk"));  // nor its Base64 form
    }

    MailMgr* m_Mailer = nullptr;
    int m_Sent = 0;
};

TEST_F(MailMgrTest, SendsOverPlainSmtpWithTheAccountAndTheAttachment) {
    SmtpServer server({});
    Configure(server.port(), false);
    const std::string attachment = DataFolder() + "/log.txt";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the mail is built.
    std::ofstream(attachment) << "frame 12: boom";
    SendAndWait(attachment);
    server.Join();
    EXPECT_TRUE(Log().Contains("Mail sent!"));
    EXPECT_EQ(m_Sent, 1);
    // The zero bytes need an explicit length; a string built from the bare literal would end
    // before them.
    EXPECT_EQ(server.credentials, std::string("\0", 1) + kSender + std::string("\0", 1) + kPassword);
    EXPECT_NE(server.message.find("Subject: Feedback from Fenmark"), std::string::npos);
    EXPECT_NE(server.message.find("From: \"Feedback from Fenmark\" <feedback@studio.test>"), std::string::npos);
    EXPECT_NE(server.message.find("To: <inbox@studio.test>"), std::string::npos);
    EXPECT_NE(server.message.find("Name: Ann"), std::string::npos);
    EXPECT_NE(server.message.find("Email: ann@player.test"), std::string::npos);
    EXPECT_NE(server.message.find("The third level is too hard."), std::string::npos);
    EXPECT_NE(server.message.find("ZnJhbWUgMTI6IGJvb20="), std::string::npos);  // the attachment, Base64
    ExpectNoCredentialLogged();
}

TEST_F(MailMgrTest, UpgradesToTlsBeforeLoggingIn) {
    TestCertificate certificate;
    const std::string ca = DataFolder() + "/ca.pem";
    certificate.WritePem(ca);
    // Without this file the client has no reason to accept a self-signed certificate; the next
    // test shows the refusal.
    m_Mailer->SetTrustedCaFile(ca);
    SmtpServer server({.tls = &certificate});
    Configure(server.port(), true);
    SendAndWait();
    server.Join();
    EXPECT_TRUE(Log().Contains("Mail sent!"));
    EXPECT_TRUE(server.isTls);
    // AUTH may appear only after the second EHLO. STARTTLS discards what the client learnt before
    // it, so the client has to ask again over the encrypted channel.
    const std::vector<std::string> expected = {"EHLO", "STARTTLS", "EHLO", "AUTH", "MAIL", "RCPT", "DATA", "QUIT"};
    EXPECT_EQ(server.commands, expected);
    EXPECT_EQ(m_Sent, 1);
    ExpectNoCredentialLogged();
}

// The account's password never goes to a server that cannot prove who it is, or that will not
// encrypt, and a failed send is an error, not a success.
TEST_F(MailMgrTest, NeverLogsInToAnUncheckedServer) {
    TestCertificate certificate;
    // The first two rows require encryption and must fail before the log-in. The last one runs
    // without it, so there the credentials are sent and the recipient is what fails.
    struct Case {
        const char* name;
        const TestCertificate* tls;
        bool refuseRecipient;
        bool ssl;
    } cases[] = {
        {"self-signed certificate, not trusted", &certificate, false, true},
        {"no STARTTLS offered", nullptr, false, true},
        {"recipient refused", nullptr, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log().Clear();
        SmtpServer server({.tls = c.tls, .refuseRecipient = c.refuseRecipient});
        Configure(server.port(), c.ssl);
        SendAndWait();
        server.Join();
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Mail Error: "));
        EXPECT_FALSE(Log().Contains("Mail sent!"));
        // The row without encryption does log in, so an empty credentials field can be demanded
        // only of the other two.
        if (c.ssl) {
            EXPECT_TRUE(server.credentials.empty());
            EXPECT_FALSE(server.isTls);
        }
        if (c.tls) {
            EXPECT_TRUE(Log().Contains("certificate"));
        }
        ExpectNoCredentialLogged();
    }
    // Counted over all the rows: none of the failures may reach the callback.
    EXPECT_EQ(m_Sent, 0);
}

TEST_F(MailMgrTest, WithoutTheCredentialsNothingIsSent) {
    // Each row lacks one needed setting. A password of blanks counts as missing, and one written
    // in the asset does not fill the gap either.
    struct Case {
        const char* name;
        const char* password;  // nullptr: the variable is not set
        const char* config;
    } cases[] = {
        {"no password setting", nullptr, R"({"m_MailSender": "a@b.test", "m_MailReceiver": "c@d.test"})"},
        {"blank password", "  ", R"({"m_MailSender": "a@b.test", "m_MailReceiver": "c@d.test"})"},
        {"a password in the asset is not used", nullptr,
         R"({"m_MailSender": "a@b.test", "m_MailPWD": "old-built-in", "m_MailReceiver": "c@d.test"})"},
        {"no receiver", kPassword, R"({"m_MailSender": "a@b.test"})"},
        {"no sender", kPassword, R"({"m_MailReceiver": "c@d.test"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log().Clear();
        if (c.password) {
            setenv(MailConfig::kPasswordVariable, c.password, 1);
        } else {
            unsetenv(MailConfig::kPasswordVariable);
        }
        MailConfig::SetForTest(c.config);
        m_Mailer->SendFeedbackMail("Ann", "ann@player.test", "hi", "");
        m_Mailer->WaitForSends();
        // The frames give a wrongly started send the chance to report; without them the checks for
        // absent lines would prove little.
        StepFrames(3);
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "MailConfig info missing."));
        EXPECT_FALSE(Log().Contains("Mail sent!"));
        EXPECT_FALSE(Log().Contains("Mail Error"));
        EXPECT_FALSE(Log().Contains("old-built-in"));
    }
    EXPECT_EQ(m_Sent, 0);
}

TEST_F(MailMgrTest, TheAccountMayComeFromTheMachinesSettings) {
    // The JSON written by Configure still names kSender, so finding this address in the
    // credentials shows that the variable wins over it.
    setenv(MailConfig::kSenderVariable, "ops@studio.test", 1);
    SmtpServer server({});
    Configure(server.port(), false);
    SendAndWait();
    server.Join();
    // The length 17 is one zero byte, the 15 characters of the address and another zero byte.
    EXPECT_EQ(server.credentials, std::string("\0ops@studio.test\0", 17) + kPassword);
    unsetenv(MailConfig::kSenderVariable);
}

TEST_F(MailMgrTest, ACancelledSendIsReportedAsCancelled) {
    // The late greeting keeps the session from getting anywhere before CancelSends. If the client
    // gives up before it connects, the shorter accept wait lets the server's thread end after half
    // a second.
    SmtpServer server({.greetingDelayMs = 300, .acceptWaitMs = 500});
    Configure(server.port(), false);
    m_Mailer->SendFeedbackMail("Ann", "ann@player.test", "hi", "");
    m_Mailer->CancelSends();
    m_Mailer->WaitForSends();
    ASSERT_TRUE(RunUntil([&] { return Log().Contains("Mail sending was cancelled"); }, 60));
    EXPECT_EQ(m_Sent, 0);
}

TEST_F(MailMgrTest, ReadsTheBuiltInAssetAndTheServiceHosts) {
    const std::string resources = DataFolder() + "/Resources";
    std::filesystem::create_directories(resources + "/Config");
    // The provider is shared by the whole program, so the old one is kept and put back at the end.
    const auto saved = Engine::Resources::GetProvider();
    Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(resources));
    Engine::Resources::ClearCache();
    MailConfig::ResetForTest();
    // The Config folder exists but is still empty: a missing file gives null and an error in the
    // log.
    EXPECT_EQ(MailConfig::S(), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Not Find Mail Config File."));

    struct Case {
        const char* client;
        const char* host;
    } cases[] = {{"HOTMAIL", MailMgr::kHotmailHost}, {"GMAIL", MailMgr::kGmailHost}, {"CUSTOM", "mail.studio.test"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client);
        // The text leaves out the SSL switch and the port, so the checks below see their defaults,
        // true and 587.
        std::ofstream(resources + "/Config/MailConfig.txt", std::ios::trunc)
            << R"({"m_MailSender": "a@b.test", "m_MailReceiver": "c@d.test", "m_MailClient": ")" << c.client
            << R"(", "m_CustomSmtp": "mail.studio.test"})";
        // Both the loaded resource and the parsed settings are kept between reads, so both are
        // dropped; otherwise this row would still see the previous client.
        Engine::Resources::ClearCache();
        MailConfig::ResetForTest();
        ASSERT_NE(MailConfig::S(), nullptr);
        EXPECT_TRUE(MailConfig::EnableSSL());
        EXPECT_EQ(MailConfig::SmtpPort(), 587);
        EXPECT_EQ(MailConfig::MailPWD(), kPassword);  // from the machine's setting
        const std::optional<MailMgr::SmtpClient> client = m_Mailer->GetSmtpClient();
        ASSERT_TRUE(client);
        EXPECT_EQ(client->host, c.host);
    }
    Engine::Resources::SetProvider(saved);
    Engine::Resources::ClearCache();
}

TEST_F(MailMgrTest, BlankInputIsInvalid) {
    // Blank covers the empty text as well as spaces, tabs and line breaks; a single other
    // character, even between blanks, makes the input valid.
    for (const char* text : {"", "   ", "\t\n"}) EXPECT_TRUE(MailMgr::IsInputInvalid(text));
    EXPECT_FALSE(MailMgr::IsInputInvalid(" a "));
}

}  // namespace
}  // namespace Halvern::Testing
