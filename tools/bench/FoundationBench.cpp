#include "Bench.h"

#include "platform/widgets/Grid.h"

namespace duzo::bench {
namespace {

using FoundationBench = BookTest;

TEST_F(FoundationBench, StartingUp)
{
    SetClock({}); // the program that is started reads the real clock, and its book must be up to date
    OpenLargeBook();
    SkipStartUpQuestions();
    ReleaseDatabase();

    double peakMegabytes = 0;
    const auto startUp = [&] {
        const StartUp run = MeasureStartUp(DUZO_EXECUTABLE);
        peakMegabytes = std::max(peakMegabytes, run.peakMegabytes);
        return run.time;
    };
    ReportRatio("foundation: start-up, against an empty window", InTurns(startUp, EmptyWindowTime), 5);
    ReportFigure("foundation: peak memory at start-up", peakMegabytes, 120, "MB");
}

TEST_F(FoundationBench, RecomputingAllBalances)
{
    OpenLargeBook();
    // The yardstick has the use of the same indexes.
    const Duration bare = Median([] {
        ExecuteSQL("SELECT Client_ID, SUM(Total_Price) FROM Diary WHERE " + kAddsToABalance +
                   " GROUP BY Client_ID");
        ExecuteSQL("SELECT Client_ID, SUM(Amount) FROM Payments GROUP BY Client_ID");
    });
    const Duration time =
        Median([] { ExecuteSQL("UPDATE Clients SET Account_Balance = 0, Debtor_Since = NULL"); },
               RecomputeBilledClients);
    ReportRatio("foundation: all balances, against a bare GROUP BY", time, bare, 3);
}

struct Job {
    DiaryID id;
    QString client;
    QString street;
    QString description;
    Money price;
    QDate day;
    QString status;
};

std::vector<Job> LatestJobs(int count)
{
    return ExecuteSQL(
               R"(SELECT Diary_ID, Display_Name, Street, Description, Total_Price, Schedule_Date, d.Status
                         FROM Diary d JOIN Clients USING (Client_ID) ORDER BY Diary_ID DESC LIMIT ?)",
               count)
        .Map([](const Record& row) {
            return Job{row[0].As<DiaryID>(), row[1].Text(), row[2].Text(), row[3].Text(),
                       row[4].Amount(),      row[5].Date(), row[6].Text()};
        });
}

TEST_F(FoundationBench, FillingAGrid)
{
    OpenLargeBook();
    const std::vector<Job> jobs = LatestJobs(26'000);
    const Duration bare = Median([&] {
        std::vector<QVariantList> rows;
        rows.reserve(jobs.size());
        for (const Job& job : jobs)
            rows.push_back(
                {job.client, job.street, job.description, qint64(job.price.Units()), job.day, job.status});
        ShowInBareTable(std::move(rows));
    });
    const Duration time = Median([&] {
        Grid grid(nullptr, "grdJobs",
                  {{.heading = "Client"},
                   {.heading = "Street"},
                   {.heading = "Job"},
                   {.heading = "Price", .kind = ColumnKind::Amount},
                   {.heading = "Date", .kind = ColumnKind::Date},
                   {.heading = "Status"}});
        grid.Fill(jobs, [](const Job& job) {
            return GridRow{
                .key = job.id,
                .cells = {job.client, job.street, job.description, job.price, job.day, job.status}};
        });
        grid.resize(1200, 700);
        grid.show();
        FinishPainting();
    });
    ReportRatio("foundation: a grid of 26,000 rows, against a bare table", time, bare, 2);
}

} // namespace
} // namespace duzo::bench
