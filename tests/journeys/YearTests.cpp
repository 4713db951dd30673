// The first financial year of Kew Lawns, from an empty home to the figures for the accountant. All of it is
// done in the windows, and the program is started anew on each working day. Amounts are in cents.

#include "Owner.h"
#include "support/documents/Previews.h"

namespace duzo::journeys {
namespace {

using testing::AllOf;
using testing::IsSupersetOf;
using testing::Not;

const Period kYear{{2025, 7, 1}, {2026, 6, 30}};

const QString kAnn = "Ann O'Lee";      // pays cash on the day
const QString kAgent = "Yarra Realty"; // is billed monthly for two flats, and pays by cheque
const QString kBo = "Bo Chen";         // is invoiced with each job, and pays by transfer

// Ann's round meets Christmas Day, and the second flat's New Year's Day.
const Round kAnnsLawn{kAnn, kAnn, "Mowing", 55'00, {2025, 7, 10}, 14};
const Round kFirstFlat{"Flat 1", kAgent, "Mowing", 48'50, {2025, 7, 8}, 21};
const Round kSecondFlat{"Flat 2", kAgent, "Hedges", 71'35, {2025, 7, 17}, 28};
const Round kBosHedges{kBo, kBo, "Hedges", 132'45, {2025, 9, 10}, 42};

const std::vector<QDate> kRainyDays{{2025, 8, 7}, {2025, 8, 19}, {2026, 1, 14}, {2026, 6, 18}};

Period MonthEnding(QDate last)
{
    return {{last.year(), last.month(), 1}, last};
}

class YearInBusiness : public Owner {
protected:
    // The chapters

    void OpeningDay()
    {
        StartWork(kYear.from);
        const Window assistant = Front("frmFirstTime");
        assistant.Click("cmdBusinessDetails").Type("txtCompanyName", "Kew Lawns").Click("cmdSave");

        const Window accounts = assistant.Click("cmdLedgerAccounts");
        for (const char* name : {"Lawns", "Gardens"})
            accounts.Type("txtRevenueAccountName", name).Click("cmdInsertRevenue");
        for (const char* name : {"Fuel", "Equipment"})
            accounts.Type("txtExpenseAccountName", name).Click("cmdInsertExpense");
        accounts.Click("cmdClose");

        const Window services = assistant.Click("cmdServices");
        services.Type("txtService", "Mowing").Type("txtServiceCode", "M").Pick("cmbAccount", "Lawns");
        services.Click("cmdInsert");
        services.Type("txtService", "Hedges").Type("txtServiceCode", "H").Pick("cmbAccount", "Gardens");
        services.Click("cmdInsert").Click("cmdClose");

        assistant.Click("cmdEmployees").Type("txtNewPerson", "Sam").Click("cmdAdd").Click("cmdClose");
        assistant.Click("cmdFinish");

        const Window bank = Menu("Setup", "Financial settings", "Bank accounts");
        bank.Type("txtBankAccountName", "Trading").Type("txtBankAccountNo", "1234").Click("cmdInsert");
        bank.Click("cmdClose");
        const Window suppliers = Menu("Financial", "Suppliers");
        for (const auto& [name, account] : {std::pair("Hill's Garage", "Fuel"), {"Mower World", "Equipment"}})
            suppliers.Type("txtName", name).Pick("cmbNormalGLExpenseAccount", account).Click("cmdAdd");
        suppliers.Click("cmdClose");
        Buy("Mower World", "Mower", "Equipment", 1'249'00);

        // The program knows of Christmas Day and New Year's Day; Sam takes Boxing Day off too.
        const Window holidays = Menu("Setup", "Miscellaneous lists", "Holiday");
        holidays.Enter("txtDayMonth", "26/12").Tick("chkRecurring").Type("txtHoliday", "Boxing Day");
        holidays.Click("cmdInsert").CloseBox();
        ledger.holidays = {{2025, 12, 25}, {2025, 12, 26}, {2026, 1, 1}};
    }

    void TheFirstClients()
    {
        Schedule(AddClient(kAnn, "Elm St"), kAnnsLawn, kYear.to);

        const Window first = AddClient(kFirstFlat.client, "Park Rd");
        const Window address = first.Click("optBillNewAddress");
        address.Type("txtBillingName", kAgent).Pick("cmbStatementType", "Monthly").Click("cmdSave");
        Schedule(first, kFirstFlat, kYear.to);

        const Window second = AddClient(kSecondFlat.client, "Park Rd");
        second.Click("optBillExistingAddress").Pick("cmbOtherAddressToBill", kAgent);
        Schedule(second, kSecondFlat, kYear.to);

        OpenClient(kAgent).Tick("chkStatementWithPayments").Click("cmdSave").Click("cmdClose");
    }

    void AQuoteIsWon()
    {
        WorkUntil({2025, 9, 3});
        const Window quotes = Menu("Clients", "Quotes").Click("cmdAddQuote");
        quotes.Type("txtFirstname", "Bo").Type("txtSurname", "Chen").Click("cmdAddNewQuote");
        quotes.Pick("cmbService", "Hedges").Type("txtPrice", "132.45").Click("cmdSave");
        quotes.Grid("fgExistingQuotes").Select(0);
        EXPECT_THAT(ReadReport(quotes.Click("cmdPrint")), HasRow({"Total quote price", "$132.45"}));

        WorkUntil({2025, 9, 8});
        const Window accepted = Menu("Clients", "Quotes").Pick("cmbClients", kBo);
        accepted.Grid("fgExistingQuotes").Select(0);
        AnswerNext(Yes);
        accepted.Click("cmdMakeActive");
        EXPECT_NE(ReadMessage(), "");
        accepted.Click("cmdClose");

        const Window client = OpenClient(kBo);
        EXPECT_EQ(client.Text("txtPrice"), "$132.45");
        Schedule(client.Pick("cmbInvoiceType", "With Job"), kBosHedges, kYear.to);
    }

    void TheAgentFallsBehind()
    {
        WorkUntil({2025, 10, 1});
        agentPays = false;
        WorkUntil({2025, 12, 1});

        const Period spring{{2025, 9, 1}, {2025, 11, 30}};
        const Total billed = ledger.WorkDone(kAgent, spring);
        EXPECT_THAT(ReadReport(TickInvoices(kAgent, spring).Click("cmdPrintReminder")),
                    AllOf(HasRow({kAgent}), Not(HasRow({kBo})),
                          HasRow({"Total", Shown(billed.amount), Shown(billed.tax)})));

        // The reminder brings a round sum, which covers the three oldest jobs and a part of the next.
        WorkUntil({2025, 12, 8});
        std::vector<Job*> oldest = ledger.UnpaidJobs(kAgent);
        std::ranges::sort(oldest, {}, &Job::day);
        oldest.resize(3);
        Receive(kAgent, 200'00, "CHEQUE", oldest);
        EXPECT_THAT(ReadReport(TickInvoices(kAgent, {spring.from, today}).Click("cmdPrintStatement")),
                    AllOf(HasRow({"Total", Shown(billed.amount), Shown(billed.tax)}),
                          HasRow({"08-Dec-2025", "$200.00"})));
        agentPays = true;
    }

    void Christmas()
    {
        EXPECT_THAT(OpenClient(kAnn).Grid("grdFutureDuzo").Column("Job date"),
                    IsSupersetOf({"11/12/2025", "27/12/2025", "08/01/2026"}));
        EXPECT_THAT(OpenClient(kSecondFlat.client).Grid("grdFutureDuzo").Column("Job date"),
                    IsSupersetOf({"02/01/2026", "29/01/2026"}));
        for (const QDate holiday : ledger.holidays)
            WorkUntil(holiday);
    }

    void AMistakeAndTheBackup()
    {
        WorkUntil({2026, 3, 16});
        AnswerNext(Yes);
        Menu("Functions", "Backup", "Create custom backup").Click("cmdCreateBackup").Click("cmdClose");
        EXPECT_EQ(ReadMessage(), "Backup successfully created.");

        const Period soFar{kYear.from, today};
        const Window invoices = TickInvoices(kAgent, soFar);
        const std::vector<QString> before = invoices.Grid("grdInvoices").Column("Invoice No.");
        AnswerNext(Yes);
        EXPECT_EQ(invoices.Click("cmdDeleteInvoice").Grid("grdInvoices").RowCount(), std::ssize(before) - 8);

        Menu("Functions", "Backup", "Restore backup").Grid("lstBackups").Select(0).Click("cmdRestore");
        EXPECT_TRUE(ReadMessage().startsWith("Backup restored!"));
        StartWork(today);
        EXPECT_EQ(TickInvoices(kAgent, soFar).Grid("grdInvoices").Column("Invoice No."), before);
    }

    /// These figures were worked out beforehand from the terms above, without the ledger.
    void TheAccountantCalls()
    {
        WorkUntil(kYear.to);
        const Window diary = Menu("Diary...").Click("optShowDuzoBetween").EnterDate("dtFrom", "2025-07-01");
        EXPECT_EQ(diary.Click("cmdList").Grid("grdSchedule").RowCount(), std::ssize(ledger.jobs));

        EXPECT_THAT(ReportFor(Menu("Reports", "GST"), kYear),
                    AllOf(HasRow({"GST collected", "$3,753.40", "$341.20"}),
                          HasRow({"GST paid", "$1,835.86", "$166.90"}),
                          HasRow({"Net GST payable", "$174.30"})));
        // Unallocated is what December's round sum held beyond its three jobs.
        EXPECT_THAT(ReportFor(Menu("Reports", "Profit and loss", "With GST"), kYear),
                    AllOf(HasRow({"Unallocated", "$31.65"}), HasRow({"Total Revenue", "$3,753.40"}),
                          HasRow({"Equipment", "$1,249.00"}), HasRow({"Fuel", "$586.86"}),
                          HasRow({"Net Profit", "$1,917.54"})));
        EXPECT_THAT(ReportFor(Menu("Reports", "Profit and loss", "Without GST"), kYear),
                    HasRow({"Net Profit", "$1,743.24"}));
        EXPECT_THAT(ReadReport(Menu("Reports", "Debtors/Creditors").Click("cmdPrint")), HasRow({"$97.00"}));
        EXPECT_EQ(ledger.invoices.size(), 18u);
    }

    // The routine between the chapters

    /// Lives through every day up to this one, and leaves the program running on it.
    void WorkUntil(QDate last)
    {
        for (QDate day = today.addDays(1); day <= last && !HasFailure(); day = day.addDays(1)) {
            SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
            const bool endsTheMonth = day.day() == day.daysInMonth();
            if (ledger.JobsOn(day).empty() && !endsTheMonth && day != last)
                continue;
            KnockOff();
            StartWork(day);
            for (Job* job : TodaysJobs())
                Attend(*job);
            if (endsTheMonth)
                DoTheBooks();
        }
    }

    void Attend(Job& job)
    {
        if (std::ranges::count(kRainyDays, today))
            Cancel(job);
        else if (job.round.payer == kAnn)
            FinishAndTakeCash(job);
        else if (job.round.payer == kBo)
            FinishAndInvoice(job);
        else
            Finish(job);
    }

    void DoTheBooks()
    {
        const Period month = MonthEnding(today);
        if (agentPays)
            SettleEarlierMonths(kAgent, "CHEQUE", month);
        SettleEarlierMonths(kBo, "EFT", month);
        RunMonthlyInvoices(kAgent, month);
        Buy("Hill's Garage", "Petrol", "Fuel", 40'00 + 1'37 * today.month());
        BankTheTakings();
        CheckDebtors({kAnn, kAgent, kBo});
        if (today.month() % 3 == 0)
            CheckTaxReport({month.from.addMonths(-2), today});
    }

    void SettleEarlierMonths(const QString& payer, const QString& method, Period month)
    {
        std::vector<Job*> jobs = ledger.UnpaidJobs(payer);
        std::erase_if(jobs, [=](const Job* job) { return month.Has(job->day); });
        if (!jobs.empty())
            Receive(payer, ledger.Owing(payer) - ledger.WorkDone(payer, month).amount, method, jobs);
    }

    bool agentPays = true;
};

TEST_F(YearInBusiness, FromAnEmptyHomeToTheAccountant)
{
    OpeningDay();
    TheFirstClients();
    AQuoteIsWon();
    TheAgentFallsBehind();
    Christmas();
    AMistakeAndTheBackup();
    TheAccountantCalls();
}

} // namespace
} // namespace duzo::journeys
