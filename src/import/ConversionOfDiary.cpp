#include "core/Statuses.h"
#include "import/Conversion.h"

namespace duzo::importing {
namespace {

struct OldLine {
    Value service;
    Money price; ///< with its tax
    Money tax;
};

/// An old job has room for three services, and keeps its prices without tax.
std::vector<OldLine> LinesOf(const Record& job)
{
    std::vector<OldLine> lines;
    for (const std::string suffix : {"", "1", "2"}) {
        const Value& service = job["Job_Type_Code" + suffix];
        if (IntegerOf(service) <= 0)
            continue;
        const Money tax = AmountOf(job["GST_Charged_Amount" + suffix]);
        lines.push_back({service, AmountOf(job["Charged_Amount" + suffix]) + tax, tax});
    }
    return lines;
}

/// Any one sign of a real job is enough.
bool IsWorthCopying(const Record& job)
{
    const Value& code = job["Code"];
    const Value& name = job["Client_Name"];
    return (!code.IsNull() && code.Text() != u"A") || (!name.IsNull() && !name.Text().startsWith(u"Z ")) ||
           !job["Job_Type_Code"].IsNull();
}

const char* StatusOf(const QString& oldCode)
{
    if (oldCode == u"J")
        return DiaryStatus::JobDone;
    return oldCode == u"Z" ? DiaryStatus::JobCancelled : DiaryStatus::Job;
}

} // namespace

void Conversion::CopyDiary()
{
    const auto copy = [this](const Record& old) {
        if (IsWorthCopying(old))
            CopyJob(old);
    };
    CopyTable(mOldConnection.Read("tblDuzo"), "Copying diary", 30, {"Diary", "Diary_Services"}, copy);
}

void Conversion::CopyJob(const Record& old)
{
    const std::vector<OldLine> lines = LinesOf(old);
    QString description;
    for (const OldLine& line : lines)
        description += (description.isEmpty() ? "" : ", ") + mServiceCodes.LookUpNewId(line.service);

    const RowFields fields{
        {"Client_ID", mClientIDs.LookUpNewId(old["Client_Number"])},
        {"Employee_ID", mEmployeeIDs.LookUpNewId(old["TrailerCode"])},
        {"Schedule_Date", old["Job_Date"]},
        {"Description", description},
        {"Status", StatusOf(old["Code"].Text())},
        {"Total_Price", Sum(lines, &OldLine::price)},
        {"Total_GST", Sum(lines, &OldLine::tax)},
        {"Time_Requested", old["Time_Requested"]},
        {"Estimated_Minutes", old["Time_Est"]},
        {"Sequence", old["Seq"]},
        {"Notes", old["Job_Notes"]},
    };
    const auto job = StoreRow("Diary", fields).InsertedKey<DiaryID>();
    for (const OldLine& line : lines)
        ExecuteSQL("INSERT INTO Diary_Services (Diary_ID, Service_ID, Price, GST) VALUES (?, ?, ?, ?)", job,
                   NullIfNone(mServiceIDs.LookUpNewId(line.service)), line.price, line.tax);
}

} // namespace duzo::importing
