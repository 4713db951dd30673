#include "reports/documents/modStatementContent.h"

#include "core/Connection.h"
#include "core/Tax.h"
#include "platform/values/Formats.h"
#include "reports/modGrouping.h"

namespace duzo::reports {

namespace {

/// One group of rows for each client.
std::vector<Records> ListedInvoices()
{
    return GroupBy(ExecuteSQL(R"(
        SELECT Invoices.Client_ID, Made_Out_To, Invoice_Number, Generation_Date, Invoice_Description,
            Total_Amount, Total_GST, InvoiceWithUnpaidPastDuzo, StatementWithPayments,
            Clients.Client_ID IS NOT NULL AS Has_Client
        FROM Invoices LEFT JOIN Clients ON Invoices.Client_ID = Clients.Client_ID
        WHERE Invoice_ID IN (SELECT Invoice_ID FROM lstInvoicesToPrint)
        ORDER BY Invoices.Client_ID, Generation_Date, Invoice_ID)"),
                   "Client_ID");
}

ClientAccount AccountOf(const Records& invoices, Prices prices)
{
    ClientAccount account{.madeOutTo = invoices.front()["Made_Out_To"].Text()};
    Charge total = Charge::Zero();
    for (const Record& row : invoices) {
        account.invoices.push_back({.number = row["Invoice_Number"].Text(),
                                    .date = row["Generation_Date"].Date(),
                                    .description = row["Invoice_Description"].Text(),
                                    .charge = ChargeOf(row["Total_Amount"], row["Total_GST"], prices)});
        total += account.invoices.back().charge;
    }
    if (!SumOf(invoices, "Total_Amount").IsZero())
        account.total = total;
    return account;
}

PaymentList PaymentsDuring(DateRange period, ClientID client)
{
    const RecordSet rows = ExecuteSQL("SELECT Payment_Date, Amount FROM Payments WHERE Client_ID = ? "
                                      "AND Payment_Date BETWEEN ? AND ? ORDER BY Payment_Date, Payment_ID",
                                      client, period.from, EndOfDay(period.to));
    const auto paymentOf = [](const Record& row) {
        return ReceivedPayment{row["Payment_Date"].Date(), row["Amount"].As<std::optional<Money>>()};
    };
    return {rows.Map(paymentOf), SumOf(rows, "Amount")};
}

AccountRun RunWithStationery(Prices prices, Rendering rendering)
{
    AccountRun run{.prices = prices};
    run.letterhead = ReadLetterheadDetails(run.omissions);
    run.notes = ReadNotes(rendering, run.omissions);
    return run;
}

} // namespace

AccountRun LoadStatementRun(DateRange period, Prices prices, Rendering rendering)
{
    AccountRun run = RunWithStationery(prices, rendering);
    run.period = period;
    for (const Records& invoices : ListedInvoices()) {
        const Record& first = invoices.front();
        if (!first["Has_Client"].Flag())
            continue;
        const auto client = first["Client_ID"].As<ClientID>();
        ClientAccount& account = run.accounts.emplace_back(AccountOf(invoices, prices));
        if (first["InvoiceWithUnpaidPastDuzo"].Flag())
            account.unpaidJobs = UnpaidJobsDuring(period, client, prices);
        if (first["StatementWithPayments"].Flag())
            account.payments = PaymentsDuring(period, client);
    }
    return run;
}

AccountRun LoadReminderRun(Prices prices, Rendering rendering)
{
    AccountRun run = RunWithStationery(prices, rendering);
    for (const Records& invoices : ListedInvoices())
        run.accounts.push_back(AccountOf(invoices, prices));
    return run;
}

QString StatementHeading(DateRange period)
{
    return "STATEMENT FROM " + FormatDate(period.from) + " TO " + FormatDate(period.to);
}

QString ReminderTaxTitle(Prices prices)
{
    return prices == Prices::IncludeTax ? TaxCaption() : gTaxName;
}

} // namespace duzo::reports
