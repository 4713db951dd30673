#include "standin/UsualReplies.h"

#include <QHash>
#include <QStringList>

namespace duzo::standin {
namespace {

// Rows written as a table, with the names of the fields first.
Reply Table(const QStringList& names, const QList<QStringList>& table)
{
    QList<Record> rows;
    for (const QStringList& values : table) {
        Record& row = rows.emplace_back();
        for (qsizetype column = 0; column < names.size(); ++column)
            row.append({names[column], values[column]});
    }
    return Reply::Rows(rows).Deflated();
}

Reply ServicesOfAllDivisions()
{
    return Table({"Service_Group_ID", "Service_Group_Name", "Name", "Code"},
                 {{"1", "Mowing", "Lawn mowing", "MOW"},
                  {"1", "Mowing", "Hedge trimming", "HDG"},
                  {"1", "Mowing", "Rubbish removal", "RUB"},
                  {"2", "Cleaning", "House cleaning", "HSE"},
                  {"2", "Cleaning", "Window cleaning", "WIN"}});
}

Reply ServicesOfTheFranchisee()
{
    return Table({"Service_ID", "Name", "Code", "Regular"}, {{"101", "Lawn mowing", "MOW", "true"},
                                                             {"102", "Hedge trimming", "HDG", "true"},
                                                             {"103", "Rubbish removal", "RUB", "false"}});
}

Reply PersonalData()
{
    return Reply::Rows({{{"Company_Name", "Hillside Mowing"},
                         {"ACN", "000 000 019"},
                         {"ABN", "12 000 000 019"},
                         {"short_name", "HILL1"},
                         {"First_Name", "Sam"},
                         {"Surname", "Carter"},
                         {"Unit_Number", "3"},
                         {"Street_Number", "12"},
                         {"Street_Name", "Ridge Road"},
                         {"Suburb_Name", "Hillside"},
                         {"Code", "3037"},
                         {"home_Phone", "03 5550 0100"},
                         {"work_Phone", "0491 570 006"},
                         {"Email", "sam@example.com"},
                         {"Service_Group_ID", "1"}}});
}

Reply Clients()
{
    return Table({"First_Name", "Surname", "Street_Number", "Street_Name", "Suburb_Name", "Post_Code",
                  "home_Phone", "Email", "Lead_Date", "Current_Service_ID", "Price", "Regular"},
                 {{"Mei", "Ng", "4", "Wattle Street", "Hillside", "3037", "03 5550 0111", "mei@example.com",
                   "2025-03-03T00:00:00", "101", "55.00", "true"},
                  {"Pat", "O'Brien", "27", "Gum Avenue", "Sydenham", "3037", "03 5550 0122", "",
                   "2025-03-05T00:00:00", "102", "82.50", "true"},
                  {"Zoë", "Adams", "9", "Creek Lane", "Keilor", "3036", "03 5550 0133", "zoe@example.com",
                   "2025-03-10T00:00:00", "103", "120.00", "false"}});
}

} // namespace

Reply UsualReplyTo(const Request& request)
{
    const Reply done = Reply::Fields({{"result", "success"}});
    const Reply fileTaken = Reply::Fields({{"result", "success"}, {"fileName", request.Field("FileName")}});

    const QHash<QString, Reply> replies{
        {"Sessions/Log_Out", done},
        {"Services/Get_Services", ServicesOfAllDivisions()},
        {"KestrosDuzo/LogKestrosDuzoActivity", done},
        {"KestrosDuzo/Get_Mail_Server", Reply::Fields({})},
        {"KestrosDuzo/Send_Email", fileTaken},
        {"KestrosDuzo/Upload_File", fileTaken},
        {"KestrosDuzo/GetBasicData", Reply::Rows({{{"FSE_ID", "4021"}, {"Service_Group_ID", "1"}}})},
        {"KestrosDuzo/CopyPersonalData", PersonalData()},
        {"KestrosDuzo/CopyServices", ServicesOfTheFranchisee()},
        {"KestrosDuzo/CopyClients", Clients()},
    };
    return replies.value(request.method, Reply::HttpError(404));
}

} // namespace duzo::standin
