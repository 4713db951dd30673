#include "core/ProgramFiles.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "reports/windows/frmDateRange.h"
#include "standin/StandInServer.h"
#include "support/documents/Previews.h"
#include "support/harness/Harness.h"
#include "webservice/modServer.h"

#include <QScrollBar>

namespace duzo::reports {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ReportWindow : public ProgramTest {
protected:
    static Window ShowList() { return Menu("Reports", "Duzo list").Click("cmdOK"); }
    static QString ListFile() { return ReportDocFolder() + "/Duzo List.doc"; }
};

TEST_F(ReportWindow, FilesPreviewsAndPrintsOnThePrintersPaper)
{
    FakePrinters printers;
    printers.paper = QPageSize::Letter;
    AddJob(AddClient("Ng"), "2025-03-03", 55_dollars);

    const Window viewer = ShowList();
    viewer.Click("cmdPrint");

    EXPECT_EQ(viewer.Text("lblNote"), "This report has automatically been exported to an MS Word Compatible "
                                      "file with filename " +
                                          ShownPath(ListFile()) + '.');
    EXPECT_FALSE(viewer.IsEnabled("cmdEmailFileAsAttachment"));
    ASSERT_EQ(printers.jobs.size(), 1U);
    EXPECT_EQ(printers.jobs[0].document.Paper(), QPageSize::Letter);
    EXPECT_EQ(TableRows(printers.jobs[0].document).last(), "|Grand Total|$55.00");
    ExpectSameOnPaperAndInFile(DocumentIn(viewer), ReadFile(ListFile()));
}

TEST_F(ReportWindow, TurnsPagesByButtonAndByScrollingAtAnyZoom)
{
    const ClientID client = AddClient("Ng");
    for (int job = 0; job < 130; ++job)
        AddJob(client, "2025-03-03", 1_dollars);
    const Window viewer = ShowList();

    EXPECT_EQ(viewer.Text("lblPage"), "Page 1 of 3");
    EXPECT_FALSE(viewer.IsEnabled("cmdPreviousPage"));
    EXPECT_EQ(viewer.Click("cmdNextPage").Pick("cmbZoom", "50%").Text("lblPage"), "Page 2 of 3");
    EXPECT_EQ(viewer.Click("cmdLastPage").Text("lblPage"), "Page 3 of 3");
    EXPECT_EQ(viewer.Press(Qt::Key_PageDown).Text("cmbZoom"), "50%");
    EXPECT_EQ(viewer.Click("cmdFirstPage").Text("lblPage"), "Page 1 of 3");
    QScrollBar& bar = *viewer.Control<DocumentPreview>("pvwDocument").verticalScrollBar();
    bar.setValue(bar.maximum());
    EXPECT_EQ(viewer.Text("lblPage"), "Page 3 of 3");
}

class ReportEmail : public ReportWindow {
protected:
    ReportEmail()
    {
        AddClient("Ng", {{"Email", "ng@example.com"}});
        server.WriteSettingsFile(ProgramFolder() + "/kj.ini");
        EXPECT_TRUE(webservice::ConnectToServer());
    }

    static void SendToFirst(const Window& addresses) { addresses.Grid("grdEmails").Select(0).Click("cmdOK"); }
    QList<standin::Request> Sent() const { return server.Requests("KestrosDuzo/Send_Email"); }

    standin::StandInServer server;
};

TEST_F(ReportEmail, SendsTheLastFileUnderItsTitleAlsoAfterTheWindowIsClosed)
{
    const Window viewer = ShowList();
    SendToFirst(viewer.Click("cmdEmailFileAsAttachment"));
    EXPECT_EQ(ReadMessage(), "Email has been sent.\nInvoice can be viewed in Reports->Send Documents");
    viewer.CloseBox().Click("cmdCancel");
    SendToFirst(Do([] { Navigate().EmailLastDocument(); }));
    ReadMessage();

    ASSERT_EQ(Sent().size(), 2);
    for (const standin::Request& email : Sent()) {
        EXPECT_EQ(email.Field("Subject"), "Duzo list");
        EXPECT_EQ(email.File("FileContent"), ReadFile(ListFile()));
    }
}

TEST_F(ReportEmail, AFailedExportIsReportedAndPreviewedButTheOlderFileIsNeverSent)
{
    const Window dates = ShowList().Click("cmdClose");
    const Replacement fullDisk = BeforeFileStep.Replace([](FileStep step, const QString&) {
        if (step == FileStep::Write)
            throw Failure("The disk is full.");
    });

    const Window viewer = dates.Click("cmdOK");

    EXPECT_TRUE(ReadError().contains("The disk is full."));
    EXPECT_EQ(TableRows(DocumentIn(viewer)).last(), "|Grand Total|$0.00");
    EXPECT_FALSE(viewer.Text("lblNote").contains("has automatically been exported"));
    EXPECT_FALSE(viewer.IsEnabled("cmdEmailFileAsAttachment"));
    Do([] { Navigate().EmailLastDocument(); });
    EXPECT_TRUE(ReadMessage().contains("nothing to e-mail"));
    EXPECT_TRUE(Sent().isEmpty());
}

TEST_F(ReportEmail, TheButtonGoesWithTheConnectionAndComesBackAtTheNextShowing)
{
    const Window viewer = ShowList();
    server.Answer("Sessions/Log_In", standin::Reply::HttpError(500));
    EXPECT_FALSE(webservice::ConnectToServer());

    SendToFirst(viewer.Click("cmdEmailFileAsAttachment"));
    EXPECT_TRUE(ReadMessage().startsWith("Internet connection unavailable"));
    EXPECT_FALSE(viewer.IsEnabled("cmdEmailFileAsAttachment"));

    server.AnswerAsUsual();
    EXPECT_TRUE(webservice::ConnectToServer());
    EXPECT_TRUE(viewer.Click("cmdClose").Click("cmdOK").IsEnabled("cmdEmailFileAsAttachment"));
}

using ReportDialogs = ReportWindow;

TEST_F(ReportDialogs, TheDatesComeBackAfterEachReportAndStayForTheNextUse)
{
    const Window viewer = Menu("Reports", "Duzo list").EnterDate("dtFrom", "2025-04-05").Click("cmdOK");
    EXPECT_EQ(Paragraphs(DocumentIn(viewer)).value(1), "List Of Duzo from 05-Apr-2025 to 31-Mar-2025");
    viewer.Press(Qt::Key_Escape);
    Front("dlgDates").CloseBox();
    EXPECT_FALSE(IsOpen("frmReportViewer") || IsOpen("dlgDates"));

    std::optional<DateRange> period;
    const auto ask = [&] { return Do([&] { period = Navigate().AskDateRange(); }); };
    ask().Click("cmdOK");
    EXPECT_EQ(period, (DateRange{Day("2025-04-05"), Day("2025-03-31")}));
    ask().CloseBox();
    EXPECT_FALSE(period);
    ask().Press(Qt::Key_Escape);
    EXPECT_FALSE(period);

    EXPECT_EQ(Paragraphs(DocumentIn(ShowList())).value(1), "List Of Duzo from 01-Mar-2025 to 31-Mar-2025");
}

TEST_F(ReportDialogs, AReportThatFailsIsReportedOnceAndTheDatesComeBack)
{
    ExecuteSQL("DROP TABLE Diary");

    EXPECT_EQ(ShowList().Name(), "dlgDates");
    EXPECT_TRUE(ReadError().startsWith("dlgDates.ShowDuzoList"));
}

TEST_F(ReportDialogs, WorkDoneCoversTheClientsTickedAtEachOk)
{
    AddDoneJob(AddClient("Ng"), "2025-03-03", 11_dollars);
    AddDoneJob(AddClient("Abel"), "2025-03-31", 22_dollars);
    const Window dialog = Menu("Reports", "Work done for clients");
    EXPECT_FALSE(dialog.IsShown("fraPaymentOptions"));

    const Window viewer = dialog.Tick("chkTickUntickAll").Click("cmdPreview");
    EXPECT_EQ(TableRows(DocumentIn(viewer)).last(), "|Grand Total|$33.00|$3.00");
    viewer.Click("cmdClose").Grid("grdClients").Click(0, "").Tick("chkSummaryOnly").Click("cmdPreview");
    EXPECT_THAT(TableRows(DocumentIn(viewer)).mid(1),
                ElementsAre("Ng   =>    ", "|Sub-Total|$11.00|$1.00", "|Grand Total|$11.00|$1.00"));
}

TEST_F(ReportDialogs, PaymentsAreAlsoAskedForTheirOrder)
{
    const Window dialog = Menu("Reports", "Payments received");
    EXPECT_FALSE(dialog.IsShown("lblNote"));
    EXPECT_THAT(ReadReport(dialog.Click("cmdPreview")), HasSubstr("Order By Client"));
    EXPECT_TRUE(dialog.Click("optByAccount").IsShown("lblNote"));
    EXPECT_THAT(ReadReport(dialog.Click("cmdPreview")), HasSubstr("Order By Account"));
    EXPECT_FALSE(dialog.Click("optByPaymentDate").IsShown("lblNote"));
    EXPECT_THAT(ReadReport(dialog.Click("cmdPreview")), HasSubstr("Order By Payment date"));
}

TEST_F(ReportDialogs, EachFinancialCommandShowsAndFilesItsReport)
{
    const PaymentID exempt = AddPayment(AddClient("Ng"), 11_dollars, {}, {{"Tax_Exempt", true}});
    InsertRow("General_Ledger_Entries", {{"Payment_ID", exempt}, {"GST_Included", 1_dollars}});
    const auto ledgerTax = [] { return Stored("SELECT GST_Included FROM General_Ledger_Entries").Amount(); };
    const auto expect = [](const Window& viewer, const QString& heading, const QString& file) {
        EXPECT_TRUE(Paragraphs(DocumentIn(viewer)).value(1).startsWith(heading)) << qPrintable(heading);
        EXPECT_TRUE(QFile::exists(ReportDocFolder() + '/' + file)) << qPrintable(file);
        return viewer.Click("cmdClose");
    };

    expect(Menu("Reports", "Profit and loss", "With GST").Click("cmdOK"), "Profit & Loss (with GST)",
           "Profit Loss.doc")
        .Click("cmdCancel");
    EXPECT_EQ(ledgerTax(), 1_dollars);
    expect(Menu("Reports", "Profit and loss", "Without GST").Click("cmdOK"), "Profit & Loss (without GST)",
           "Profit Loss.doc")
        .Click("cmdCancel");
    EXPECT_EQ(ledgerTax(), 0_dollars);
    expect(Menu("Reports", "GST").Click("cmdOK"), "GST Report", "GST Report.doc").Click("cmdCancel");
    expect(Menu("Reports", "Payments received").Click("cmdPreview"), "Payments received", "Payments.doc")
        .Click("cmdCancel");
    expect(Menu("Reports", "Invoice list").Click("cmdOK"), "List Of Invoices", "Invoice List.doc");
    expect(Menu("Reports", "Debtors/Creditors").Click("cmdPrint"), "Debtor/Creditor List",
           "Debtor Creditor.doc");
    expect(Do([] { Navigate().PrintPurchases(MonthOf(Today()), PurchaseOrder::Date); }), "Purchases made",
           "Purchases.doc");
    expect(Do([] {
               Navigate().PrintPayInSlip(Insert<BankingID>("Bankings", {{"Cash_Banked", 1_dollars}}));
           }),
           "Pay-in slip", "PayIn Slip.doc");
}

TEST_F(ReportDialogs, ASlipThatFailsDoesNotStopTheBankingThatAskedForIt)
{
    ExecuteSQL("DROP TABLE Bank_Accounts");
    bool wentOn = false;

    Do([&] {
        Navigate().PrintPayInSlip(BankingID(1));
        wentOn = true;
    });

    EXPECT_TRUE(ReadError().startsWith("frmReportViewer.PrintPayInSlip"));
    EXPECT_TRUE(wentOn);
}

TEST_F(ReportDialogs, TheCaptionedRangeRefusesAFirstDayAfterTheLast)
{
    std::optional<DateRange> period;
    const Window dialog = Do([&] {
        period = frmDateRange::ShowDateRange("Period", {Day("2025-03-05"), Day("2025-03-04")});
    });

    dialog.Click("cmdOK");
    EXPECT_EQ(ReadMessage(), "From date is later than To date.");
    dialog.EnterDate("dtTo", "2025-03-05").Click("cmdOK");
    EXPECT_EQ(period, (DateRange{Day("2025-03-05"), Day("2025-03-05")}));
}

} // namespace
} // namespace duzo::reports
