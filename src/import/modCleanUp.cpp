#include "import/modCleanUp.h"

#include "core/Connection.h"
#include "core/Statuses.h"
#include "platform/values/Text.h"

namespace duzo::importing {
namespace {

/// In the order of ClientDetail.
constexpr std::array kDetailColumns{"First_Name", "Surname",   "Display_Name", "Street_Number", "Street",
                                    "Suburb",     "Post_Code", "Map",          "Phone_1",       "Phone_2",
                                    "Email",      "Fax",       "Status"};

} // namespace

bool HasClients()
{
    return !ExecuteSQL("SELECT 1 FROM Clients LIMIT 1").empty();
}

std::vector<ClientDetails> ListClientDetails()
{
    return ExecuteSQL("SELECT * FROM Clients ORDER BY Surname, First_Name, Client_ID")
        .Map([](const Record& row) {
            ClientDetails details{row["Client_ID"].As<ClientID>()};
            for (const char* column : kDetailColumns)
                details.texts.append(row[column].Text());
            return details;
        });
}

void SaveClientDetail(ClientID client, ClientDetail detail, const QString& text)
{
    const std::string column = kDetailColumns.at(static_cast<std::size_t>(detail));
    RequireChange(ExecuteSQL("UPDATE Clients SET " + column + " = ? WHERE Client_ID = ?", text, client));
}

std::vector<ClientSchedule> ListClientSchedules()
{
    const RecordSet rows = ExecuteSQL(
        "SELECT Client_Service_ID, Clients.Status, First_Name, Surname, Street_Number, Street, Suburb, "
        "Post_Code, Next_Visit, Frequency FROM Clients JOIN Client_Services USING (Client_ID) "
        "WHERE Clients.Status = ? "
        "ORDER BY First_Name, Surname, Street_Number, Street, Suburb, Post_Code, Client_Service_ID",
        ClientStatus::Active);
    return rows.Map([](const Record& row) {
        return ClientSchedule{
            .service = row["Client_Service_ID"].As<ClientServiceID>(),
            .name = Trim(row["First_Name"].Text() + " " + row["Surname"].Text()),
            .address = Trim(row["Street_Number"].Text() + " " + row["Street"].Text() + ", " +
                            row["Suburb"].Text() + " " + row["Post_Code"].Text()),
            .status = row["Status"].Text(),
            .nextVisit = row["Next_Visit"].Moment(),
            .frequency = row["Frequency"].As<std::optional<qint64>>(),
        };
    });
}

void SaveNextVisit(ClientServiceID service, const DateTime& nextVisit)
{
    RequireChange(ExecuteSQL("UPDATE Client_Services SET Next_Visit = ? WHERE Client_Service_ID = ?",
                             nextVisit, service));
}

void SaveFrequency(ClientServiceID service, qint64 days)
{
    RequireChange(
        ExecuteSQL("UPDATE Client_Services SET Frequency = ? WHERE Client_Service_ID = ?", days, service));
}

} // namespace duzo::importing
