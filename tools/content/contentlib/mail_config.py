"""The feedback mailer's asset (Resources/Config/MailConfig): sender, receiver and server.

The sender account's password is never part of the package: the mailer reads it from the
player's machine (the FENMARK_MAIL_PASSWORD environment variable). Without it the mailer logs
its missing-configuration error and sends nothing.
"""


def mail_config():
    return {
        "m_MailSender": "feedback@fenmark.example",
        "m_MailReceiver": "support@fenmark.example",
        "m_EnableSSL": True,
        "m_SmtpPort": 587,
        "m_MailClient": "HOTMAIL",
        "m_CustomSmtp": "",
    }
