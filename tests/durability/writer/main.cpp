// endless-writer FILE: runs one command after another on client 1 until it is killed, and prints the number
// of each when it has been committed. A command does a job, invoices it and receives its payment.

#include "core/Balances.h"
#include "core/Connection.h"
#include "core/InvoiceNumbers.h"
#include "platform/system/Clock.h"

#include <QCoreApplication>

#include <iostream>

using namespace duzo;

namespace {

QString RunCommand(ClientID client)
{
    Transaction transaction;
    const QString number = GetNextInvoiceNumber();
    const auto invoice =
        ExecuteSQL("INSERT INTO Invoices (Client_ID, Invoice_Number) VALUES (?, ?)", client, number)
            .InsertedKey<InvoiceID>();
    const auto job =
        ExecuteSQL(R"(INSERT INTO Diary (Client_ID, Schedule_Date, Status, Total_Price, Invoice_ID,
                                       Notes) VALUES (?, ?, 'JI', ?, ?, ?))",
                   client, Today(), 55_dollars, invoice, QString(20'000, 'x'))
            .InsertedKey<DiaryID>();
    const auto payment =
        ExecuteSQL("INSERT INTO Payments (Client_ID, Amount) VALUES (?, ?)", client, 50_dollars)
            .InsertedKey<PaymentID>();
    ExecuteSQL("UPDATE Diary SET Payment_ID = ? WHERE Diary_ID = ?", payment, job);
    RecomputeAmountOwing(client);
    transaction.Commit();
    return number;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    OpenDatabase(QCoreApplication::arguments().value(1));
    // So small a cache sends half-done commands to the file itself, as a large command would.
    ExecuteSQL("PRAGMA cache_size = 1");
    for (;;)
        std::cout << RunCommand(ClientID(1)).toStdString() << std::endl;
}
