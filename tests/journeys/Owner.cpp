#include "Owner.h"

#include "support/documents/Previews.h"

namespace duzo::journeys {
namespace {

using testing::AllOf;
using testing::UnorderedElementsAreArray;

QString Iso(QDate day)
{
    return day.toString(Qt::ISODate);
}

Window EnterPeriod(const Window& window, Period period)
{
    return window.EnterDate("dtFrom", Iso(period.from)).EnterDate("dtTo", Iso(period.to));
}

Window PressInDiary(const Job& job, const QString& button)
{
    const WindowGrid schedule = Menu("Diary...").Grid("grdSchedule");
    return schedule.PressButton(schedule.Find("Client", job.round.client), button);
}

Window OpenInvoices(Period period)
{
    return EnterPeriod(Menu("Financial", "Invoices, Statements, & Reminders"), period).Click("cmdList");
}

/// "name amount" for each row.
std::vector<QString> NamesAndAmounts(const WindowGrid& grid, const QString& name, const QString& amount)
{
    std::vector<QString> rows;
    for (int row = 0; row < grid.RowCount(); ++row)
        rows.push_back(grid.Text(row, name) + " " + grid.Text(row, amount));
    return rows;
}

} // namespace

testing::Matcher<std::string> HasRow(const QStringList& cells)
{
    return testing::HasSubstr(cells.join('|').toStdString());
}

void Owner::StartWork(QDate day)
{
    today = day;
    SetClock(Moment(Iso(day) + " 17:30:00"));
    Launch().Click("cmdOK");
}

void Owner::KnockOff()
{
    AnswerNext(Yes);
    Menu("File", "Exit");
    EXPECT_TRUE(HasEnded());
}

Window Owner::OpenClient(const QString& name)
{
    const Window list = Menu("Clients", "Clients...").Pick("cboStatus", 0);
    const WindowGrid clients = list.Grid("grdClients");
    const Window client = clients.DoubleClick(clients.Find("Display/Billing Name", name));
    list.Click("cmdClose");
    return client;
}

Window Owner::AddClient(const QString& name, const QString& street)
{
    const Window client = Menu("Clients", "Add client...");
    return client.Type("txtStreet", street).Type("cmbSuburb", "Kew").Type("txtDisplayName", name);
}

void Owner::Schedule(const Window& client, const Round& round, QDate until)
{
    client.Pick("cmbService", round.service).Enter("txtPrice", Typed(round.price));
    client.Pick("cmbJobType", "Regular").Enter("cmbFrequency", QString::number(round.everyDays));
    client.Pick("cmbEmployee", "Sam").EnterDate("dtpServiceNextVisit", Iso(round.first));
    client.Click("cmdReSchedule").Click("cmdSave").Click("cmdClose");
    ledger.Agree(round, until);
}

std::vector<Job*> Owner::TodaysJobs()
{
    const std::vector<Job*> jobs = ledger.JobsOn(today);
    std::vector<QString> expected;
    for (const Job* job : jobs)
        expected.push_back(job->round.client + " " + Shown(job->round.price));
    EXPECT_THAT(NamesAndAmounts(Menu("Diary...").Grid("grdSchedule"), "Client", "Price"),
                UnorderedElementsAreArray(expected));
    return jobs;
}

void Owner::Cancel(const Job& job)
{
    PressInDiary(job, "cmdCancelled");
}

void Owner::Finish(Job& job)
{
    PressInDiary(job, "cmdDoneUnPaid");
    job.done = true;
}

void Owner::FinishAndTakeCash(Job& job)
{
    const Window payment = PressInDiary(job, "cmdDonePaid").Click("cmdCreateNewPayment");
    EXPECT_EQ(payment.Text("txtAmount"), Shown(job.round.price));
    payment.Pick("cmbPaymentMethod", "CASH").Click("cmdSaveOnly");
    job.done = job.paid = true;
    ledger.payments.push_back({job.round.payer, today, job.round.price, "CASH"});
}

void Owner::FinishAndInvoice(Job& job)
{
    Finish(job);
    ledger.invoices.push_back({job.round.payer, today, job.round.price});

    const Window invoice = Front("frmDiary").Click("cmdCreateInvoice").Click("cmdCreateNewInvoice");
    EXPECT_EQ(invoice.Text("txtInvoiceNumber"), QString::number(ledger.invoices.size()));
    EXPECT_THAT(ReadReport(invoice.Click("cmdPrintInvoice")),
                AllOf(HasRow({job.round.payer}), HasRow({Shown(job.round.price)}),
                      HasRow({Shown(TaxIn(job.round.price))})));
    invoice.Click("cmdSaveAndClose");
}

void Owner::RunMonthlyInvoices(const QString& payer, Period month)
{
    const Total work = ledger.WorkDone(payer, month);
    ledger.invoices.push_back({payer, today, work.amount});

    const Window list = OpenInvoices(month);
    AnswerNext(Yes);
    list.Click("cmdGenerateInvoiceAutomatically").EnterDate("dtpFrom", Iso(today)).Click("cmdOK");

    std::vector<QString> expected;
    for (int number = 1; const Entry& invoice : ledger.invoices) {
        if (month.Has(invoice.day))
            expected.push_back(QString::number(number) + " " + Shown(invoice.amount));
        ++number;
    }
    EXPECT_THAT(NamesAndAmounts(list.Grid("grdInvoices"), "Invoice No.", "Amount"),
                UnorderedElementsAreArray(expected));
    EXPECT_THAT(ReadReport(TickInvoices(payer, month).Click("cmdPrintInvoices")),
                AllOf(HasRow({payer}), HasRow({Shown(work.amount)}), HasRow({Shown(work.tax)})));
}

Window Owner::TickInvoices(const QString& payer, Period period)
{
    const Window list = OpenInvoices(period);
    const WindowGrid invoices = list.Grid("grdInvoices");
    for (int row = 0; row < invoices.RowCount(); ++row) {
        if (invoices.Text(row, "Client") == payer)
            invoices.Click(row, "");
    }
    return list;
}

void Owner::Receive(const QString& payer, Cents amount, const QString& method,
                    const std::vector<Job*>& paysFor)
{
    const Window client = OpenClient(payer);
    AnswerNext(Yes);
    const Window payment = client.Click("cmdAddPayment");
    payment.Enter("txtAmount", Typed(amount)).Pick("cmbPaymentMethod", method);
    EXPECT_EQ(payment.Text("txtGST"), Shown(TaxIn(amount)));

    const Window unpaid = payment.Click("cmdChangeDuzoPaidFor");
    const WindowGrid jobs = unpaid.Grid("grdDuzo");
    for (Job* job : paysFor) {
        jobs.Click(jobs.Find("Date", job->day.toString("dd/MM/yyyy")), "");
        job->paid = true;
    }
    unpaid.Click("cmdClose").Click("cmdSaveOnly");
    ledger.payments.push_back({payer, today, amount, method});

    EXPECT_EQ(client.Text("txtCurrentlyOwing"), Shown(ledger.Owing(payer)));
    client.Click("cmdClose");
}

void Owner::Buy(const QString& supplier, const QString& item, const QString& account, Cents cost)
{
    const Window purchase = Menu("Financial", "Purchases made").Click("cmdAddPurchase");
    purchase.Pick("cmbSupplier", supplier).Type("cmbItemPurchased", item).Enter("txtCost", Typed(cost));
    purchase.Pick("cmbExpenseAccount", account).Enter("txtAccountAmount", Typed(cost));
    purchase.Click("cmdAddExpenseAccount").Click("cmdSaveOnly");
    ledger.purchases.push_back({supplier, today, cost, account});
}

void Owner::BankTheTakings()
{
    std::map<QString, Cents> takings;
    for (; ledger.paymentsBanked < ledger.payments.size(); ++ledger.paymentsBanked) {
        const Entry& payment = ledger.payments[ledger.paymentsBanked];
        takings[payment.kind] += payment.amount;
    }

    const Window banking = Menu("Financial", "Banking").Click("cmdLoadCurrent");
    banking.Tick("chkTickUntickAll").Tick("chkTickUntickAll2").Tick("chkTickUntickAll3");
    EXPECT_EQ(banking.Text("txtCashAmountDeposited"), Shown(takings["CASH"]));
    EXPECT_EQ(banking.Text("lblTotalChequeAmount"), Shown(takings["CHEQUE"]));
    EXPECT_EQ(banking.Text("lblVisa_and_Master_Received"), Shown(takings["EFT"]));
    EXPECT_THAT(ReadReport(banking.Pick("cmbBankAccount", "Trading").Click("cmdSave")),
                HasRow({Shown(takings["CASH"] + takings["CHEQUE"] + takings["EFT"])}));
}

void Owner::CheckDebtors(const QStringList& payers) const
{
    std::vector<QString> expected;
    for (const QString& payer : payers) {
        if (ledger.Owing(payer) > 0)
            expected.push_back(payer + " " + Shown(ledger.Owing(payer)));
    }
    // Before the debtors' window, which works every balance out anew.
    EXPECT_TRUE(BalancesAreRight());
    const Window window = Menu("Financial", "Debtors/Creditors");
    EXPECT_THAT(NamesAndAmounts(window.Grid("grdDebtor"), "Client ", "Amount owing"),
                UnorderedElementsAreArray(expected));
    EXPECT_EQ(window.Grid("grdCreditor").RowCount(), 0);
}

void Owner::CheckTaxReport(Period period) const
{
    const Total sales = TotalOf(ledger.payments, period);
    const Total bought = TotalOf(ledger.purchases, period);
    EXPECT_THAT(ReportFor(Menu("Reports", "GST"), period),
                AllOf(HasRow({"GST collected", Shown(sales.amount), Shown(sales.tax)}),
                      HasRow({"GST paid", Shown(bought.amount), Shown(bought.tax)}),
                      HasRow({sales.tax < bought.tax ? "Net GST refundable" : "Net GST payable",
                              Shown(sales.tax - bought.tax)})));
}

std::string Owner::ReportFor(const Window& criteria, Period period)
{
    const std::string report = ReadReport(EnterPeriod(criteria, period).Click("cmdOK"));
    if (criteria.IsOpen())
        criteria.CloseBox();
    return report;
}

} // namespace duzo::journeys
