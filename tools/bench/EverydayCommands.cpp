#include "EverydayCommands.h"

#include "core/Options.h"
#include "maintenance/modAutomaticBackups.h"
#include "platform/system/Folders.h"
#include "platform/system/Settings.h"
#include "samplebook/Logo.h"

#include <QScopedValueRollback>

namespace duzo::bench {
namespace {

/// Every step works on the window in front, and is measured under "topic: name".
class Round {
public:
    Round(Harness& program, const Measure& measure) : mProgram(program), mMeasure(measure) {}

    void StartUp();
    void Clients();
    void AClientsHistory();
    void Quotes();
    void TheDiary();
    void JobLists();
    void Invoices();
    void Documents();
    void Payments();
    void Debtors();
    void Banking();
    void Purchases();
    void Reports();
    void Settings();
    void Exit();

private:
    /// Starts on an empty desk.
    void Topic(const QString& topic);
    void Step(const QString& name, const Work& command) const;
    void Choose(const QString& first, const QString& second = {}, const QString& third = {}) const;
    void Click(const QString& name, const QString& button) const;
    /// Fails when nothing is written, for a command that was refused proves nothing.
    void Change(const QString& name, const Work& command) const;
    void Save(const QString& name, const QString& button) const;
    void OpenRow(const QString& name, const QString& grid) const;
    void DeleteRow(const QString& name, const QString& grid, const QString& button) const;
    /// The button must lead to a report, which is closed again.
    void Preview(const QString& name, const QString& button) const;

    Harness& mProgram;
    const Measure& mMeasure;
    QString mTopic;
};

DateRange LastMonth()
{
    return MonthOf(Today().addMonths(-1));
}

void EnterLastMonth(const QString& from = "dtFrom", const QString& to = "dtTo")
{
    Front().EnterDate(from, LastMonth().from.toString(Qt::ISODate));
    Front().EnterDate(to, LastMonth().to.toString(Qt::ISODate));
}

void OpenClient(int number)
{
    Do([=] { Navigate().OpenClient(ClientID(number)); });
}

std::int64_t RowsWritten()
{
    return Stored("SELECT total_changes()").Integer();
}

void Round::Topic(const QString& topic)
{
    mProgram.driver.Unwind();
    Do(Form::UnloadAll);
    mTopic = topic;
}

void Round::Step(const QString& name, const Work& command) const
{
    mMeasure(mTopic + ": " + name, [&] {
        command();
        FinishPainting();
    });
}

void Round::Choose(const QString& first, const QString& second, const QString& third) const
{
    Step(QStringList{first, second, third}.join(' ').trimmed(), [&] { Menu(first, second, third); });
}

void Round::Click(const QString& name, const QString& button) const
{
    Step(name, [&] { Front().Click(button); });
}

void Round::Change(const QString& name, const Work& command) const
{
    const std::int64_t before = RowsWritten();
    Step(name, command);
    EXPECT_GT(RowsWritten(), before) << mTopic << ": " << name << " wrote nothing";
}

void Round::Save(const QString& name, const QString& button) const
{
    Change(name, [&] { Front().Click(button); });
}

void Round::OpenRow(const QString& name, const QString& grid) const
{
    Step(name, [&] { Front().Grid(grid).DoubleClick(0); });
}

void Round::DeleteRow(const QString& name, const QString& grid, const QString& button) const
{
    Front().Grid(grid).Select(0);
    Save(name, button);
}

void Round::Preview(const QString& name, const QString& button) const
{
    Click(name + kInBulk, button);
    Front("frmReportViewer").Click("cmdClose");
}

void Round::StartUp()
{
    Topic("start-up");
    samplebook::InstallLogo(ProgramFolder());
    SkipStartUpQuestions();
    SaveFlagSetting("Scheduling problem screen", "Show", true);
    SetClock({Today().addDays(1), Now().time});
    Step("the next morning", [this] { mProgram.Launch(); });
}

void Round::Clients()
{
    Topic("clients");
    Choose("Clients", "Clients...");
    Step("every status", [] { Front().Pick("cboStatus", 0); });
    Step("open one", [] { OpenClient(1); });
    Front().Type("txtDisplayName", "Margaret Ng");
    Save("save", "cmdSave");
    Save("reschedule", "cmdReSchedule");

    Topic("new client");
    Choose("Clients", "Add client...");
    Front().Enter("txtFirstname", "Aaron").Enter("txtSurname", "Aalto");
    Save("save", "cmdSave");

    Topic("old client");
    Menu("Clients", "Clients...").Grid("grdClients").Select(20);
    Save("delete" + kInBulk, "cmdDelete");
}

void Round::AClientsHistory()
{
    Topic("billing address");
    Step("open", [] { OpenClient(10); });
    for (const QString& page : Front().Items("tabs"))
        Step(page, [&] { Front().Pick("tabs", page); });

    Topic("history");
    OpenClient(1);
    Click("a new visit", "cmdAddVisit");
    Front().Type("txtPurpose", "Measure the lawn");
    Save("save the visit", "cmdSaveAndClose");
    Click("price the month's jobs", "cmdSetJobPricesForMonthly");
    Front().CloseBox();
    DeleteRow("delete a future job", "grdFutureDuzo", "cmdDeleteFutureJob");
    DeleteRow("delete a past job", "grdPastDuzo", "cmdDeletePastJob");
    DeleteRow("delete an invoice", "grdInvoices", "cmdDeleteInvoice");
    DeleteRow("delete a payment", "grdPayments", "cmdDeletePayment");
}

void Round::Quotes()
{
    Topic("quotes");
    Choose("Clients", "Quotes");
    const QString client = Stored("SELECT Display_Name FROM Quotes JOIN Clients USING (Client_ID)").Text();
    Step("pick a client", [&] { Front().Pick("cmbClients", client); });
    Front().Grid("fgExistingQuotes").Select(0);
    Front().Click("cmdAddAService").Pick("cmbService", 0).Enter("txtPrice", "120");
    Save("save", "cmdSave");
    Preview("print", "cmdPrint");
    Save("make the client active", "cmdMakeActive");

    Topic("appointment");
    const auto appointment = Stored("SELECT MIN(Diary_ID) FROM Diary WHERE Status = 'Q'").As<DiaryID>();
    Step("open", [=] { Do([=] { Navigate().OpenQuoteAppointment(appointment); }); });
    Save("add a service", "cmdExtraWork");
    Click("close", "cmdClose");
}

void Round::TheDiary()
{
    Topic("diary");
    Choose("Diary...");
    const WindowGrid day = Front().Grid("grdSchedule");
    const int last = day.RowCount() - 1; // the quotes come first
    Change("done", [&] { day.PressButton(last, "cmdDoneUnPaid"); });
    Change("cancelled", [&] { day.PressButton(last - 1, "cmdCancelled"); });
    Change("another order", [&] { day.Drag(0, 1); });
    Preview("work sheet", "cmdPrint");

    Step("open a job", [&] { day.DoubleClick(last); });
    Front().Pick("cmbService", 0).Type("txtPrice", "20");
    Save("extra work", "cmdExtraWork");
    Save("save the job", "cmdSaveOnly");

    const auto job = day->CurrentKey<DiaryID>().value();
    const auto client = Stored("SELECT Client_ID FROM Diary WHERE Diary_ID = ?", job).As<ClientID>();
    Step("a payment for it", [=] { Do([=] { Navigate().OpenPayment(client, {}, 55_dollars, job); }); });
    Front().Pick("cmbPaymentMethod", "CASH");
    Save("save the payment", "cmdSaveOnly");

    const auto invoiceOptions = [=] {
        Do([=] { Navigate().OpenInvoiceOptions(job, client, {Today(), Today()}); });
    };
    invoiceOptions();
    Click("an invoice for it", "cmdCreateNewInvoice");
    Save("save the invoice", "cmdSaveAndClose");
    invoiceOptions();
    Preview("the day's invoices", "cmdCreateNonMonthlyInvoice");

    Topic("diary of a month");
    Menu("Diary...").Click("optShowDuzoBetween");
    EnterLastMonth();
    Click("list", "cmdList");
    Preview("work sheets", "cmdPrint");
    Preview("daily totals", "cmdPrintDailyTotals");
}

void Round::JobLists()
{
    Topic("jobs");
    Choose("Financial", "Duzo");
    EnterLastMonth();
    Click("a month", "cmdList");
    DeleteRow("delete", "grdSchedule", "cmdDeleteJob");

    Topic("checker");
    Choose("Functions", "Client's Duzo and Payments");
    Step("pick a client", [] { Front().Grid("grdClients").Select(1); });

    Topic("schedules");
    Choose("Functions", "List of clients with job scheduling problem");
}

void Round::Invoices()
{
    Topic("invoices");
    Choose("Financial", "Invoices, Statements, & Reminders");
    Front().Click("cmdGenerateInvoiceAutomatically");
    Save("the monthly run", "cmdOK");
    OpenRow("open one", "grdInvoices");
    Click("earlier notes", "cmdShowInvoiceNotes");
    Front().CloseBox();
    Click("jobs to attach", "cmdShowListOfDuzo");
    Front().CloseBox().Click("chkIsPaid");
    Save("save", "cmdSave");
    OpenRow("open it again", "grdInvoices");
    Preview("print", "cmdPrintInvoice");
    Front().CloseBox().Grid("grdInvoices").Click(0, "");
    Save("delete", "cmdDeleteInvoice");
    Click("a new one", "cmdNewInvoice");
}

void Round::Documents()
{
    ExecuteSQL("UPDATE Clients SET InvoiceWithNextJob = 1, InvoiceWithUnpaidPastDuzo = 1, "
               "StatementWithPayments = 1");
    Topic("a month's documents");
    Menu("Financial", "Invoices, Statements, & Reminders");
    EnterLastMonth();
    Click("list", "cmdList");
    Front().Tick("chkTickUntickAll");
    Preview("invoices", "cmdPrintInvoices");
    Preview("statements", "cmdPrintStatement");
    Preview("reminders", "cmdPrintReminder");
}

void Round::Payments()
{
    Topic("payments");
    Choose("Financial", "Payments received");
    OpenRow("open one", "grdPayments");
    Click("its jobs", "cmdChangeDuzoPaidFor");
    Front().CloseBox().Tick("chkMarkInvoiceAsPaid");
    Save("save", "cmdSaveOnly");
    DeleteRow("delete", "grdPayments", "cmdDelete");
    Click("a new one", "cmdAdd");
    Step("pick its client", [] { Front().Pick("cmbClient", 1); });
}

void Round::Debtors()
{
    Topic("debtors");
    Choose("Financial", "Debtors/Creditors");
    Menu("Reports", "Debtors/Creditors");
    Preview("report", "cmdPrint");
}

void Round::Banking()
{
    Topic("banking");
    Choose("Financial", "Banking");
    Click("payments to bank", "cmdLoadCurrent");
    Front().Tick("chkTickUntickAll").Pick("cmbBankAccount", 0);
    Save("save", "cmdSave");
    Front("frmReportViewer").Click("cmdClose");
    OpenRow("open one", "grdBanking");
    Save("delete", "cmdDelete");

    Topic("cheques");
    Choose("Financial", "Cheque reconciliation");
    Front().Grid("grdCheques").Click(0, "Banked?");
    Save("save", "cmdBank");
}

void Round::Purchases()
{
    Topic("purchases");
    Choose("Financial", "Purchases made");
    Click("a new one", "cmdAddPurchase");
    Front().Type("cmbSupplier", "Out").Type("cmbItemPurchased", "Hedge trimmer").Type("txtCost", "429");
    Save("save", "cmdSaveOnly");
    DeleteRow("delete", "grdPurchases", "cmdDeletePurchase");
    Choose("Financial", "Suppliers");
}

void Round::Reports()
{
    const auto report = [this](const QString& item, const QString& subItem = {}) {
        Topic(QStringList{"report", item, subItem}.join(' ').trimmed());
        Step("criteria", [&] { Menu("Reports", item, subItem); });
    };
    const auto ofLastMonth = [this](const QString& button, const QString& from = "dtFrom",
                                    const QString& to = "dtTo") {
        EnterLastMonth(from, to);
        Preview("a month", button);
    };
    report("Clients");
    Preview("all", "cmdOK");
    report("Overdue jobs");
    Preview("all", "cmdOK");
    report("Duzo summary");
    ofLastMonth("cmdOK", "txtFrom", "txtTo");
    report("Duzo list");
    ofLastMonth("cmdOK");
    report("Invoice list");
    ofLastMonth("cmdOK", "dtStartDate", "dtEndDate");
    report("Purchases made");
    ofLastMonth("cmdView");
    for (const char* item : {"Work done for clients", "Payments received"}) {
        report(item);
        Front().Tick("chkTickUntickAll");
        ofLastMonth("cmdPreview");
    }
    Front().Click("optByAccount");
    Preview("by account", "cmdPreview");

    for (const auto& [item, subItem] : {std::pair("Profit and loss", "With GST"),
                                        std::pair("Profit and loss", "Without GST"), std::pair("GST", "")}) {
        report(item, subItem);
        ofLastMonth("cmdOK");
        const QScopedValueRollback<QString> accrual(gAccountingMethod, AccountingMethod::Accrual);
        Preview("by accrual", "cmdOK");
    }
}

void Round::Settings()
{
    for (const char* item : {"Business details", "Services", "Employees", "Miscellaneous settings"}) {
        Topic("settings");
        Choose("Setup", item);
    }
}

void Round::Exit()
{
    using enum maintenance::AutomaticBackup;
    Topic("exit");
    for (const auto backup : {Custom, Daily, Weekly, Monthly})
        maintenance::SwitchBackup(backup, false);
    Choose("File", "Exit");
}

} // namespace

void RunEverydayCommands(Harness& program, const Measure& measure)
{
    const Replacement agreeing = ShowMessage.Replace([](const Message& message) {
        const bool offersYes = message.buttons == Buttons::YesNo || message.buttons == Buttons::YesNoCancel;
        return offersYes ? Answer::Yes : Answer::Ok;
    });
    Round round(program, measure);
    for (const auto part :
         {&Round::StartUp, &Round::Clients, &Round::AClientsHistory, &Round::Quotes, &Round::TheDiary,
          &Round::JobLists, &Round::Invoices, &Round::Documents, &Round::Payments, &Round::Debtors,
          &Round::Banking, &Round::Purchases, &Round::Reports, &Round::Settings, &Round::Exit})
        (round.*part)();
}

} // namespace duzo::bench
