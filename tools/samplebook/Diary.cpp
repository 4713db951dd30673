#include "samplebook/Diary.h"

#include "core/Connection.h"
#include "core/Holidays.h"
#include "core/Tax.h"
#include "platform/system/Clock.h"
#include "samplebook/Dice.h"
#include "samplebook/Takings.h"

namespace duzo::samplebook {
namespace {

constexpr const char* kReasonsToVisit[] = {"Look at the drainage", "Drop off fertiliser", "Collect the key"};

/// The rounds that fall on each day. Work due on a holiday is done on the next day that is none.
std::map<QDate, std::vector<const Round*>> Calendar(DateRange days, const Clientele& clientele)
{
    std::map<QDate, std::vector<const Round*>> calendar;
    for (const Round& round : clientele.rounds) {
        const QDate last = round.ends.isValid() ? round.ends : days.to;
        const qint64 earlier = round.frequency > 0 ? days.from.daysTo(round.nextVisit) / round.frequency : 0;
        for (QDate due = round.nextVisit.addDays(-earlier * round.frequency); due <= last;
             due = due.addDays(round.frequency)) {
            calendar[NextNonHolidayDate(due)].push_back(&round);
            if (round.frequency == 0)
                break;
        }
    }
    return calendar;
}

class Workforce {
public:
    Workforce(const Clientele& clientele, const Business& business)
        : mClientele(clientele), mBusiness(business), mTakings(clientele.payers, business.bankAccount)
    {}

    void Work(QDate day, const std::vector<const Round*>& rounds);

private:
    void DoJob(QDate day, const Round& round, bool reached);
    void PayVisit(QDate day);

    const Clientele& mClientele;
    const Business& mBusiness;
    Takings mTakings;
    Dice mDice{2};
    const QDate mToday = Today();
};

// Today is a third of the way through.
void Workforce::Work(QDate day, const std::vector<const Round*>& rounds)
{
    for (std::size_t place = 0; place < rounds.size(); ++place)
        DoJob(day, *rounds[place], day < mToday || (day == mToday && place < rounds.size() / 3));
    if (day.dayOfWeek() == Qt::Wednesday && day <= mToday.addDays(14))
        PayVisit(day);
    if (day <= mToday)
        mTakings.CloseDay(day);
}

void Workforce::DoJob(QDate day, const Round& round, bool reached)
{
    DiaryRow job{.client = round.client,
                 .employee = round.employee,
                 .day = day,
                 .status = DiaryStatus::Job,
                 .lines = round.lines,
                 .frequency = round.frequency,
                 .notes = round.notes};
    const bool done = reached && !mDice.Percent(3);
    if (reached)
        job.status = done ? DiaryStatus::JobDone : DiaryStatus::JobCancelled;
    if (done && mDice.Percent(4))
        job.lines.push_back({mDice.OneOf(mBusiness.extras), mDice.Price(45, 180)});

    const DiaryID id = AddDiaryRow(job);
    if (done)
        mTakings.Charge(round.payer, {id, job});
}

void Workforce::PayVisit(QDate day)
{
    const Round& round = mDice.OneOf(mClientele.rounds);
    if (round.ends.isValid())
        return;
    AddDiaryRow({.client = round.client,
                 .employee = mBusiness.employees.front(),
                 .day = day,
                 .status = day >= mToday       ? DiaryStatus::Visit
                           : mDice.Percent(90) ? DiaryStatus::VisitDone
                                               : DiaryStatus::VisitCancelled,
                 .description = mDice.OneOf(kReasonsToVisit)});
}

} // namespace

Money DiaryRow::Tax() const
{
    return Sum(lines, [](const ServiceLine& line) { return GSTComponent(line.price); });
}

DiaryID AddDiaryRow(const DiaryRow& row)
{
    QStringList codes;
    for (const ServiceLine& line : row.lines)
        codes << line.service.code;
    const auto id =
        ExecuteSQL(R"(INSERT INTO Diary (Client_ID, Employee_ID, Schedule_Date, Status, Description,
                                      Notes, Total_Price, Total_GST) VALUES (?, ?, ?, ?, ?, ?, ?, ?))",
                   row.client, row.employee, row.day, row.status,
                   row.description.isEmpty() ? codes.join(", ") : row.description, row.notes, row.Price(),
                   row.Tax())
            .InsertedKey<DiaryID>();
    for (const ServiceLine& line : row.lines) {
        ExecuteSQL("INSERT INTO Diary_Services (Diary_ID, Service_ID, Price, GST, Frequency) "
                   "VALUES (?, ?, ?, ?, ?)",
                   id, line.service.id, line.price, GSTComponent(line.price), row.frequency);
    }
    return id;
}

void NumberEachDaysRows()
{
    ExecuteSQL(R"(UPDATE Diary SET Sequence = Place
                  FROM (SELECT Diary_ID AS Row_ID,
                               row_number() OVER (PARTITION BY Schedule_Date ORDER BY Diary_ID) AS Place
                        FROM Diary)
                  WHERE Diary_ID = Row_ID)");
}

void WorkThrough(DateRange days, const Clientele& clientele, const Business& business)
{
    auto calendar = Calendar(days, clientele);
    Workforce workforce(clientele, business);
    const QDate last = std::max(days.to, calendar.rbegin()->first);
    for (QDate day = days.from; day <= last; day = day.addDays(1))
        workforce.Work(day, calendar[day]);
}

} // namespace duzo::samplebook
