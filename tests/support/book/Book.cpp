#include "support/book/Book.h"

#include "core/Holidays.h"
#include "core/InvoiceNumbers.h"
#include "core/Options.h"
#include "core/Tax.h"
#include "platform/system/Folders.h"

#include <set>

namespace duzo {
namespace {

ColumnValues With(ColumnValues usual, const ColumnValues& more)
{
    usual.insert(usual.end(), more.begin(), more.end());
    return usual;
}

ServiceID FirstService()
{
    const auto service = Stored("SELECT MIN(Service_ID) FROM Services").As<ServiceID>();
    return service ? service : AddService("Mowing");
}

} // namespace

std::int64_t InsertRow(const std::string& table, const ColumnValues& fields)
{
    std::map<std::string, Value> latest;
    for (const ColumnValue& field : fields)
        latest[field.column] = field.value;

    std::string columns;
    std::string marks;
    std::vector<Value> values;
    for (const auto& [column, value] : latest) {
        columns += (values.empty() ? "[" : ", [") + column + "]";
        marks += values.empty() ? "?" : ", ?";
        values.push_back(value);
    }
    const std::string sql =
        "INSERT INTO " + table + " (" + columns + ") VALUES (" + marks + ") RETURNING rowid";
    return Connection().ExecuteWith(sql, values).Scalar().Integer();
}

std::int64_t CountRows(const std::string& tableAndCondition)
{
    return Stored("SELECT COUNT(*) FROM " + tableAndCondition).Integer();
}

ClientID AddClient(const QString& name, const ColumnValues& more)
{
    const auto client = Insert<ClientID>("Clients", With({{"Display_Name", name},
                                                          {"Status", ClientStatus::Active},
                                                          {"Statement_Type", StatementType::WithJob}},
                                                         more));
    if (std::ranges::find(more, "Billing_Client_ID", &ColumnValue::column) == more.end())
        ExecuteSQL("UPDATE Clients SET Billing_Client_ID = Client_ID WHERE Client_ID = ?", client);
    return client;
}

ClientID AddSite(const QString& name, ClientID payer, const ColumnValues& more)
{
    return AddClient(name, With({{"Billing_Client_ID", payer}, {"Is_Billed_To", false}}, more));
}

ServiceID AddService(const QString& name, const ColumnValues& more)
{
    return Insert<ServiceID>("Services",
                             With({{"Service", name}, {"Service_Code", name.left(3).toUpper()}}, more));
}

EmployeeID AddEmployee(const QString& name)
{
    return Insert<EmployeeID>("Employees", {{"Employee_Name", name}});
}

DiaryID AddJob(ClientID client, const QString& day, Money price, const ColumnValues& more)
{
    const ServiceID service = FirstService();
    const auto job = Insert<DiaryID>(
        "Diary",
        With({{"Client_ID", client},
              {"Employee_ID", gDefaultEmployeeID},
              {"Schedule_Date", Moment(day)},
              {"Status", DiaryStatus::Job},
              {"Description", Stored("SELECT Service_Code FROM Services WHERE Service_ID = ?", service)},
              {"Total_Price", price},
              {"Total_GST", GSTComponent(price)}},
             more));
    InsertRow("Diary_Services",
              {{"Diary_ID", job}, {"Service_ID", service}, {"Price", price}, {"GST", GSTComponent(price)}});
    RecomputeAmountOwing(client);
    return job;
}

DiaryID AddDoneJob(ClientID client, const QString& day, Money price, const ColumnValues& more)
{
    return AddJob(client, day, price, With({{"Status", DiaryStatus::JobDone}}, more));
}

PaymentID AddPayment(ClientID client, Money amount, const std::vector<DiaryID>& jobs,
                     const ColumnValues& more)
{
    const auto payment = Insert<PaymentID>("Payments", With({{"Client_ID", client},
                                                             {"Payment_Date", Today()},
                                                             {"Amount", amount},
                                                             {"GST_Included", GSTComponent(amount)},
                                                             {"Payment_Method", PaymentMethod::Cash}},
                                                            more));
    for (const DiaryID job : jobs)
        ExecuteSQL("UPDATE Diary SET Payment_ID = ? WHERE Diary_ID = ?", payment, job);
    RecomputeAmountOwing(client);
    return payment;
}

InvoiceID AddInvoice(ClientID client, const std::vector<DiaryID>& jobs, const ColumnValues& more)
{
    Money total;
    Money tax;
    for (const DiaryID job : jobs) {
        total += Stored("SELECT Total_Price FROM Diary WHERE Diary_ID = ?", job).Amount();
        tax += Stored("SELECT Total_GST FROM Diary WHERE Diary_ID = ?", job).Amount();
    }
    const auto invoice = Insert<InvoiceID>(
        "Invoices",
        With({{"Client_ID", client},
              {"Invoice_Number", GetNextInvoiceNumber()},
              {"Generation_Date", Today()},
              {"From_Date", Today()},
              {"To_Date", Today()},
              {"Made_Out_To", Stored("SELECT Display_Name FROM Clients WHERE Client_ID = ?", client)},
              {"Invoice_Description", "TAX INVOICE"},
              {"Statement_Type", StatementType::WithJob},
              {"Total_Amount", total},
              {"Total_GST", tax}},
             more));
    for (const DiaryID job : jobs)
        ExecuteSQL("UPDATE Diary SET Invoice_ID = ? WHERE Diary_ID = ?", invoice, job);
    return invoice;
}

testing::AssertionResult BalancesAreRight()
{
    const RecordSet clients = ExecuteSQL("SELECT * FROM Clients");
    std::map<ClientID, ClientID> payerOf;
    std::set<ClientID> payers;
    for (const Record& row : clients) {
        const auto client = row["Client_ID"].As<ClientID>();
        const auto payer = row["Billing_Client_ID"].As<ClientID>();
        payerOf[client] = payer ? payer : client;
        payers.insert(payerOf[client]);
    }
    std::map<ClientID, Money> balances;
    for (const Record& row : ExecuteSQL("SELECT Client_ID, Amount FROM Payments")) {
        const auto client = row[0].As<ClientID>();
        balances[payers.contains(client) ? client : payerOf[client]] += row[1].Amount();
    }
    for (const Record& row :
         ExecuteSQL("SELECT Client_ID, Total_Price FROM Diary WHERE Status IN ('JD', 'JI', 'JP', 'JU')"))
        balances[payerOf[row[0].As<ClientID>()]] -= row[1].Amount();

    for (const Record& row : clients) {
        const Money stored = row["Account_Balance"].Amount();
        const Money right = balances[row["Client_ID"].As<ClientID>()];
        if (stored != right)
            return testing::AssertionFailure() << row["Display_Name"].Text() << " has the balance "
                                               << stored.PlainText() << " in place of " << right.PlainText();
    }
    return testing::AssertionSuccess();
}

Replacement RefuseStatement(const std::string& event)
{
    ExecuteSQL("CREATE TEMP TRIGGER Refusal BEFORE " + event + " BEGIN SELECT RAISE(ABORT, 'Refused'); END");
    return {nullptr, [](void*) { ExecuteSQL("DROP TRIGGER IF EXISTS Refusal"); }};
}

void OpenNewBook()
{
    const QString path = ProgramFolder() + "/" + kDatabaseFileName;
    CreateDatabase(path);
    OpenDatabase(path);
    LoadUserSettings();
    LoadOptions();
    LoadBusinessDetails();
    LoadDefaults();
    LoadHolidaysIntoArray();
}

} // namespace duzo
