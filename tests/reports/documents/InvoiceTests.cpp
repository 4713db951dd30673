#include "DocumentTest.h"

#include "platform/values/Formats.h"
#include "support/sandbox/Patterns.h"

namespace duzo::reports {
namespace {

using InvoiceDocuments = DocumentTest;

TEST_F(InvoiceDocuments, CarryTheStoredLinesAndTotalsOfEverySiteWhateverItsName)
{
    const QString name = "O'Néill (A|B) {€5} \\ Co";
    const ClientID payer = AddClient(name, {{"InvoiceWithNextJob", true}});
    const ClientID site = AddSite("Depot", payer, {{"Street", "Elm St"}, {"WorkCoverLabel", "Claim"}});
    const DiaryID ofDeletedService = AddDoneJob(site, "2025-03-03", 22_dollars);
    ExecuteSQL("UPDATE Diary_Services SET Service_ID = 999 WHERE Diary_ID = ?", ofDeletedService);
    AddJob(payer, "2025-03-18", 55_dollars);
    const InvoiceID invoice =
        AddInvoice(payer, {ofDeletedService, AddDoneJob(payer, "2025-03-04", 55_dollars)},
                   {{"Invoice_Number", "71"}, {"Invoice_Notes", "Gate was locked"}});
    SetGeneralNote("Thank you");
    SetInvoicesToPrint({invoice, invoice});

    ASSERT_EQ(Stored("SELECT Total_Amount FROM Invoices").Amount(), 77_dollars);
    for (const QString& text : Both(Invoices())) {
        EXPECT_TRUE(
            Reads(text, {"TAX INVOICE", "Invoice No: 71", "DATE: 12-Mar-2025", name,
                         "Date Service Next Job Price GST inc.", name,
                         "04-Mar-2025 Mowing 18-Mar-2025 $55.00 $5.00",
                         "Depot Elm St Claim :", "03-Mar-2025 $22.00 $2.00", "Total $77.00 $7.00",
                         "INVOICE TOTAL (GST inc.) : $77.00", "TOTAL AMOUNT PAYABLE : $77.00",
                         "Gate was locked", "Thank you", "[Please cut here]", "payment of $77.00", name}));
        EXPECT_EQ(text.count("REMITTANCE SLIP"), 1);
    }
    EXPECT_THAT(Files(), testing::Each(testing::ResultOf(
                             [](const QString& file) { return file.toLower().toStdString(); },
                             ContainsPattern(R"(^invoice - ng 10-30-00 am\.pdf(\.rtf)?$)"))));
}

TEST_F(InvoiceDocuments, AddUnpaidJobsToTheTotalAndAskForTheBalanceWhereTheClientWantsThat)
{
    const ClientID client = AddClient("Ng", {{"InvoiceWithUnpaidPastDuzo", true}});
    AddInvoice(client, {AddDoneJob(client, "2025-01-07", 11_dollars)},
               {{"Invoice_Number", "7"}, {"IsPaid", true}});
    AddDoneJob(AddSite("Depot", client), "2025-02-04", 22_dollars);
    AddPayment(client, 500_dollars, {AddDoneJob(client, "2025-02-05", 33_dollars)});
    AddJob(client, "2025-02-06", 44_dollars);
    SetInvoicesToPrint({AddInvoice(client, {AddDoneJob(client, "2025-03-04", 110_dollars)})});

    for (const QString& text : Both(Invoices(Prices::ExcludeTax)))
        EXPECT_TRUE(Reads(text, {"Price GST Ng 04-Mar-2025 Mowing $100.00 $0.00", "UNPAID PAST DUZO",
                                 "Ng 7 07-Jan-2025 Mowing $10.00 $0.00 Depot 04-Feb-2025 Mowing $20.00 $0.00 "
                                 "Total $30.00 $0.00",
                                 "INVOICE TOTAL : $130.00", "PAYABLE : $130.00"}));

    ExecuteSQL("UPDATE Clients SET InvoiceWithOutstanding = 1");
    RecomputeAmountOwing(client);
    for (const QString& text : Both(Invoices()))
        EXPECT_TRUE(Reads(text, {"inc.) : $143.00", "PAYABLE : -$324.00", "payment of -$324.00"}));
}

TEST_F(InvoiceDocuments, GoOnOverPagesAndKeepTheSlipWholeOnAnyPaper)
{
    FakePrinters printers;
    const ClientID client = AddClient("Ng");
    std::vector<DiaryID> jobs;
    QStringList expected;
    for (int line = 1; line <= 80; ++line) {
        jobs.push_back(AddDoneJob(client, "2025-03-04", 11_dollars * line));
        expected << "Mowing " + FormatCurrency(11_dollars * line) + ' ' + FormatCurrency(1_dollars * line);
    }
    const QString longNote = QString("All of these words are to be read. ").repeated(12);
    SetInvoicesToPrint({AddInvoice(
        client, jobs,
        {{"Invoice_Notes", longNote}, {"Made_Out_To", "Ng\nc/o Lee\nUnit 2\n4 Elm St\nKew\nVIC"}})});
    expected << "Total $35,640.00 $3,240.00"
             << "PAYABLE : $35,640.00" << longNote;

    for (const auto paper : {QPageSize::A4, QPageSize::Letter, QPageSize::A5}) {
        printers.paper = paper;
        for (const QString& text : Both(Invoices())) {
            EXPECT_TRUE(Reads(text, expected));
            EXPECT_TRUE(Reads(text.trimmed().section(u'\f', -1), {"[Please cut here]", "VIC 12-Mar-2025"}));
        }
    }
}

TEST_F(InvoiceDocuments, LeaveOutWhatHasBeenDeletedAndTakeNothingOverFromTheInvoiceBefore)
{
    const ClientID client = AddClient("Ng");
    SetInvoicesToPrint({AddInvoice(client, {AddDoneJob(client, "2025-03-04", 55_dollars)}),
                        AddInvoice(ClientID(999), {}, {{"Invoice_Number", "13"}}), InvoiceID(999),
                        AddInvoice(AddClient("Lee"), {}, {{"Generation_Date", std::nullopt}})});

    for (const QString& text : Both(Invoices())) {
        const QStringList pages = text.trimmed().split(u'\f');
        ASSERT_EQ(pages.size(), 2);
        EXPECT_TRUE(Reads(pages[1], {"DATE: INVOICE TO: Lee", "PAYABLE : $0.00"}));
    }
    EXPECT_EQ(warning, "Invoice 13 is left out, because its client has been deleted.\n"
                       "An invoice is left out, because it has been deleted.");
}

} // namespace
} // namespace duzo::reports
