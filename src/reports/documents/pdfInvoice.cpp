#include "reports/documents/pdfInvoice.h"

#include "platform/values/Formats.h"
#include "reports/documents/pdfBlocks.h"
#include "webservice/KWS.h"

namespace duzo::reports {

namespace {

constexpr double kLineStep = PdfPages::kLineStep;
constexpr PdfFont kTermsFont{.style = pdf::Style::Bold, .colour = 9};

/// It names the last address at which work is listed.
QString SubjectOf(const InvoiceRun& run)
{
    QString subject = "Invoice";
    for (const InvoiceContent& invoice : run.invoices)
        if (!invoice.workDone.sites.empty())
            subject = "Invoice - " + invoice.workDone.sites.back().Address();
    return subject;
}

void PrintRule(PdfPages& pages)
{
    pages.AddLine(kRuleStep, 2);
}

void PrintTitle(PdfPages& pages, double step, const InvoiceContent& invoice)
{
    pages.AddRow(step, Bold(9), {{1, invoice.description}, {16, "Invoice No: " + invoice.number}});
}

void PrintHeading(PdfPages& pages, const InvoiceContent& invoice)
{
    PrintTitle(pages, 0.75, invoice);
    pages.AddRow(0.75, Bold(9), {{1, "DATE: " + FormatDate(invoice.date)}});
    pages.AddRow(1, Bold(), {{1, "INVOICE TO:"}});
    pages.AddText(Bold(), {3, invoice.madeOutTo});
}

void PrintSite(PdfPages& pages, double step, const SiteJobs& site)
{
    pages.AddRow(step, Bold(), {{1, site.name}});
    pages.AddText(Bold(), {1, site.Address()});
    pages.AddText(Regular(), {1, site.workCover});
    PrintRule(pages);
}

void PrintWorkDone(PdfPages& pages, const InvoiceContent& invoice, Prices prices)
{
    const double priceAt = invoice.showsNextJob ? 14 : 12;
    const auto cells = [&](const QString& date, const QString& service, const QString& nextJob) {
        std::vector<PdfCell> start{{3, date}, {5, service}};
        if (invoice.showsNextJob)
            start.push_back({12, nextJob});
        return start;
    };

    pages.AddRow(1, Bold(), {{1, "WORK DONE "}});
    pages.AddRow(kLineStep, Bold(),
                 WithAmounts(cells("Date", "Service", "Next Job"), "Price", TaxTitle(prices), priceAt));
    PrintRule(pages);
    for (const SiteJobs& site : invoice.workDone.sites) {
        PrintSite(pages, kLineStep, site);
        for (const JobLine& line : site.lines)
            pages.AddRow(kLineStep, Regular(),
                         WithAmounts(cells(FormatDate(line.date), line.service, FormatDate(line.nextJob)),
                                     line.charge, priceAt));
    }
    PrintRule(pages);
    pages.AddRow(kLineStep, Bold(),
                 WithAmounts({{invoice.showsNextJob ? 9.0 : 5.0, "Total"}}, invoice.workDone.total, priceAt));
}

void PrintUnpaidJobs(PdfPages& pages, const JobList& jobs, Prices prices)
{
    pages.AddRow(1, Bold(), {{1, "UNPAID PAST DUZO"}});
    pages.AddRow(0.5, Bold(),
                 WithAmounts({{3, "Invoice No."}, {5, "Date"}, {9, "Service"}}, "Price", TaxTitle(prices)));
    PrintRule(pages);
    for (const SiteJobs& site : jobs.sites) {
        PrintSite(pages, 0.5, site);
        for (const JobLine& line : site.lines)
            pages.AddRow(kLineStep, Regular(),
                         WithAmounts({{3, line.invoiceNumber}, {5, FormatDate(line.date)}, {9, line.service}},
                                     line.charge));
    }
    PrintRule(pages);
    pages.AddRow(kLineStep, Bold(), WithAmounts({{12, "Total"}}, jobs.total));
    PrintRule(pages);
}

void PrintTotals(PdfPages& pages, const InvoiceContent& invoice, Prices prices)
{
    const QString label =
        prices == Prices::IncludeTax ? "INVOICE TOTAL " + TaxRemark(prices) + " : " : "INVOICE TOTAL : ";
    pages.AddRow(0.75, Bold(9), {{12, label + FormatCurrency(invoice.total)}});
    pages.AddRow(1, Bold(10), {{12, "TOTAL AMOUNT PAYABLE : " + FormatCurrency(invoice.payable)}});
}

void PrintNotes(PdfPages& pages, const QString& ofTheInvoice, const Notes& general)
{
    if (!ofTheInvoice.isEmpty())
        pages.AdvancePDFY(kLineStep); // clear of the amount payable
    pages.AddText(NotesFontPDF(general), {1, ofTheInvoice});
    pages.AdvancePDFY(0.5);
    pages.AddText(NotesFontPDF(general), {1, general.text});
}

/// The slip has its fixed place near the foot of the page, unless it has to start higher to stay whole.
void PrintSlip(PdfPages& pages, const InvoiceContent& invoice, const Letterhead& letterhead)
{
    const PdfCell terms{1, invoice.termsOfTrade};
    const PdfCell business{3, letterhead.PlainAddress()};
    const PdfCell client{3, invoice.madeOutTo};
    constexpr double kUsualTop = 20;
    constexpr double kFixedSteps = 5; // those below, added up
    const double height = kFixedSteps + pages.HeightOf(kTermsFont, terms) +
                          pages.HeightOf(Regular(), business) + pages.HeightOf(Regular(), client);
    const double top = std::clamp(pages.Foot() - kRuleStep - height, PdfPages::kContinuedTop, kUsualTop);
    if (pages.Position() > top)
        pages.StartNewPage();
    pages.MoveTo(top);

    pages.AddRow(0.75, Regular(), {{8, "[Please cut here]"}});
    PrintRule(pages);
    pages.AddRow(0.75, Bold(9), {{1, "REMITTANCE SLIP:"}});
    PrintTitle(pages, 0.5, invoice);
    pages.AdvancePDFY(0.75);
    pages.AddText(kTermsFont, terms);
    pages.AddRow(0.75, Regular(), {{3, letterhead.company}});
    pages.AddText(Regular(), business);
    pages.AddRow(0.75, Regular(), {{1, "From :"}});
    pages.AddText(Regular(), client);
    pages.AddRow(0.5, Regular(6), {{1, FormatDate(invoice.date)}});
}

} // namespace

void PrintInvoicePDF(const PdfSetting& setting, const InvoiceRun& run, const QString& name, Delivery delivery)
{
    PdfPages pages(setting, {.name = InvoiceFileName(name),
                             .title = "Invoice",
                             .subject = SubjectOf(run),
                             .announced = delivery == Delivery::Show});
    gKWS->Log("PrintInvoicePDF() 1 InvFile:" + pages.Path());
    for (const InvoiceContent& invoice : run.invoices) {
        if (&invoice != &run.invoices.front())
            pages.StartNewPage();
        gKWS->Log("PrintInvoicePDF() 2 InvFile:" + pages.Path());
        PrintHeaderPDF(pages, run.letterhead);
        gKWS->Log("PrintInvoicePDF() 3 MySQL:" + InvoiceQueryText(invoice.id));
        PrintHeading(pages, invoice);
        PrintWorkDone(pages, invoice, run.prices);
        if (invoice.unpaidJobs)
            PrintUnpaidJobs(pages, *invoice.unpaidJobs, run.prices);
        PrintTotals(pages, invoice, run.prices);
        PrintNotes(pages, invoice.notes, run.notes);
        PrintSlip(pages, invoice, run.letterhead);
    }
    gKWS->Log("PrintInvoicePDF() 4 PDFEndDoc");
    pages.Finish();
}

} // namespace duzo::reports
