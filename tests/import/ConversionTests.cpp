#include "ImportTest.h"
#include "import/Conversion.h"

namespace duzo::importing {
namespace {

class Converting : public BookTest {
protected:
    QStringList Convert()
    {
        return Conversion(old.Path(), [this](const QString&, int percent) { percents.push_back(percent); })
            .Run("");
    }

    OldBook old;
    std::vector<int> percents;
};

TEST(ForeignValues, AreConvertedToTheirColumnsTypeOrRefused)
{
    using enum schema::Type;
    const auto text = [](const char* characters) { return Value(QString(characters)); };
    const std::tuple<Value, schema::Type, Value> cases[] = {
        {SQLValue(55), Amount, SQLValue(55_dollars)},
        {SQLValue(0.1 + 0.2), Amount, SQLValue(0.30_dollars)},
        {SQLValue(1e-9), Amount, SQLValue(0)},
        {text(" -82.50 "), Amount, SQLValue(-82.50_dollars)},
        {text(" "), Amount, Value()},
        {SQLValue(14.5), Integer, SQLValue(14)},
        {SQLValue(3037), Text, text("3037")},
        {text(""), Text, Value()},
        {SQLValue(-1), YesNo, SQLValue(true)},
        {text("False"), YesNo, SQLValue(false)},
        {Value(), YesNo, SQLValue(false)},
        {SQLValue(0.125), Rate, text("0.125")},
        {text("2025-03-04"), Date, text("2025-03-04 00:00:00")},
        {text("2025-03-04T09:30:15.5+11:00"), Date, text("2025-03-04 09:30:15")},
        {text("07:30"), Date, text("1899-12-30 07:30:00")},
    };
    for (const auto& [foreign, type, stored] : cases)
        EXPECT_EQ(ConvertValue(foreign, type), stored) << qPrintable(foreign.Text());
    for (const schema::Type type : {Amount, Integer, Real, Rate, YesNo, Date})
        EXPECT_THROW(ConvertValue(text("2025-02-31"), type), UnfitValue);
}

TEST(CompanyNames, AreAskedForOnlyWhenTheOldBusinessHadBoth)
{
    const std::tuple<const char*, const char*, bool, const char*> cases[] = {
        {"Green Acres", "Green Acres Pty Ltd", true, "Green Acres"},
        {"Green Acres", "", false, "Green Acres"},
        {"   ", "Green Acres Pty Ltd", false, "Green Acres Pty Ltd"},
        {" Green Acres ", "", false, " Green Acres "},
        {" ", "", false, ""},
    };
    for (const auto& [title, name, isAmbiguous, given] : cases) {
        const CompanyNames names{title, name};
        EXPECT_EQ(names.IsAmbiguous(), isAmbiguous) << title << name;
        EXPECT_EQ(names.TheOneGiven(), given) << title << name;
    }
}

TEST_F(Converting, AnEmptySourceLeavesOnlyTheDefaultEmployeeTheInvoiceNumberAndTheListsItLacks)
{
    AddDoneJob(AddClient("Ng"), "2025-03-04", 55_dollars);
    ExecuteSQL("UPDATE infSystem SET Invoice_Number = 1020");
    old.Execute("DROP TABLE tblFrequency");
    old.Execute("ALTER TABLE tblMyCompany DROP COLUMN Providor_NO");

    EXPECT_THAT(Convert(), IsEmpty());
    for (const char* table : {"Clients", "Diary", "Diary_Services", "Services", "lstPayment_Methods"})
        EXPECT_EQ(CountRows(table), 0) << table;
    EXPECT_EQ(CountRows("lstFrequencies"), 4);
    EXPECT_EQ(CountRows("sqlite_schema WHERE type = 'index'"), std::ssize(schema::Indexes()));
    EXPECT_THAT(Rows("SELECT Employee_Name FROM Employees"), ElementsAre("Default"));
    EXPECT_THAT(Rows("SELECT * FROM infSystem"), ElementsAre("0|1020|-|-|2000-07-01 00:00:00|-|0"));
    EXPECT_EQ(GetFieldValue("infOptions.Days_To_Advance_Schedule").Integer(), 60);
}

TEST_F(Converting, AccountsFollowTheirKeysAndUnknownOnesGiveZeroOrNull)
{
    old.Add("tblTrailers", "(9, 'Kim'), (4, 'Sam')");
    old.Add("tblGeneralLedger", "(7, 'Petrol', '1', 'Expense'), (7, 'Fuel', 2, 'Expense')");
    old.Add("tblGLTrans", "(7, NULL, 'Unleaded', 38.47, '2004-02-03'), (NULL, 'Mowing', 'Ada', 5, NULL)");
    old.Add("tblMowingServices", "(1, 'Mowing', 'MOW', 7, 3, -1), (2, 'Edging', '', 8, NULL, NULL)");
    old.Add("tblSupplier (Suplier_ID, Supplier_Address, Supplier_Normal_GL_No)",
            "(5, '3/45 High St', 7), (6, 'PO Box 12', 8)");
    old.Add("tblPurchases (Supplier_Id, Docket_Number, GL_Account1, Amount_Charged)",
            "(6, ' D1 ', 7, 11), (99, '  ', 99, NULL)");
    old.Add("tblMyBanks", "(3, 'Cheque account', '012')");
    old.Add("tblBankings", "(3, '2004-02-03', 20, 30), (4, NULL, NULL, 50)");

    EXPECT_THAT(Convert(), IsEmpty());
    EXPECT_THAT(Rows("SELECT GL_Account_ID, Employee_Name, GL_Entry_Description, GL_Amount "
                     "FROM General_Ledger_Entries JOIN Employees USING (Employee_ID)"),
                ElementsAre("2|Sam|Unleaded|384700", "0|Sam|Mowing Ada|50000"));
    EXPECT_THAT(Rows("SELECT * FROM Services"), ElementsAre("1|Mowing|MOW|2|3|1|0", "2|Edging|-|0|-|0|0"));
    EXPECT_THAT(Rows("SELECT Street_Number, Street, GL_Account_ID FROM Suppliers"),
                ElementsAre("3/45|High St|2", "PO Box 12|-|-"));
    EXPECT_THAT(Rows("SELECT Supplier_ID, Invoice_Number, GL_Account_ID, Amount FROM Purchases"),
                ElementsAre("2|D1|2|110000", "0|-|-|-"));
    EXPECT_THAT(Rows("SELECT Bank_Account_ID, Cash_Banked, Total_Banked FROM Bankings"),
                ElementsAre("1|200000|500000", "-|-|500000"));
}

TEST_F(Converting, EveryClientOfACompanyIsBilledToItOrToItsFirstClient)
{
    old.Add("tblCorp (corpid, ClientID, CorpName, Corp_Owing, Statement_Type, Payment_Type)",
            "(1, 0, 'Flats', 12.5, 5, 'EFT'), (2, NULL, 'x', -3, 7, 'EFT'), (3, 9, 'Nobody', 1, 0, NULL)");
    old.Add(
        "tblClients (Ident, Corp_Name, Client_Name, Status, Unit, Number, Std_Price, GST_Std_Price)",
        "(1, 1, 'Site', 'inactive', '2', '15', 50, 5), (3, 2, 'Second', 'T''FERRED', NULL, 15, 1, NULL), "
        "(2, 2, 'First', 'Suspended', NULL, NULL, NULL, NULL), (4, 1, 'Asked', 'QUOTE ONLY', '', '', 0, 0), "
        "(5, 99, 'Stray', NULL, NULL, NULL, 0, 0)");

    EXPECT_THAT(Convert(), IsEmpty());
    EXPECT_THAT(Rows("SELECT Display_Name, Billing_Client_ID, Is_Billed_To, Status, Street_Number, "
                     "Statement_Type, Account_Balance, Last_Payment_Method FROM Clients ORDER BY Client_ID"),
                ElementsAre("Flats|1|1|Billing address|-|Monthly|-125000|EFT", "Site|1|0|Active|2 15|-|-|-",
                            "Asked|1|0|Quote only|-|-|-|-", "First|4|1|Active|-|-|30000|-",
                            "Second|4|0|Cancelled|15|-|-|-"));
    EXPECT_THAT(Rows("SELECT Client_ID, Service_ID, Employee_ID, Status, Price FROM Client_Services"),
                ElementsAre("2|0|2|Casual|550000", "3|0|2|Quote only|0", "4|0|2|Quote only|0",
                            "5|0|2|Cancelled|10000"));
}

TEST_F(Converting, EachOldStatusWordGivesAClientStatusAndAServiceStatus)
{
    const std::pair<const char*, const char*> cases[] = {
        {"REGULAR", "Active|Regular"},         {"temporary", "Active|Regular"},
        {"On Request", "Active|Casual"},       {"INACTIVE", "Active|Casual"},
        {"suspended", "Active|Quote only"},    {"QUOTE ONLY", "Quote only|Quote only"},
        {"T'FERRED", "Cancelled|Cancelled"},   {"Cancelled", "Cancelled|Cancelled"},
        {"BAD DEBTOR", "Cancelled|Cancelled"}, {" CANCELLED", "Active|Regular"},
        {"Transferred", "Active|Regular"},
    };
    old.Add("tblCorp (corpid, ClientID)", "(1, 0)");
    QStringList expected;
    for (int ident = 1; const auto& [word, statuses] : cases) {
        old.Add("tblClients (Ident, Corp_Name, Status)",
                QString("(%1, 1, '%2')").arg(ident++).arg(QString(word).replace("'", "''")).toStdString());
        expected.append(statuses);
    }

    EXPECT_THAT(Convert(), IsEmpty());
    EXPECT_EQ(Rows("SELECT c.Status, s.Status FROM Clients c JOIN Client_Services s USING (Client_ID) "
                   "ORDER BY Client_ID"),
              expected);
}

TEST_F(Converting, JobsAreFilteredAndGetTheirLinesWithTax)
{
    old.Add("tblMowingServices (Id, Code)", "(5, 'MOW'), (7, 'EDG')");
    old.Add("tblDuzo (Code, Client_Name, Job_Date, Job_Type_Code, Charged_Amount, GST_Charged_Amount, "
            "Job_Type_Code1, Charged_Amount1, Job_Type_Code2, Charged_Amount2, GST_Charged_Amount2)",
            "('J', 'a', '2004-01-01', 5, 20, 2, 0, 99, 7, 10, 1), "
            "('Z', 'a', NULL, 5, NULL, NULL, 6, 4, 7, NULL, NULL), "
            "('A', 'Z ABC', '2004-09-09', NULL, 1, 1, 5, 1, 5, 1, 1), "
            "('A', 'Z ABC', NULL, 0, 1, 1, NULL, 1, -1, 1, 1), "
            "('j', 'Z ABC', NULL, NULL, 1, 1, NULL, 1, NULL, 1, 1)");

    EXPECT_THAT(Convert(), IsEmpty());
    EXPECT_THAT(Rows("SELECT Client_ID, Employee_ID, Status, Description, Total_Price, Total_GST FROM Diary"),
                ElementsAre("0|0|JD|MOW, EDG|330000|30000", "0|0|JC|MOW, , EDG|40000|0", "0|0|J|-|0|0",
                            "0|0|J|-|0|0"));
    EXPECT_THAT(Rows("SELECT Diary_ID, Service_ID, Price, GST FROM Diary_Services"),
                ElementsAre("1|1|220000|20000", "1|2|110000|10000", "2|1|0|0", "2|-|40000|0", "2|2|0|0"));
    EXPECT_EQ(GetFieldValue("infSystem.Last_Schedule_Ending").Date(), Day("2004-09-09"));
}

TEST_F(Converting, PaymentsGetTheirMethodEmployeeAndTheOldBusinesssTax)
{
    old.Add("tblFraction", "(21)");
    old.Add("tblTrailers", "(1, 'Sam'), (2, 'Kim'), (3, 'Lee')");
    old.Add("tblCorp (corpid, ClientID)", "(8, 0)");
    old.Add("tblClients (Ident, Corp_Name, TrailerID)", "(1, 8, 3), (2, 8, 2)");
    old.Add("tblPayments (Client_Ident, Banking_Ident, Cash_Received, [Cheque Number])",
            "(8, 0, 105, '007'), (NULL, NULL, NULL, 'Cheque'), ('', 4, 21, 'bankcard'), (9, 0, 0, 'EFT')");

    EXPECT_THAT(Convert(), IsEmpty());
    EXPECT_THAT(Rows("SELECT Client_ID, Employee_Name, Banking_ID, Amount, GST_Included, Payment_Method, "
                     "Cheque_Number FROM Payments JOIN Employees USING (Employee_ID) ORDER BY Payment_ID"),
                ElementsAre("1|Kim|-|1050000|50000|CHEQUE|007", "0|Sam|-1|-|0|CHEQUE|-",
                            "0|Sam|-1|210000|10000|BankCard|-", "0|Sam|-|0|0|Cash|-"));
}

TEST_F(Converting, TheTaxRateComesFromTheFractionOrElseThePercentage)
{
    old.Add("tblMyCompany (Default_GST_Percent)", "(12.5)");
    old.Add("tblFraction", "(11)");
    for (const auto& [fraction, percent] : std::vector<std::pair<std::string, QString>>{
             {"NULL", "10"}, {"23.0 / 3", "15"}, {"1", "12.5"}, {"0", "12.5"}, {"'n/a'", "12.5"}}) {
        old.Execute("UPDATE tblFraction SET Fraction = " + fraction);
        Convert();
        EXPECT_EQ(GetFieldValue("infOptions.GST_Percentage").As<TaxRate>().PercentText(), percent)
            << fraction;
    }
}

TEST_F(Converting, ARefusedRowIsReportedAndCostsNothingElse)
{
    old.Add("tblTrailers", "(1, 'Sam'), (1, 'Kim')");
    old.Add("tblCorp (corpid, ClientID, Corp_Owing)", "(1, 0, 'plenty')");
    old.Add("tblClients (Ident, Corp_Name, Current_Frequency)", "(1, 1, 'weekly'), (2, 1, 7)");
    old.Add("tblDuzo (Client_Number, Job_Date, Job_Type_Code)",
            "(1, '2004-01-01', 1), (1, 'soon', 1), (2, NULL, 1)");
    old.Add("tblFrequency", "(7), ('often'), (14)");

    EXPECT_THAT(Convert(), ElementsAre(Says("TrailerID 1"), Says("weekly"), Says("plenty"), Says("soon"),
                                       Says("often")));
    EXPECT_EQ(CountRows("Employees"), 2);
    EXPECT_THAT(Rows("SELECT Client_ID FROM Client_Services"), ElementsAre("3"));
    EXPECT_THAT(Rows("SELECT Client_ID FROM Diary JOIN Diary_Services USING (Diary_ID) ORDER BY 1"),
                ElementsAre("2", "3"));
    EXPECT_THAT(Rows("SELECT Frequency_Days FROM lstFrequencies"), ElementsAre("7", "14"));
}

TEST_F(Converting, AnyOtherFailureRollsEverythingBack)
{
    AddClient("Ng");
    old.Add("tblPayments (Cash_Received)", "(5)");
    old.Execute("ALTER TABLE tblPayments DROP COLUMN Owing");

    EXPECT_THROW(Convert(), Failure);
    EXPECT_EQ(CountRows("Clients"), 1);
    EXPECT_EQ(GetFieldValue("infSystem.Database_Version").Integer(), schema::kVersion);
}

TEST_F(Converting, TheBarOnlyRisesAndEndsAt97)
{
    for (const char* table :
         {"tblTrailers", "tblGeneralLedger", "tblGLTrans", "tblMowingServices", "tblSupplier", "tblPurchases",
          "tblMyBanks", "tblBankings", "tblCorp", "tblDuzo", "tblPayments", "tblBanks"}) {
        for (int row = 0; row < 3; ++row)
            old.Execute(std::string("INSERT INTO ") + table + " DEFAULT VALUES");
    }
    Convert();
    EXPECT_TRUE(std::ranges::is_sorted(percents));
    EXPECT_EQ(percents.back(), 97);
}

} // namespace
} // namespace duzo::importing
