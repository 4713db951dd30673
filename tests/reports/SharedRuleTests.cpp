#include "ReportTest.h"
#include "platform/paper/Rtf.h"
#include "platform/system/Folders.h"
#include "reports/financial/rptGSTReport.h"
#include "reports/financial/rptInvoiceList.h"
#include "reports/financial/rptPayments.h"
#include "reports/financial/rptPurchases.h"
#include "reports/modExemptLedgerTax.h"
#include "reports/rptJobSummary.h"
#include "reports/rptWorkDone.h"

namespace duzo::reports {
namespace {

TEST_F(ReportTest, TheLogoReachesTheFileAsAFieldThatItsNameCannotBreak)
{
    // Backslashes, which are Windows' own separators and elsewhere letters of a name, stay as they are.
    ImportPicture(report.document, R"(\Files\a\b}.jpg)");

    EXPECT_TRUE(
        ToRtf(report.document)
            .contains(
                R"({\field{\*\fldinst { INCLUDEPICTURE "\\\\Files\\\\a\\\\b\}.jpg" \\* MERGEFORMATINET \\d }}})"));
}

TEST_F(ReportTest, APictureFileGoesBelowAnEndedTableAndAMissingOneDrawsNothing)
{
    const QString path = ProgramFolder() + "/picture.png";
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path));
    Document& document = report.document;
    document.StartTable({LeftColumn(1_in)});
    document.AddRow({"cell"});
    EndTable(document);

    DrawPict(document, path + ".missing");
    DrawPict(document, path);

    const Page& page = document.Pages().front();
    ASSERT_EQ(page.pictures.size(), 1U);
    EXPECT_EQ(page.pictures[0].area.top(), page.lines.back().line.y1() + 150);
    EXPECT_EQ(ToRtf(document).count(R"(\pict)"), 1);
}

TEST_F(ReportTest, ATitleNamedAfterTheTaxKeepsItsWordsWholeInItsColumn)
{
    const std::function<void(Report&)> reports[] = {
        [this](Report& into) { PrintInvoiceList(into, march, InvoiceListOrder::Date); },
        [this](Report& into) { PrintPurchases(into, march, PurchaseOrder::Date); },
        [this](Report& into) { PrintPayments(into, march, PaymentOrder::Date, false); },
        [this](Report& into) { PrintWorkDoneForClients(into, march, false); },
        [this](Report& into) { PrintJobSummary(into, march, false); },
        [this](Report& into) { PrintGSTReport(into, march); },
    };
    gTaxName = "Warenumsatzsteuer";
    for (const auto& print : reports) {
        Report drawn;
        print(drawn);
        EXPECT_TRUE(ShowsWordWhole(drawn.document, gTaxName));
    }
}

TEST_F(ReportTest, OnlyTheLedgerLinesOfExemptPaymentsAndPurchasesLoseTheirTax)
{
    for (const bool exempt : {true, false}) {
        const auto payment = InsertRow("Payments", {{"Tax_Exempt", exempt}});
        const auto purchase = InsertRow("Purchases", {{"Tax_Exempt", exempt}});
        InsertRow("General_Ledger_Entries", {{"Payment_ID", payment}, {"GST_Included", 1_dollars}});
        InsertRow("General_Ledger_Entries", {{"Purchase_ID", purchase}, {"GST_Included", 2_dollars}});
    }

    ClearExemptLedgerTax();

    EXPECT_THAT(
        ExecuteSQL("SELECT GST_Included FROM General_Ledger_Entries ORDER BY GL_Entry_ID").List<Money>(),
        testing::ElementsAre(0_dollars, 0_dollars, 1_dollars, 2_dollars));
}

} // namespace
} // namespace duzo::reports
