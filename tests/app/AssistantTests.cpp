#include "support/harness/Harness.h"

namespace duzo {
namespace {

using Assistant = FirstRunTest;

TEST_F(Assistant, LeadsFromAnEmptyHomeToABusinessWithDetailsAServiceAndAnEmployee)
{
    const Window assistant = Launch().Click("cmdOK");

    const Window details = assistant.Click("cmdBusinessDetails");
    details.Type("txtCompanyName", "Kew Lawns").Type("txtFSECode", "K12").Type("cmbDivision", "Mowing");
    details.Pick("cmbCountry", "United Kingdom").Click("cmdSave");
    EXPECT_EQ(QStringList({gFSECode, gDivisionName, gTaxName}), QStringList({"K12", "Mowing", "VAT"}));

    AnswerNext(Yes);
    assistant.Click("cmdBusinessDetails").Pick("cmbCountry", "Australia").Click("cmdCancel");
    EXPECT_EQ(gTaxName, "VAT");

    const Window services =
        assistant.Click("cmdServices").Type("txtService", "Lawn mowing").Type("txtServiceCode", "LM");
    services.Click("cmdAccounts")
        .Type("txtRevenueAccountName", "Lawns")
        .Click("cmdInsertRevenue")
        .Click("cmdClose");
    services.Pick("cmbAccount", "Lawns").Click("chkDefault").Click("cmdInsert");
    EXPECT_EQ(services.Grid("fgServices").Text(0, "Revenue account"), "Lawns");
    services.Click("cmdClose");

    assistant.Click("cmdEmployees").Type("txtNewPerson", "Sam").Click("cmdAdd").Click("cmdClose");
    assistant.Click("cmdFinish");

    EXPECT_EQ(Menu("Setup", "Business details").Text("txtCompanyName"), "Kew Lawns");
    EXPECT_EQ(gDefaultServiceID, ServiceID(1));
    EXPECT_EQ(CountRows("Employees"), 2);
}

TEST_F(Assistant, ComesBackUntilItIsFinishedAndThenOnlyOnRequest)
{
    Launch().Click("cmdOK").Click("cmdLater");
    Launch().Click("cmdOK").Click("cmdFinish");
    Launch().Click("cmdOK");
    EXPECT_FALSE(IsOpen("frmFirstTime"));
    EXPECT_EQ(Launch({"-i"}).Click("cmdOK").Name(), "frmFirstTime");
}

} // namespace
} // namespace duzo
