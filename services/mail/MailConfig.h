#pragma once

#include <memory>
#include <string>

namespace Halvern {

class ConfigAsset;

// Where the feedback mailer sends from and to: the built-in asset
// "Resources/Config/MailConfig" (sender, receiver, TLS, port, service). The sender account's
// password never ships in the package: it is the environment variable FENMARK_MAIL_PASSWORD
// of the player's machine (FENMARK_MAIL_SENDER, when set, replaces the asset's sender). Loaded
// once on first use; a missing asset logs "Not Find Mail Config File." and gives null.
class MailConfig {
public:
    static constexpr const char* MAIL_CONFIG_PATH = "Resources/Config/MailConfig";
    static constexpr const char* kPasswordVariable = "FENMARK_MAIL_PASSWORD";
    static constexpr const char* kSenderVariable = "FENMARK_MAIL_SENDER";

    enum class MailClientType { HOTMAIL = 0, GMAIL = 1, CUSTOM = 2 };

    // --- instance
    [[nodiscard]] static MailConfig* S();
    static MailConfig* LoadInstance();
    // A configuration from JSON text becomes the instance (tests); the credentials are read
    // from the environment as for the asset.
    static MailConfig* SetForTest(const std::string& jsonText);
    static void ResetForTest();

    MailConfig() = default;
    explicit MailConfig(const ConfigAsset& asset);

    // --- settings
    [[nodiscard]] static std::string MailSender();
    [[nodiscard]] static std::string MailPWD();
    [[nodiscard]] static std::string MailReceiver();
    [[nodiscard]] static bool EnableSSL();
    [[nodiscard]] static int SmtpPort();
    [[nodiscard]] static MailClientType MailClient();
    [[nodiscard]] static std::string CustomSmtp();

private:
    void ReadCredentials();

    static std::unique_ptr<MailConfig> s_Instance;
    static bool s_IsLoaded;  // the asset was looked for (found or not)

    std::string m_MailSender;        // also the SMTP user name
    std::string m_MailPWD;           // from the environment only; never logged
    std::string m_MailReceiver;
    bool m_EnableSSL = true;
    int m_SmtpPort = 587;
    MailClientType m_MailClient = MailClientType::HOTMAIL;
    std::string m_CustomSmtp;        // the host for CUSTOM
};

}  // namespace Halvern
