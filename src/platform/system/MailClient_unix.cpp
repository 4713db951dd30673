#include "platform/system/MailClient.h"

#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/Programs.h"
#include "platform/values/Failure.h"

#include <QFileInfo>
#include <QUrl>

namespace duzo {
namespace {

QString MailtoURL(const ClientMail& mail)
{
    return "mailto:" + QUrl::toPercentEncoding(mail.recipients.join(','), "@,") +
           "?subject=" + QUrl::toPercentEncoding(mail.subject) +
           "&body=" + QUrl::toPercentEncoding(mail.body);
}

// xdg-email passes the path on to some mail clients between quotes of its own, where a quote or a comma in
// a client's name would start a further argument. Such a file goes as a copy under its plain name.
QString PathForMailClient(const ClientMail& mail)
{
    const QFileInfo file(mail.attachment);
    if (file.fileName() == mail.attachmentName)
        return file.absoluteFilePath();

    const QString folder = ProgramFolder() + "/Attachments";
    QString copy = folder + '/' + mail.attachmentName;
    EnsureFolder(folder);
    CopyFileSafely(mail.attachment, copy);
    return copy;
}

} // namespace

void OpenInMailClient(const ClientMail& mail)
{
    // As arguments of their own, a subject such as "--help" would be read as a switch.
    QStringList arguments{"--utf8", MailtoURL(mail)};
    if (!mail.attachment.isEmpty())
        arguments << "--attach" << PathForMailClient(mail);
    if (!StartProgram("xdg-email", arguments))
        throw Failure("Your mail client could not be started.");
}

} // namespace duzo
