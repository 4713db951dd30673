#include "webservice/modEmail.h"

#include "core/Options.h"
#include "platform/system/Clock.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/MailClient.h"
#include "platform/system/Paths.h"
#include "platform/values/Failure.h"
#include "platform/values/Text.h"
#include "webservice/ServerSettings.h"
#include "webservice/modDocuments.h"
#include "webservice/modServer.h"

#include <QFileInfo>

namespace duzo::webservice {
namespace {

QStringList RecipientsOf(const Email& email)
{
    QStringList recipients = ParseAddresses(email.address);
    if (recipients.isEmpty())
        throw Failure("The email has no address to go to.");
    return recipients;
}

QString AttachmentName(const Email& email)
{
    return LegalFileName(PlainFileName(GetFileNameFromPath(email.attachment)));
}

FormFields WebMailFields(const Email& email)
{
    const Correspondent sender = OwnBusiness();
    const QByteArray attachment = email.attachment.isEmpty() ? QByteArray() : ReadFile(email.attachment);
    return {{"FSECode", HasFSECode() ? gFSECode : QString()},
            {"FromAddress", IsEmailAddress(sender.address) ? sender.address : QString()},
            {"FromName", OneLine(sender.name)},
            {"ToAddress", RecipientsOf(email).join(',')},
            {"ToName", OneLine(email.name)},
            {"BCCAddress", ParseAddresses(gCCEmailAddress).join(',')},
            {"Subject", OneLine(email.subject)},
            {"Message", email.message},
            {"FileName", AttachmentName(email)},
            {"FileContent", Base64Encode(attachment)}};
}

void SendByMailServer(const Email& email)
{
    const QStringList recipients = RecipientsOf(email);
    // Many servers take mail only from the account that logs in.
    const QString sender = IsEmailAddress(gSMTPUserName) ? gSMTPUserName : recipients.first();
    const DateTime now = Now();
    SendBySmtp({gSMTPServer, gSMTPUserName, gSMTPPassword}, sender, recipients,
               InternetMessage(email, sender, {now.day, now.time}), TimeLimits());
}

std::optional<SmtpAccount> MailServerOfTheGroup()
{
    const auto reply = CallWebMethod("KestrosDuzo", "Get_Mail_Server", {}, Patience::Brief);
    if (!reply || reply->Field("SMTP_Server").isEmpty())
        return std::nullopt;
    return {{reply->Field("SMTP_Server"), reply->Field("SMTP_UserName"), reply->Field("SMTP_Password")}};
}

} // namespace

void SendByWebMail(const Email& email)
{
    if (!IsServerAvailable())
        throw Failure(kNoConnectionMessage);

    const auto reply = CallWebMethod("KestrosDuzo", "Send_Email", WebMailFields(email));
    if (!reply)
        throw Failure("The server did not confirm that your email was sent.\n" + LastServerError());
    if (!SameText(reply->Field("result"), "success")) {
        throw Failure("Your email failed to send.  The server returned the following result : " +
                      JoinNonEmpty({reply->Field("result"), reply->Field("error_message")}, " - "));
    }
}

void HandToMailClient(const Email& email)
{
    // The file is looked for first, so that a message without it goes nowhere.
    if (!email.attachment.isEmpty() && !QFileInfo(email.attachment).isFile())
        throw Failure("The file " + ShownPath(email.attachment) + " was not found.");
    OpenInMailClient({.recipients = RecipientsOf(email),
                      .subject = OneLine(email.subject),
                      .body = WithCrLf(email.message),
                      .attachment = email.attachment,
                      .attachmentName = email.attachment.isEmpty() ? QString() : AttachmentName(email)});
}

ErrorReportRoute EmailErrorReport(const QString& report)
{
    const Email email{.address = ErrorReportAddress(),
                      .subject = JoinNonEmpty(
                          {"Kestro's Duzo error report", HasFSECode() ? gFSECode : QString()}, " from "),
                      .message = report};
    if (gSMTPServer.isEmpty() || email.address.isEmpty()) {
        HandToMailClient(email);
        return ErrorReportRoute::MailClient;
    }
    SendByMailServer(email);
    return ErrorReportRoute::MailServer;
}

void LoadMailServerDetails()
{
    const SmtpAccount account = MailServerOfTheGroup().value_or(ReadMailServerAccount());
    gSMTPServer = account.server;
    gSMTPUserName = account.userName;
    gSMTPPassword = account.password;
}

} // namespace duzo::webservice
