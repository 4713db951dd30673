#pragma once

#include "core/Balances.h"
#include "core/Connection.h"
#include "core/Globals.h"
#include "platform/system/Clock.h"
#include "support/sandbox/Sandbox.h"

// Rows for tests, written straight into the open database. Days are texts: "2025-03-04".

namespace duzo {

/// A column and its value: {"Suburb", "Kew"}, {"Price", 55_dollars}, {"Notes", std::nullopt}.
struct ColumnValue {
    template <class T>
    ColumnValue(const char* column, const T& value) : column(column), value(SQLValue(value))
    {}

    std::string column;
    Value value;
};
using ColumnValues = std::vector<ColumnValue>;

/// Of a column that is given twice, the later value holds.
std::int64_t InsertRow(const std::string& table, const ColumnValues& fields);
template <class ID>
ID Insert(const std::string& table, const ColumnValues& fields)
{
    return ID(InsertRow(table, fields));
}

/// The first value that a query gives: Stored("SELECT Status FROM Diary WHERE Diary_ID = ?", job).Text().
template <class... Arguments>
Value Stored(std::string_view sql, const Arguments&... arguments)
{
    return ExecuteSQL(sql, arguments...).Scalar();
}
std::int64_t CountRows(const std::string& tableAndCondition);

// Each takes further columns, or other values for those that it fills.

/// An active client that pays for itself and is invoiced with each job.
ClientID AddClient(const QString& name, const ColumnValues& more = {});
/// An active client that is billed to another.
ClientID AddSite(const QString& name, ClientID payer, const ColumnValues& more = {});
ServiceID AddService(const QString& name, const ColumnValues& more = {});
EmployeeID AddEmployee(const QString& name);

/// A job not yet done, with one line of the first service ("Mowing", made when there is none).
DiaryID AddJob(ClientID client, const QString& day, Money price, const ColumnValues& more = {});
DiaryID AddDoneJob(ClientID client, const QString& day, Money price, const ColumnValues& more = {});

/// Cash, today, linked to the jobs.
PaymentID AddPayment(ClientID client, Money amount, const std::vector<DiaryID>& jobs = {},
                     const ColumnValues& more = {});
/// Today's, with the next number and the jobs' totals.
InvoiceID AddInvoice(ClientID client, const std::vector<DiaryID>& jobs, const ColumnValues& more = {});

/// Every stored balance is its group's payments less its done jobs, worked out apart from the program.
testing::AssertionResult BalancesAreRight();

/// While it lives, the database refuses a statement: RefuseStatement("DELETE ON Payments").
[[nodiscard]] Replacement RefuseStatement(const std::string& event);

/// A new, empty business in the program folder, open and loaded as after start-up.
void OpenNewBook();

/// The fixture of tests of rules.
class BookTest : public SandboxTest {
protected:
    BookTest() { OpenNewBook(); }
    ~BookTest() override { ReleaseDatabase(); }
};

} // namespace duzo
