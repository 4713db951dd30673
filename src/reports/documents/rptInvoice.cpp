#include "reports/documents/rptInvoice.h"

#include "platform/values/Formats.h"
#include "reports/documents/rptBlocks.h"

namespace duzo::reports {

namespace {

QString BankDetails(const Letterhead& letterhead)
{
    return "EFT\nAccount Name: " + letterhead.accountName + "\nBSB_Account Number " + letterhead.bsb + '\n';
}

void PrintHeading(Document& document, const InvoiceContent& invoice)
{
    StartBlock(document, TableBorder::RuleAbove, {LeftColumn(3.5_in), RightColumn(3.5_in)});
    document.AddRow({'\n' + invoice.description, "\nInvoice No: " + invoice.number + '\n'})
        .Bold()
        .FontSize(12);
    document.AddRow({"DATE: " + FormatDate(invoice.date)}).Bold();
    document.EndTable();

    PrintSectionHeading(document, "\nINVOICE TO: ");
    StartBlock(document, TableBorder::None, {LeftColumn(1_in), LeftColumn(6_in)});
    document.AddRow({"", '\n' + invoice.madeOutTo}).Bold();
    document.EndTable();
}

void PrintWorkDone(Document& document, const InvoiceContent& invoice, Prices prices)
{
    PrintSectionHeading(document, "\n\nWORK DONE: ");
    if (invoice.showsNextJob)
        StartList(
            document,
            {LeftColumn(1_in), LeftColumn(2_in), LeftColumn(1_in), RightColumn(1_in), RightColumn(1_in)},
            {"Date", "Service", "Next Job", "Price", TaxTitle(prices)});
    else
        StartList(document, {LeftColumn(1.5_in), LeftColumn(2.5_in), RightColumn(1_in), RightColumn(1_in)},
                  {"Date", "Service", "Price ", TaxTitle(prices)});
    FinishJobList(document, invoice.workDone, [&](const JobLine& line) {
        QStringList cells{FormatDate(line.date), line.service};
        return invoice.showsNextJob ? cells << FormatDate(line.nextJob) : cells;
    });
}

void PrintTotals(Document& document, const InvoiceContent& invoice, Prices prices)
{
    StartBlock(document, TableBorder::None, {RightColumn(7_in)});
    document.AddRow({"\nINVOICE TOTAL " + TaxRemark(prices) + " : " + FormatCurrency(invoice.total) + '\n'})
        .Bold()
        .KeepWithNext();
    document.AddRow({"\nTOTAL AMOUNT PAYABLE : " + FormatCurrency(invoice.payable) + '\n'}).Bold();
    document.EndTable();
}

void PrintNotes(Document& document, const QString& ofTheInvoice, const Notes& general)
{
    if (!ofTheInvoice.isEmpty()) {
        StartBlock(document, TableBorder::None, {LeftColumn(0.75_in), LeftColumn(6.25_in)});
        document.AddRow({"\nNOTES: ", '\n' + ofTheInvoice + '\n'}).Bold(0);
        document.EndTable();
    }
    if (!general.text.isEmpty()) {
        document.SetFont(general.font);
        StartBlock(document, TableBorder::None, {LeftColumn(7_in)});
        document.AddRow({'\n' + general.text + '\n'}).Colour(general.colour);
        document.EndTable();
        // The note's weight and slant stay for the rest of the run.
        document.SetFont({.points = 9, .bold = general.font.bold, .italic = general.font.italic});
    }
}

void PrintSlip(Document& document, const InvoiceContent& invoice, const Letterhead& letterhead)
{
    document.SetRuleStyle(RuleStyle::Dashed);
    StartBlock(document, TableBorder::RuleBelow, {LeftColumn(7_in)});
    document.AddRow({"[Please cut here]"}).Align(CellAlign::Centre);
    document.EndTable();

    StartBlock(document, TableBorder::None, {LeftColumn(3.5_in), RightColumn(3.5_in)});
    document.AddRow({"\nREMITTANCE SLIP: \n"}).Bold().FontSize(12);
    document.AddRow({invoice.description, "Invoice No: " + invoice.number}).Bold().FontSize(11);
    document.AddRow({'\n' + invoice.termsOfTrade}).SpanAll().Bold().FontSize(11);
    document.EndTable();

    StartBlock(document, TableBorder::RuleBelow, {LeftColumn(0.75_in), LeftColumn(6.25_in)});
    document.AddRow({" ", '\n' + letterhead.company + '\n' + letterhead.PlainAddress() + "\n\n"}).Bold();
    document.AddRow({"From : ", invoice.madeOutTo + '\n'}).Bold(1);
    document.AddRow({FormatDate(invoice.date)}).SpanAll().FontSize(7);
    document.EndTable();
    document.SetRuleStyle(RuleStyle::Solid);
}

/// The slip has its fixed place near the foot of the page, unless it has to start higher to stay whole.
Twips SlipTop(const Document& document, const InvoiceContent& invoice, const Letterhead& letterhead)
{
    Document trial(document.Paper());
    trial.SetMargins(document.Margins());
    trial.SetFont(document.Font());
    const Twips top = trial.Position();
    PrintSlip(trial, invoice, letterhead);
    if (trial.PageCount() > 1)
        return top;

    constexpr Twips kLeewayForWordProcessors = 300;
    const Twips foot = document.SheetSize().height() - document.Margins().bottom() - kLeewayForWordProcessors;
    const Twips usual = document.Paper() == QPageSize::Letter ? 11000 : 12000;
    return std::min(usual, foot - (trial.Position() - top));
}

void PrintBelowLetterhead(Document& document, const InvoiceContent& invoice, const InvoiceRun& run)
{
    PrintHeading(document, invoice);
    PrintWorkDone(document, invoice, run.prices);
    if (invoice.unpaidJobs)
        PrintUnpaidJobs(document, "UNPAID PAST DUZO: ", *invoice.unpaidJobs, run.prices);
    PrintTotals(document, invoice, run.prices);
    PrintNotes(document, invoice.notes, run.notes);

    const Twips slipTop = SlipTop(document, invoice, run.letterhead);
    if (document.Position() >= slipTop)
        document.StartNewPage();
    document.MoveTo(slipTop);
    PrintSlip(document, invoice, run.letterhead);
}

} // namespace

void PrintInvoice(Report& report, const InvoiceRun& run, const QString& name)
{
    Document& document = StartDocument(report, InvoiceFileName(name) + ".rtf", "Invoice");
    document.SetMargins({Document::kDefaultMargin, 1.5_cm, Document::kDefaultMargin, 0.5_cm});
    SetDefaultFont(document);
    const LetterheadBlock letterhead(run.letterhead, BankDetails(run.letterhead));
    for (const InvoiceContent& invoice : run.invoices) {
        if (&invoice != &run.invoices.front())
            document.StartNewPage();
        letterhead.PrintLetterhead(document);
        PrintBelowLetterhead(document, invoice, run);
    }
}

} // namespace duzo::reports
