/*
 * Turns a feedback text into an SMTP mail and sends it with libcurl away from the main thread.
 * SendFeedbackMail checks the configuration, copies everything into an SmtpJob and starts a
 * worker. The worker runs the blocking session in Send and relays the outcome to
 * OnMailSendComplete on the main thread. The workers share one cancel flag, which libcurl polls
 * through OnProgress, and their threads are kept until WaitForSends joins them.
 */
#include "services/mail/MailMgr.h"

#include "engine/net/CurlHttpClient.h"
#include "framework/core/Log.h"
#include "services/sdk/MainThreadRelay.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace Halvern {

namespace {

// Everything one send needs, copied so the worker shares nothing with the main thread.
struct SmtpJob {
    std::string url;
    bool useTls = true;
    std::string user;
    std::string password;
    std::string from;
    std::string to;
    std::string subject;
    std::string body;
    std::string attachmentPath;
    std::string caFile;
};

std::string Trim(const std::string& text) {
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), isSpace);
    auto end = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
    // For blank text begin reaches the end and end falls back to the start, so the comparison
    // fails and the result is empty. For "  a " the range is index 2 up to 3, giving "a".
    return begin < end ? std::string(begin, end) : std::string();
}

// Header values come from the configuration: a line break in one could add headers.
std::string OneLine(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

int OnProgress(void* cancelling, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero return makes libcurl stop the transfer with CURLE_ABORTED_BY_CALLBACK, which Send
    // reports as kCancelled.
    return static_cast<std::atomic<bool>*>(cancelling)->load() ? 1 : 0;
}

// Runs on the worker: the whole SMTP session. The error text never carries the password.
std::pair<MailMgr::SendOutcome, std::string> Send(const SmtpJob& job, std::atomic<bool>& cancelling) {
    Engine::InitCurlOnce();
    CURL* curl = curl_easy_init();
    if (!curl) return {MailMgr::SendOutcome::kFailed, "cannot start the mail client"};
    char errorText[CURL_ERROR_SIZE] = {0};
    // curl_slist_append copies the string, so the temporary may go at the end of the line.
    curl_slist* recipients = curl_slist_append(nullptr, ("<" + job.to + ">").c_str());
    curl_slist* headers = nullptr;
    // The subject doubles as the sender's display name in the mail.
    headers = curl_slist_append(headers, ("From: \"" + job.subject + "\" <" + job.from + ">").c_str());
    headers = curl_slist_append(headers, ("To: <" + job.to + ">").c_str());
    headers = curl_slist_append(headers, ("Subject: " + job.subject).c_str());
    curl_mime* mime = curl_mime_init(curl);
    curl_mimepart* text = curl_mime_addpart(mime);
    // The body is copied up to its first zero byte.
    curl_mime_data(text, job.body.c_str(), CURL_ZERO_TERMINATED);
    curl_mime_type(text, "text/plain; charset=utf-8");
    if (!job.attachmentPath.empty()) {
        curl_mimepart* file = curl_mime_addpart(mime);
        // libcurl reads the file during the transfer, so it must stay in place until the send has
        // ended.
        curl_mime_filedata(file, job.attachmentPath.c_str());
        // Base64 turns any binary content into short text lines that a mail server accepts.
        curl_mime_encoder(file, "base64");
    }

    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    // With a plain smtp address, as on port 587, CURLUSESSL_ALL makes the session fail if the
    // server cannot upgrade to TLS, so the password is not sent in the clear.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(job.useTls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!job.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, job.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_USERNAME, job.user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, job.password.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, ("<" + job.from + ">").c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
    // The buffer has to outlive the handle's use of it; it lies on this stack frame and the handle
    // is cleaned up before the return.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // Keeps libcurl from using signals for its timeouts, which does not work with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    // Limits the whole transfer to 120 seconds, attachment included, and so also how long
    // WaitForSends can be held up by it.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 120L);
    // libcurl calls the progress function only when this is 0; without it CancelSends would have
    // no effect.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &cancelling);

    const CURLcode code = curl_easy_perform(curl);
    std::string error;
    if (code != CURLE_OK) {
        error = curl_easy_strerror(code);
        if (errorText[0] != '\0') error += std::string(": ") + errorText;
    }
    // Setting the lists and the mime as options does not hand them over, so they are freed here,
    // once the transfer no longer reads them.
    curl_mime_free(mime);
    curl_slist_free_all(headers);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);

    // Tested ahead of the other codes so that a wanted stop is not logged as an error.
    if (code == CURLE_ABORTED_BY_CALLBACK) return {MailMgr::SendOutcome::kCancelled, {}};
    if (code != CURLE_OK) {
        // Servers may echo what they were sent: the password is cut out of anything logged.
        if (!job.password.empty()) {
            for (std::size_t at; (at = error.find(job.password)) != std::string::npos;) {
                error.replace(at, job.password.size(), "***");
            }
        }
        return {MailMgr::SendOutcome::kFailed, error};
    }
    return {MailMgr::SendOutcome::kSent, {}};
}

}  // namespace

// The workers use m_IsCancelling through this, and destroying a std::thread that is still joinable
// ends the program, so they are joined first.
MailMgr::~MailMgr() { WaitForSends(); }

bool MailMgr::IsInputInvalid(const std::string& text) { return Trim(text).empty(); }

bool MailMgr::IsMailConfValid() const {
    if (IsInputInvalid(MailConfig::MailSender()) || IsInputInvalid(MailConfig::MailPWD()) ||
        IsInputInvalid(MailConfig::MailReceiver())) {
        Log::e("MailConfig info missing.");
        return false;
    }
    return true;
}

std::optional<MailMgr::SmtpClient> MailMgr::GetSmtpClient() const {
    switch (MailConfig::MailClient()) {
        case MailConfig::MailClientType::HOTMAIL: return SmtpClient{kHotmailHost};
        case MailConfig::MailClientType::GMAIL: return SmtpClient{kGmailHost};
        case MailConfig::MailClientType::CUSTOM: return SmtpClient{MailConfig::CustomSmtp()};
    }
    // Reached only if the setting holds a number outside the enum's three values.
    return std::nullopt;
}

void MailMgr::SendFeedbackMail(const std::string& name, const std::string& addr, const std::string& content,
                               const std::string& attachmentPath) {
    if (!IsMailConfValid()) return;
    const std::optional<SmtpClient> client = GetSmtpClient();
    // The two fixed hosts are never blank, so a blank one comes from CUSTOM without a host in the
    // configuration.
    if (!client || IsInputInvalid(client->host)) {
        Log::e("Mail Error: no SMTP server for the configured mail service");
        return;
    }
    SmtpJob job;
    const int port = MailConfig::SmtpPort();
    job.useTls = MailConfig::EnableSSL();
    // Port 465 speaks TLS from the first byte; the others upgrade with STARTTLS.
    job.url = std::string(job.useTls && port == 465 ? "smtps://" : "smtp://") + OneLine(client->host) + ":" +
              std::to_string(port);
    job.user = MailConfig::MailSender();
    job.password = MailConfig::MailPWD();
    job.from = OneLine(job.user);
    job.to = OneLine(MailConfig::MailReceiver());
    job.subject = std::string("Feedback from ") + kProductName;
    // The player's name and address go only into the body; sender, receiver and subject come from
    // the configuration and a constant.
    job.body = "Name: " + name + "\nEmail: " + addr + "\n\nFeedback\n\n" + content;
    job.attachmentPath = attachmentPath;
    job.caFile = m_TrustedCaFile;

    m_IsCancelling = false;
    std::lock_guard<std::mutex> lock(m_WorkerLock);
    m_Workers.emplace_back([this, job = std::move(job)] {
        auto [outcome, error] = Send(job, m_IsCancelling);
        // Captures the result and not this, since the relayed call may run after the worker has
        // been joined.
        RelayToMainThread("MailMgr", [outcome = outcome, error = std::move(error)] {
            MailMgr::S().OnMailSendComplete(outcome, error);
        });
    });
}

void MailMgr::WaitForSends() {
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(m_WorkerLock);
        // Only the swap is done under the lock; the joins below can last as long as a send and run
        // without it.
        workers.swap(m_Workers);
    }
    for (std::thread& worker : workers) {
        if (worker.joinable()) worker.join();
    }
}

void MailMgr::OnMailSendComplete(SendOutcome outcome, const std::string& error) {
    switch (outcome) {
        case SendOutcome::kCancelled: Log::i("Mail sending was cancelled"); return;
        case SendOutcome::kFailed: Log::e("Mail Error: {0}", error); return;
        case SendOutcome::kSent:
            Log::i("Mail sent!");
            // Runs for a sent mail only; after a failed or cancelled one, or a send refused by the
            // checks, the caller hears nothing but the log.
            if (sentCallback) sentCallback();
            return;
    }
}

}  // namespace Halvern
