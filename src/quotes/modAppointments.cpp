#include "quotes/modAppointments.h"

#include "core/Connection.h"
#include "core/Tax.h"
#include "diary/modJobs.h"

namespace duzo::quotes {
namespace {

QString DescriptionOf(DiaryID appointment)
{
    const RecordSet codes = ExecuteSQL("SELECT Service_Code FROM Diary_Services LEFT JOIN Services "
                                       "USING (Service_ID) WHERE Diary_ID = ? ORDER BY Diary_Service_ID",
                                       appointment);
    QString description;
    for (const QString& code : codes.List<QString>())
        description += description.isEmpty() ? code : "," + code;
    return description;
}

DiaryServiceID InsertLine(DiaryID appointment)
{
    return ExecuteSQL("INSERT INTO Diary_Services (Diary_ID) VALUES (?)", appointment)
        .InsertedKey<DiaryServiceID>();
}

} // namespace

std::optional<Appointment> FindAppointment(DiaryID appointment)
{
    const auto entry = diary::FindJob(appointment);
    if (!entry)
        return std::nullopt;
    return Appointment{entry->id, entry->client, entry->day, entry->employee, entry->notes, entry->status};
}

void SaveAppointment(const Appointment& edited, const Appointment& loaded)
{
    auto entry = diary::FindJob(edited.id);
    if (!entry)
        throw RecordGone();
    const auto takeIfEdited = [&](auto& stored, auto Appointment::*field) {
        if (edited.*field != loaded.*field)
            stored = edited.*field;
    };
    takeIfEdited(entry->client, &Appointment::client);
    takeIfEdited(entry->day, &Appointment::day);
    takeIfEdited(entry->employee, &Appointment::employee);
    takeIfEdited(entry->notes, &Appointment::notes);
    takeIfEdited(entry->status, &Appointment::status);
    diary::SaveJob(*entry);
}

std::vector<AppointmentLine> LinesOf(DiaryID appointment)
{
    return ExecuteSQL("SELECT * FROM Diary_Services WHERE Diary_ID = ? ORDER BY Diary_Service_ID",
                      appointment)
        .Map([](const Record& row) {
            return AppointmentLine{.id = row["Diary_Service_ID"].As<DiaryServiceID>(),
                                   .service = row["Service_ID"].As<ServiceID>(),
                                   .price = row["Price"].As<std::optional<Money>>()};
        });
}

ListItems ServiceCodeChoices()
{
    return ToListItems(ExecuteSQL("SELECT Service_ID, Service_Code FROM Services ORDER BY Service, 1"));
}

void RecalculateSummaries(DiaryID appointment)
{
    Transaction transaction;
    diary::SetJobPrice(appointment, diary::TotalOf(diary::LinesOf(appointment)));
    ExecuteSQL("UPDATE Diary SET Description = ? WHERE Diary_ID = ?", DescriptionOf(appointment),
               appointment);
    transaction.Commit();
}

DiaryServiceID SaveAppointmentLine(DiaryID appointment, const AppointmentLine& line)
{
    const auto tax = line.price ? std::optional(GSTComponent(*line.price)) : std::nullopt;
    Transaction transaction;
    const DiaryServiceID id = line.id ? line.id : InsertLine(appointment);
    RequireChange(
        ExecuteSQL("UPDATE Diary_Services SET Service_ID = IFNULL(?, Service_ID), Price = ?, GST = ? "
                   "WHERE Diary_Service_ID = ?",
                   NullIfNone(line.service), line.price, tax, id));
    RecalculateSummaries(appointment);
    transaction.Commit();
    return id;
}

void AddExtraWork(DiaryID appointment)
{
    Transaction transaction;
    diary::AddJobLine(appointment, gDefaultServiceID, Money());
    RecalculateSummaries(appointment);
    transaction.Commit();
}

void RemoveAppointmentLine(DiaryID appointment, DiaryServiceID line)
{
    Transaction transaction;
    diary::RemoveJobLine(appointment, line);
    RecalculateSummaries(appointment);
    transaction.Commit();
}

} // namespace duzo::quotes
