#include "reports/documents/rptStatement.h"

#include "platform/system/Clock.h"
#include "platform/values/Formats.h"
#include "reports/documents/rptBlocks.h"

namespace duzo::reports {

namespace {

void BeginClient(Document& document, const LetterheadBlock& letterhead, bool isFirst)
{
    if (!isFirst)
        document.StartNewPage();
    letterhead.PrintLetterhead(document);
}

void PrintInvoicesIssued(Document& document, const ClientAccount& account, const QString& taxTitle)
{
    StartList(document,
              {LeftColumn(1_in), LeftColumn(1.75_in), LeftColumn(2_in), RightColumn(1_in), RightColumn(1_in)},
              {"Invoice No.", "Date", "Description", "Amount", taxTitle});
    for (const IssuedInvoice& invoice : account.invoices)
        document.AddRow(
            WithCharge({invoice.number, FormatDate(invoice.date), invoice.description}, invoice.charge));
    if (account.total)
        AddListTotal(document, "Total", WithCharge({}, *account.total));
    document.EndTable();
}

/// The label and the note take the last two of the columns.
void PrintNotes(Document& document, const Notes& notes, const std::vector<TableColumn>& columns,
                bool boldLabel = false)
{
    if (notes.text.isEmpty())
        return;
    QStringList cells(std::ssize(columns) - 2);
    const auto label = static_cast<int>(cells.size());
    document.SetFont(notes.font);
    StartBlock(document, TableBorder::None, columns);
    document.AddRow({" "});
    TableRow& row = document.AddRow(cells << "NOTES:" << notes.text).Colour(notes.colour).WholeWords(label);
    if (boldLabel)
        row.Bold(label);
    document.EndTable();
    SetDefaultFont(document);
}

// The statement

void PrintStatementHead(Document& document, const ClientAccount& account, DateRange period)
{
    StartBlock(document, TableBorder::RuleAbove, {LeftColumn(7_in)});
    document.AddRow({'\n' + StatementHeading(period) + '\n'}).Bold().FontSize(12);
    document.EndTable();

    StartBlock(document, TableBorder::None, {LeftColumn(0.75_in), LeftColumn(6.25_in)});
    document.AddRow({"\n"});
    document.AddRow({"", account.madeOutTo}).Bold();
    document.AddRow({"\n\n"});
    document.EndTable();
    PrintSectionHeading(document, "INVOICES ISSUED\n");
}

void PrintPayments(Document& document, const PaymentList& list)
{
    PrintSectionHeading(document, "\nPAYMENTS RECEIVED\n");
    StartList(document, {LeftColumn(1.5_in), RightColumn(1.5_in)}, {"Payment date", "Amount"});
    for (const ReceivedPayment& payment : list.payments)
        document.AddRow({FormatDate(payment.date), FormatCurrency(payment.amount)});
    AddListTotal(document, "Total", {FormatCurrency(list.total)});
    document.EndTable();
}

void PrintStatementNotes(Document& document, const Notes& notes)
{
    PrintNotes(document, notes, {LeftColumn(0.75_in), LeftColumn(6.25_in)});
}

// The reminder

void PrintReminderHead(Document& document, const ClientAccount& account)
{
    StartBlock(document, TableBorder::RuleAbove, {LeftColumn(0.75_in), LeftColumn(6.25_in)});
    document.AddRow({"\n\n"});
    document.AddRow({"", account.madeOutTo}).Bold();
    document.EndTable();

    StartBlock(document, TableBorder::None, {LeftColumn(0.25_in), LeftColumn(6.75_in)});
    document.AddRow({"\n\n"});
    document.AddRow({"", "Date: " + FormatDate(Today()) + '\n'});
    document.AddRow({"", QString(kReminderHeading) + '\n'}).Bold();
    document.EndTable();
}

void PrintReminderNotes(Document& document, const Notes& notes, bool isLast)
{
    PrintNotes(document, notes, {LeftColumn(0.25_in), LeftColumn(0.75_in), LeftColumn(6_in)}, !isLast);
}

} // namespace

void PrintStatementForInvoices(Report& report, const AccountRun& run)
{
    Document& document = StartDocument(report, "Statement.doc", "Statement");
    SetDefaultFont(document);
    const LetterheadBlock letterhead(run.letterhead);
    for (const ClientAccount& account : run.accounts) {
        BeginClient(document, letterhead, &account == &run.accounts.front());
        PrintStatementHead(document, account, run.period);
        PrintInvoicesIssued(document, account, TaxTitle(run.prices));
        if (account.unpaidJobs)
            PrintUnpaidJobs(document, "UNPAID PAST DUZO", *account.unpaidJobs, run.prices);
        if (account.payments)
            PrintPayments(document, *account.payments);
        PrintStatementNotes(document, run.notes);
    }
    if (run.accounts.empty())
        PrintStatementNotes(document, run.notes);
}

void PrintRemindersForInvoices(Report& report, const AccountRun& run)
{
    Document& document = StartDocument(report, "Reminder.doc", "Reminder");
    SetDefaultFont(document);
    const LetterheadBlock letterhead(run.letterhead);
    for (const ClientAccount& account : run.accounts) {
        BeginClient(document, letterhead, &account == &run.accounts.front());
        PrintReminderHead(document, account);
        PrintInvoicesIssued(document, account, ReminderTaxTitle(run.prices));
        PrintReminderNotes(document, run.notes, &account == &run.accounts.back());
    }
    if (run.accounts.empty())
        PrintReminderNotes(document, run.notes, true);
}

} // namespace duzo::reports
