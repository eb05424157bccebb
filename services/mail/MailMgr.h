#pragma once

#include "framework/core/TSingleton.h"
#include "services/mail/MailConfig.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Halvern {

// Sends a player's feedback as an e-mail over SMTP (libcurl) from the configured sender
// account to the configured receiver. The send runs on a worker thread; its end is handled
// on the main thread. The server's certificate is always checked. Nothing in the game sends
// yet. Call from the main thread.
class MailMgr : public TSingleton<MailMgr> {
public:
    static constexpr const char* kHotmailHost = "smtp-mail.outlook.com";
    static constexpr const char* kGmailHost = "smtp.gmail.com";
    static constexpr const char* kProductName = "Fenmark";

    // The SMTP server a mail goes to.
    struct SmtpClient {
        std::string host;
    };
    // How a send ended.
    enum class SendOutcome { kSent, kCancelled, kFailed };

    ~MailMgr() override;

    // --- checks
    [[nodiscard]] static bool IsInputInvalid(const std::string& text);
    // Sender, password and receiver all set; otherwise logs "MailConfig info missing.".
    [[nodiscard]] bool IsMailConfValid() const;

    // --- sending
    void SendFeedbackMail(const std::string& name, const std::string& addr, const std::string& content,
                          const std::string& attachmentPath);
    // The server for the configured service; nothing for a service outside the three.
    [[nodiscard]] std::optional<SmtpClient> GetSmtpClient() const;
    // Asks the sends in flight to stop; they end as cancelled.
    void CancelSends() { m_IsCancelling = true; }
    // Waits for the sends in flight to finish their network part (tests, shut-down); their
    // completion still runs on the main thread.
    void WaitForSends();
    // An extra certificate authority file to trust (a private mail server; tests). Empty: the system's.
    void SetTrustedCaFile(std::string path) { m_TrustedCaFile = std::move(path); }

    std::function<void()> sentCallback;  // after a successful send

private:
    friend class TSingleton<MailMgr>;
    MailMgr() = default;

    void OnMailSendComplete(SendOutcome outcome, const std::string& error);

    std::mutex m_WorkerLock;
    std::vector<std::thread> m_Workers;    // sends in flight (or finished, not yet joined)
    std::atomic<bool> m_IsCancelling{false};
    std::string m_TrustedCaFile;
};

}  // namespace Halvern
