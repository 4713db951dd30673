#include "samplebook/Business.h"

#include "core/Connection.h"
#include "core/Statuses.h"

namespace duzo::samplebook {
namespace {

void WriteOwnersDetails()
{
    const auto division =
        ExecuteSQL("INSERT INTO Divisions (Division_Name) VALUES ('Mowing')").InsertedKey<DivisionID>();
    ExecuteSQL(R"(UPDATE infPersonalDetails SET Company_Name = 'Greenway Lawns & Gardens', First_Name = 'Tom',
                      Surname = 'Hartley', Street_Number = '14', Street = 'Orchard Grove', Suburb = 'BLACKBURN',
                      Post_Code = '3130', Phone_1 = '03 5550 0142', Phone_2 = '0491 570 006',
                      Email = 'tom@greenway.example', ABN = '12 345 678 901', Account_Name = 'Greenway Lawns',
                      BSB_Account_Number = '000-123 10234567', Division_ID = ?)",
               division);
    ExecuteSQL("UPDATE infOptions SET Invoice_Notes = 'Thank you for your business.'");
}

std::vector<EmployeeID> AddEmployees()
{
    ExecuteSQL("UPDATE Employees SET Employee_Name = 'Tom Hartley'");
    ExecuteSQL("INSERT INTO Employees (Employee_Name) VALUES ('Priya Nair'), ('Luca Bianchi')");
    return ExecuteSQL("SELECT Employee_ID FROM Employees ORDER BY Employee_ID").List<EmployeeID>();
}

Service AddService(const QString& name, const QString& code, GLAccountID account, bool regular)
{
    const auto sequence = ExecuteSQL("SELECT COUNT(*) + 1 FROM Services").Scalar().Integer();
    const auto id = ExecuteSQL(R"(INSERT INTO Services (Service, Service_Code, Default_GL_Account_ID,
                                      Sequence_Number, Regular, "Default") VALUES (?, ?, ?, ?, ?, ?))",
                               name, code, account, sequence, regular, sequence == 1)
                        .InsertedKey<ServiceID>();
    return {id, code, account};
}

BankAccountID AddBankAccount(const QString& name, const QString& number)
{
    return ExecuteSQL("INSERT INTO Bank_Accounts (Bank_Account_Name, Bank_Account_Number) VALUES (?, ?)",
                      name, number)
        .InsertedKey<BankAccountID>();
}

} // namespace

GLAccountID AddLedgerAccount(const QString& type, const QString& number, const QString& name, Money budget)
{
    return ExecuteSQL(R"(INSERT INTO General_Ledger_Accounts (GL_Account_Type, GL_Account_Number,
                             GL_Account_Name, Budget_Amount) VALUES (?, ?, ?, ?))",
                      type, number, name, budget)
        .InsertedKey<GLAccountID>();
}

Business SetUpBusiness()
{
    WriteOwnersDetails();
    const GLAccountID lawns = AddLedgerAccount(AccountType::Revenue, "100", "Lawn care", 120000_dollars);
    const GLAccountID gardens = AddLedgerAccount(AccountType::Revenue, "110", "Garden care", 20000_dollars);
    const GLAccountID cleanUps = AddLedgerAccount(AccountType::Revenue, "120", "Clean-ups", 8000_dollars);

    Business business{
        .employees = AddEmployees(),
        .mowing = AddService("Lawn mowing", "Mow", lawns, true),
        .edging = AddService("Edging and weeding", "Edges", gardens, true),
        .extras = {AddService("Hedge trimming", "Hedges", gardens, false),
                   AddService("Pruning", "Prune", gardens, false),
                   AddService("Gutter cleaning", "Gutters", cleanUps, false),
                   AddService("Rubbish removal", "Rubbish", cleanUps, false)},
        .bankAccount = AddBankAccount("Business cheque account", "000-123 10234567"),
    };
    AddBankAccount("Tax savings account", "000-123 10987654");
    for (const char* bank : kBanks)
        ExecuteSQL("INSERT INTO lstBanks (Bank) VALUES (?)", bank);
    return business;
}

} // namespace duzo::samplebook
