#include "BillingBook.h"

#include "core/ProgramFiles.h"
#include "standin/StandInServer.h"
#include "support/documents/Previews.h"
#include "support/harness/Harness.h"
#include "support/sandbox/Patterns.h"
#include "webservice/modServer.h"

#include <QMainWindow>

namespace duzo::billing {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Printing : public ProgramTest {
protected:
    static Window Open(InvoiceID invoice)
    {
        return Do([=] { Navigate().OpenInvoice(invoice, {}, {}); });
    }

    ClientID ng = AddClient("Ng", {{"Email", "ng@example.com"}});
    DiaryID job = AddDoneJob(ng, "2025-03-12", 55_dollars);
};

TEST_F(Printing, TheEditorSavesFirstAndPrintsWithFreshBalancesWhenAsked)
{
    const auto invoice = AddInvoice(ng, {job});
    AddDoneJob(ng, "2025-02-04", 44_dollars);
    ExecuteSQL("UPDATE Clients SET Account_Balance = 0");
    gRecalculateClientAmtsOwingOnPrint = true;

    const Window editor = Open(invoice).Type("txtInvoiceDescription", "SPRING WORK");
    editor.Tick("chkShowOutstanding").Tick("chkPriceExcludesGST");

    EXPECT_THAT(ReadReport(editor.Click("cmdPrintInvoice")),
                AllOf(HasSubstr("SPRING WORK"), HasSubstr("$50.00"), HasSubstr("$99.00")));
}

TEST_F(Printing, TheEditorEmailsTheInvoiceThatItHasPrinted)
{
    standin::StandInServer server;
    server.WriteSettingsFile(ProgramFolder() + "/kj.ini");
    ASSERT_TRUE(webservice::ConnectToServer());
    gInvoicePrintingFormat = PrintingFormat::Pdf;

    const Window editor = Open(AddInvoice(ng, {job}));
    EXPECT_FALSE(editor.IsEnabled("cmdEmailInvoice"));
    editor.Click("cmdPrintInvoice");
    EXPECT_EQ(ReadMessage(), "PDF file generated.");
    editor.Click("cmdEmailInvoice").Grid("grdEmails").Select(0).Click("cmdOK");

    EXPECT_TRUE(ReadMessage().startsWith("Email has been sent."));
    EXPECT_TRUE(server.Requests("KestrosDuzo/Send_Email").value(0).File("FileContent").startsWith("%PDF"));
}

TEST_F(Printing, ThePerJobRunIsPreviewedWhateverTheFormatAndItsJobGetsNoSecondInvoice)
{
    gInvoicePrintingFormat = PrintingFormat::Pdf;
    const Window options = Do([this] { Navigate().OpenInvoiceOptions(job, ng, {Today(), Today()}); });

    const Window viewer = options.Tick("chkPriceExcludesGST").Click("cmdCreateNonMonthlyInvoice");
    EXPECT_GT(viewer.Get().height(), MainWindow().height() * 0.9) << "not as small as the dialog";
    EXPECT_THAT(ReadReport(viewer), AllOf(HasSubstr("TAX INVOICE FOR 12-MAR-2025"), HasSubstr("$50.00")));
    options.Click("cmdCreateNewInvoice").Click("cmdSave");

    EXPECT_EQ(CountRows("Invoices"), 1);
}

TEST_F(Printing, ADiaryLoadedBeforeAJobWasInvoicedOpensThatInvoice)
{
    const Window diary = Menu("Diary...");
    diary.Grid("grdSchedule").Select(0);
    const auto invoice = AddInvoice(ng, {job});

    diary.Click("cmdCreateInvoice").Click("cmdCreateNewInvoice").Click("cmdSave");

    EXPECT_EQ(InvoiceOf(job), invoice);
}

TEST_F(Printing, TheReportsFollowTheirCriteria)
{
    const auto amos = AddClient("Amos");
    AddInvoice(ng, {job});
    AddInvoice(amos, {AddDoneJob(amos, "2025-03-04", 11_dollars)}, {{"Generation_Date", Day("2025-03-04")}});
    ExecuteSQL("UPDATE Clients SET Account_Balance = 0");

    const Window invoices = Menu("Reports", "Invoice list");
    EXPECT_THAT(ReadReport(invoices.Click("cmdOK")), ContainsPattern("Amos.*Ng"));
    EXPECT_THAT(ReadReport(invoices.Click("optInvoiceNo").Click("cmdOK")), ContainsPattern("Ng.*Amos"));
    EXPECT_THAT(ReadReport(invoices.EnterDate("dtStartDate", "2025-03-05").Click("cmdOK")),
                Not(HasSubstr("Amos")));

    const Window debtors = Menu("Reports", "Debtors/Creditors");
    EXPECT_THAT(ReadReport(debtors.Click("optAmountOwing").Click("cmdPrint")),
                ContainsPattern("Ng.*55.00.*Amos"));
    EXPECT_TRUE(Menu("Reports", "Debtors/Creditors").IsTicked("optAmountOwing"));
}

TEST_F(Printing, EachListPrintsItselfUnderItsOwnName)
{
    FakePrinters printers;
    const auto payment = AddPayment(ng, 20_dollars);
    AddPayment(AddClient("Amos"), 5_dollars);
    AddInvoice(ng, {job});

    Menu("Financial", "Invoices, Statements, & Reminders").Click("cmdPrintGrid");
    Menu("Financial", "Payments received").Click("cmdPrintPayments");
    Menu("Financial", "Debtors/Creditors").Click("cmdPrintGrid").Click("cmdPrintGrid2");
    Do([=] { Navigate().OpenPayment({}, payment, {}, {}); })
        .Click("cmdChangeDuzoPaidFor")
        .Click("cmdPrintGrid");

    const auto is = [](const QString& name, const QString& amount) {
        return testing::Truly([=](const FakePrinters::Job& printed) {
            return printed.name == name && TableRows(printed.document).join(u'\n').contains(amount);
        });
    };
    EXPECT_THAT(printers.jobs, ElementsAre(is("Invoice list", "$55.00"), is("Payments", "$20.00"),
                                           is("Debtors list", "$35.00"), is("Creditors list", "-$5.00"),
                                           is("Duzo paid for...", "$55.00")));
}

} // namespace
} // namespace duzo::billing
