#include "webservice/modDocuments.h"

#include "core/Connection.h"
#include "core/ProgramFiles.h"
#include "platform/values/Text.h"

#include <QDir>

namespace duzo::webservice {
namespace {

Correspondent ToCorrespondent(const Record& row)
{
    return {row[0].Text(), Trim(row[1].Text())};
}

} // namespace

std::vector<Document> ListDocuments()
{
    std::vector<Document> documents;
    for (const QFileInfo& file : QDir(ReportDocFolder()).entryInfoList(QDir::Files, QDir::Time)) {
        const QDateTime written = file.lastModified();
        documents.push_back({file.fileName(), file.absoluteFilePath(), {written.date(), written.time()}});
    }
    return documents;
}

std::vector<Correspondent> ClientsWithEmail()
{
    return ExecuteSQL("SELECT Display_Name, Email FROM Clients "
                      "WHERE TRIM(Email) <> '' AND Status IN (?, ?) "
                      "ORDER BY Display_Name, Client_ID",
                      ClientStatus::Active, ClientStatus::BillingAddress)
        .Map(ToCorrespondent);
}

Correspondent OwnBusiness()
{
    const auto row = ExecuteSQL("SELECT Company_Name, Email FROM infPersonalDetails").First();
    return row ? ToCorrespondent(*row) : Correspondent();
}

QString DefaultEmailMessage()
{
    return GetFieldValue("infOptions.Default_Email_Message").Text();
}

} // namespace duzo::webservice
