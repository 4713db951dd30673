#include "reports/documents/modInvoiceContent.h"

#include "billing/modInvoiceOptions.h"
#include "core/Connection.h"
#include "platform/values/Formats.h"
#include "platform/values/Text.h"

namespace duzo::reports {

namespace {

constexpr auto kInvoiceQuery =
    "SELECT Generation_Date, Invoice_Description, Made_Out_To, Invoice_Number, Invoice_Notes, "
    "Clients.Client_ID, InvoiceWithOutstanding, InvoiceWithNextJob, InvoiceWithUnpaidPastDuzo, "
    "Account_Balance FROM Invoices LEFT JOIN Clients ON Invoices.Client_ID = Clients.Client_ID "
    "WHERE Invoice_ID = ?";

InvoiceContent ContentOf(InvoiceID id, const Record& row, Prices prices, QString termsOfTrade)
{
    InvoiceContent invoice{.id = id,
                           .description = Trim(row["Invoice_Description"].Text()),
                           .number = Trim(row["Invoice_Number"].Text()),
                           .date = row["Generation_Date"].Date(),
                           .madeOutTo = row["Made_Out_To"].Text(),
                           .showsNextJob = row["InvoiceWithNextJob"].Flag(),
                           .notes = Trim(row["Invoice_Notes"].Text())};
    invoice.workDone = WorkDoneOn(id, prices, invoice.showsNextJob);
    invoice.total = *invoice.workDone.total.amount;
    if (row["InvoiceWithUnpaidPastDuzo"].Flag()) {
        invoice.unpaidJobs = UnpaidJobsBesides(id, row["Client_ID"].As<ClientID>(), prices);
        invoice.total += *invoice.unpaidJobs->total.amount;
    }
    invoice.payable = row["InvoiceWithOutstanding"].Flag() ? -row["Account_Balance"].Amount() : invoice.total;
    invoice.termsOfTrade = termsOfTrade.replace("[AMOUNT]", FormatCurrency(invoice.payable));
    return invoice;
}

} // namespace

InvoiceRun LoadInvoiceRun(Prices prices, Rendering rendering)
{
    // One transaction spares each of the many queries from locking the file anew.
    Transaction reading;
    InvoiceRun run{.prices = prices};
    run.letterhead = ReadLetterheadDetails(run.omissions);
    run.notes = ReadNotes(rendering, run.omissions);
    const QString termsOfTrade = billing::TermsOfTrade();
    for (const InvoiceID id :
         ExecuteSQL("SELECT DISTINCT Invoice_ID FROM lstInvoicesToPrint ORDER BY 1").List<InvoiceID>()) {
        const auto row = ExecuteSQL(kInvoiceQuery, id).First();
        if (!row)
            run.omissions << "An invoice is left out, because it has been deleted.";
        else if ((*row)["Client_ID"].IsNull())
            run.omissions << QString("Invoice %1 is left out, because its client has been deleted.")
                                 .arg((*row)["Invoice_Number"].Text());
        else
            run.invoices.push_back(ContentOf(id, *row, prices, termsOfTrade));
    }
    reading.Commit();
    return run;
}

QString InvoiceQueryText(InvoiceID invoice)
{
    return QString(kInvoiceQuery).replace(u'?', QString::number(invoice.Number()));
}

QString InvoiceFileName(const QString& name)
{
    return "Invoice - " + NameAndTime(name) + ".pdf";
}

QString TaxRemark(Prices prices)
{
    return prices == Prices::IncludeTax && !gTaxName.isEmpty() ? '(' + TaxTitle(prices) + ')' : QString();
}

} // namespace duzo::reports
