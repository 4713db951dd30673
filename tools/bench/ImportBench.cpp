#include "Bench.h"
#include "import/Conversion.h"
#include "support/oldbook/OldBook.h"

namespace duzo::bench {
namespace {

using ImportBench = BookTest;

/// A client for every hundred jobs, and a payment for every third.
void Fill(OldBook& old, int jobs)
{
    const std::string clients = std::to_string(jobs / 100);
    const auto add = [&](int rows, const std::string& table, const std::string& values) {
        old.Execute("WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < " +
                    std::to_string(rows) + ") INSERT INTO " + table + " SELECT " + values + " FROM numbers");
    };
    const std::string client = "n % " + clients + " + 1";
    const std::string day = "datetime('2004-01-01', (n / 30) || ' days')";
    old.Add("tblMowingServices (Id, Code)", "(1, 'MOW')");
    add(jobs / 100, "tblCorp (corpid, ClientID)", "n, n");
    add(jobs / 100, "tblClients (Ident, Corp_Name, Client_Name)", "n, n, 'Client ' || n");
    add(jobs, "tblDuzo (Code, Client_Number, Job_Date, Job_Type_Code, Charged_Amount, GST_Charged_Amount)",
        "'J', " + client + ", " + day + ", 1, 50, 5");
    add(jobs / 3, "tblPayments (Client_Ident, Payment_Date, Cash_Received)", client + ", " + day + ", 165");
}

TEST_F(ImportBench, ConvertingTenTimesTheJobs)
{
    std::set<int> placesOfTheBar;
    OldBook small("small.mdb"), large("large.mdb");
    Fill(small, 10'000);
    Fill(large, 100'000);
    const auto timeOf = [&](const OldBook& old) {
        ReleaseDatabase();
        QFile::remove(gDatabasePath);
        OpenNewBook();
        const auto showProgress = [&](const QString& caption, int percent) {
            if (caption == u"Copying diary")
                placesOfTheBar.insert(percent);
        };
        return TimeOf([&] { importing::Conversion(old.Path(), showProgress).Run({}); });
    };
    ReportRatio("import: 100,000 old jobs, against 10,000",
                InTurns([&] { return timeOf(large); }, [&] { return timeOf(small); }), 12);
    ReportFigure("import: the bar's mean step during the jobs", 30.0 / placesOfTheBar.size(), 1, "%");
}

} // namespace
} // namespace duzo::bench
