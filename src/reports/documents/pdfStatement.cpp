#include "reports/documents/pdfStatement.h"

#include "platform/system/Clock.h"
#include "platform/values/Formats.h"
#include "reports/documents/pdfBlocks.h"

namespace duzo::reports {

namespace {

constexpr double kLineStep = PdfPages::kLineStep;

/// The steps in which the last statement of a run differs from the others.
struct TailSpacing {
    double beforeTotal;
    double extraBeforeJob;
    double beforePayments;
};
constexpr TailSpacing kUsualTail{0.25, 0, 0.5};
constexpr TailSpacing kLastTail{kLineStep, kLineStep, 0.75};

void PrintRule(PdfPages& pages)
{
    pages.AddLine(kRuleStep, 1);
}

void PrintTotal(PdfPages& pages, double step, const Charge& total)
{
    PrintRule(pages);
    pages.AddRow(step, Bold(), WithAmounts({{12, "Total"}}, total));
}

/// The list starts at x.
void PrintInvoicesIssued(PdfPages& pages, double x, const ClientAccount& account, const QString& taxTitle)
{
    pages.AddRow(
        kLineStep, Bold(),
        WithAmounts({{x, "Invoice No."}, {x + 2, "Date"}, {x + 4, "Description"}}, "Amount", taxTitle));
    PrintRule(pages);
    for (const IssuedInvoice& invoice : account.invoices)
        pages.AddRow(
            kLineStep, Regular(),
            WithAmounts(
                {{x, invoice.number}, {x + 2, FormatDate(invoice.date)}, {x + 4, invoice.description}},
                invoice.charge));
}

void PrintNotes(PdfPages& pages, const Notes& notes)
{
    pages.AdvancePDFY(0.5);
    pages.AddText(NotesFontPDF(notes), {1, notes.text});
}

void PrintUnpaidJobs(PdfPages& pages, const JobList& jobs, Prices prices, const TailSpacing& spacing)
{
    pages.AddRow(0.5, Bold(), {{1, "UNPAID PAST DUZO"}});
    pages.AddRow(0.5, Bold(),
                 WithAmounts({{3, "Invoice No."}, {5, "Date"}, {7, "Service"}}, "Price", TaxTitle(prices)));
    PrintRule(pages);
    for (const SiteJobs& site : jobs.sites)
        for (const JobLine& line : site.lines) {
            pages.AdvancePDFY(spacing.extraBeforeJob);
            if (&line == &site.lines.front()) {
                pages.AddText(Bold(), {1, site.name + '\n' + site.street + '\n' + site.suburb});
                PrintRule(pages);
            }
            pages.AddRow(kLineStep, Regular(),
                         WithAmounts({{3, line.invoiceNumber}, {5, FormatDate(line.date)}, {7, line.service}},
                                     line.charge));
        }
    PrintTotal(pages, kLineStep, jobs.total);
}

void PrintPayments(PdfPages& pages, const PaymentList& list, const TailSpacing& spacing)
{
    pages.AddRow(spacing.beforePayments, Bold(), {{1, "PAYMENTS RECEIVED"}});
    pages.AddRow(0.5, Bold(), {{3, "Payment date"}, {6, "Amount"}});
    PrintRule(pages);
    for (const ReceivedPayment& payment : list.payments)
        pages.AddRow(kLineStep, Regular(),
                     {{3, FormatDate(payment.date)}, {6, FormatCurrency(payment.amount)}});
    if (list.payments.empty())
        pages.AdvancePDFY(kLineStep);
    PrintRule(pages);
    pages.AddRow(kLineStep, Bold(), {{3, "Total"}, {6, FormatCurrency(list.total)}});
}

void PrintStatement(PdfPages& pages, const ClientAccount& account, const AccountRun& run)
{
    pages.AddRow(0.75, Bold(9), {{1, StatementHeading(run.period)}});
    pages.AdvancePDFY(0.75);
    pages.AddText(Bold(), {3, account.madeOutTo});
    pages.AddRow(1, Bold(), {{1, "INVOICES ISSUED"}});
    PrintInvoicesIssued(pages, 3, account, TaxTitle(run.prices));

    const TailSpacing& spacing = &account == &run.accounts.back() ? kLastTail : kUsualTail;
    if (account.total)
        PrintTotal(pages, spacing.beforeTotal, *account.total);
    if (account.unpaidJobs)
        PrintUnpaidJobs(pages, *account.unpaidJobs, run.prices, spacing);
    if (account.payments)
        PrintPayments(pages, *account.payments, spacing);
}

void PrintReminder(PdfPages& pages, const ClientAccount& account, const AccountRun& run)
{
    pages.AdvancePDFY(1);
    pages.AddText(Bold(), {3, account.madeOutTo});
    pages.AddRow(1, Bold(), {{1, "DATE: " + FormatDate(Today())}});
    pages.AddRow(0.75, Bold(), {{1, kReminderHeading}});
    pages.AdvancePDFY(1);
    PrintInvoicesIssued(pages, 1, account, ReminderTaxTitle(run.prices));
    if (account.total)
        PrintTotal(pages, kLineStep, *account.total);
}

/// Puts each client's `body` between the letterhead and the notes.
void PrintRun(PdfPages pages, const AccountRun& run, decltype(PrintStatement)* body)
{
    for (const ClientAccount& account : run.accounts) {
        if (&account != &run.accounts.front())
            pages.StartNewPage();
        PrintHeaderPDF(pages, run.letterhead);
        body(pages, account, run);
        PrintNotes(pages, run.notes);
    }
    if (run.accounts.empty())
        PrintNotes(pages, run.notes);
    pages.Finish();
}

} // namespace

void PrintStatementForInvoicesPDF(const PdfSetting& setting, const AccountRun& run, bool bNoView)
{
    const PdfFile file{.name = "Statement-" + TimeInFileName() + ".pdf",
                       .title = "Statement",
                       .subject = "Statement",
                       .announced = !bNoView};
    PrintRun({setting, file}, run, PrintStatement);
}

void PrintRemindersForInvoicesPDF(const PdfSetting& setting, const AccountRun& run)
{
    const PdfFile file{
        .name = "Reminder-" + TimeInFileName() + ".pdf", .title = "Statement", .subject = "Reminder"};
    PrintRun({setting, file}, run, PrintReminder);
}

} // namespace duzo::reports
