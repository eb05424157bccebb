/*
 * Loads the mail settings once from the asset, or from JSON text in tests, and lays the
 * environment's credentials over them. The static getters go through S(), so the first one called
 * triggers the load. When there is no instance they fall back to fixed values, which for TLS, port
 * and service equal the member defaults.
 */
#include "services/mail/MailConfig.h"

#include "framework/core/Log.h"
#include "framework/data/ConfigAsset.h"

#include <cstdlib>
#include <optional>

namespace Halvern {

std::unique_ptr<MailConfig> MailConfig::s_Instance;
bool MailConfig::s_IsLoaded = false;

namespace {
std::string Environment(const char* name) {
    // getenv gives null for an unset variable, which a std::string cannot be built from; unset and
    // empty therefore look the same to callers.
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}
}  // namespace

MailConfig::MailConfig(const ConfigAsset& asset) {
    asset.Read("m_MailSender", m_MailSender);
    asset.Read("m_MailReceiver", m_MailReceiver);
    asset.Read("m_EnableSSL", m_EnableSSL);
    asset.Read("m_SmtpPort", m_SmtpPort);
    int client = static_cast<int>(m_MailClient);
    // The names stand in the enum's order because the index is cast straight to MailClientType:
    // GMAIL at position 1 is value 1.
    if (asset.ReadChoice("m_MailClient", {"HOTMAIL", "GMAIL", "CUSTOM"}, client)) {
        m_MailClient = static_cast<MailClientType>(client);
    }
    asset.Read("m_CustomSmtp", m_CustomSmtp);
    // Comes after the asset's fields, so a sender from the environment replaces the one just read.
    ReadCredentials();
}

void MailConfig::ReadCredentials() {
    // A password left in the asset by an older build is ignored: only the machine's setting counts.
    m_MailPWD = Environment(kPasswordVariable);
    if (std::string sender = Environment(kSenderVariable); !sender.empty()) m_MailSender = std::move(sender);
}

MailConfig* MailConfig::S() {
    if (!s_IsLoaded) return LoadInstance();
    return s_Instance.get();
}

MailConfig* MailConfig::LoadInstance() {
    // Set before the attempt, so a missing asset is looked for and logged once, not again at every
    // getter.
    s_IsLoaded = true;
    std::optional<ConfigAsset> asset = ConfigAsset::Load(MAIL_CONFIG_PATH);
    if (!asset) {
        Log::e("Not Find Mail Config File.");
        s_Instance.reset();
        return nullptr;
    }
    s_Instance = std::make_unique<MailConfig>(*asset);
    return s_Instance.get();
}

MailConfig* MailConfig::SetForTest(const std::string& jsonText) {
    std::optional<ConfigAsset> asset = ConfigAsset::FromText(jsonText, "MailConfig");
    // Marked as loaded even if the text gives no asset: S() then returns null and does not turn to
    // the built-in file.
    s_IsLoaded = true;
    s_Instance = asset ? std::make_unique<MailConfig>(*asset) : nullptr;
    return s_Instance.get();
}

void MailConfig::ResetForTest() {
    s_Instance.reset();
    s_IsLoaded = false;
}

// --- settings (neutral values without a configuration)

std::string MailConfig::MailSender() { return S() ? S()->m_MailSender : std::string(); }
std::string MailConfig::MailPWD() { return S() ? S()->m_MailPWD : std::string(); }
std::string MailConfig::MailReceiver() { return S() ? S()->m_MailReceiver : std::string(); }
bool MailConfig::EnableSSL() { return S() ? S()->m_EnableSSL : true; }
int MailConfig::SmtpPort() { return S() ? S()->m_SmtpPort : 587; }
MailConfig::MailClientType MailConfig::MailClient() { return S() ? S()->m_MailClient : MailClientType::HOTMAIL; }
std::string MailConfig::CustomSmtp() { return S() ? S()->m_CustomSmtp : std::string(); }

}  // namespace Halvern
