#include "webservice/ServerSettings.h"

#include "platform/system/FileRights.h"
#include "platform/system/Folders.h"
#include "platform/system/IniFile.h"
#include "platform/system/Settings.h"

#include <QFileInfo>

namespace duzo::webservice {
namespace {

QString ReadServerSetting(const QString& key)
{
    const QString path = ServerSettingsFile();
    // A file that cannot be read must not stop start-up and every menu command.
    if (!QFileInfo(path).isFile() || !QFileInfo(path).isReadable())
        return {};
    // An editor leaves the file open to everybody. One that others may write could send the password to
    // a server of theirs.
    if (OthersHaveRights(path))
        KeepToOwner(path);
    return IniFile(path).Read("XRV4NET", key);
}

} // namespace

QString ServerSettingsFile()
{
    return FindFileIgnoringCase(ProgramFolder(), "kj.ini");
}

ServerAccount ReadServerAccount()
{
    return {ReadServerSetting("SERVER_URL"), ReadServerSetting("USER_NAME"), ReadServerSetting("PASSWORD")};
}

SmtpAccount ReadMailServerAccount()
{
    return {GetSetting("Email", "SMTP Server"), GetSetting("Email", "SMTP UserName"),
            ReadServerSetting("SMTP_PASSWORD")};
}

QString ErrorReportAddress()
{
    return GetSetting("Email", "Error Report Address");
}

} // namespace duzo::webservice
