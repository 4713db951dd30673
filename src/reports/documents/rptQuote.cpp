#include "reports/documents/rptQuote.h"

#include "platform/values/Formats.h"
#include "reports/documents/rptBlocks.h"

namespace duzo::reports {

namespace {

void PrintTitle(Document& document, const QStringList& cells)
{
    StartBlock(document, TableBorder::RuleAbove, {LeftColumn(3.5_in), RightColumn(3.5_in)});
    document.AddRow(cells).Bold().FontSize(12);
    document.EndTable();
}

void PrintAddressee(Document& document, const QString& client)
{
    if (client.isEmpty())
        return;
    StartBlock(document, TableBorder::None, {LeftColumn(0.75_in), LeftColumn(6.25_in)});
    document.AddRow({"", '\n' + client}).Bold();
    document.EndTable();
}

void PrintDetails(Document& document, const QuoteContent& quote)
{
    const bool showsTax = quote.prices == Prices::ExcludeTax;
    const auto amounts = [&](const Charge& charge) {
        return showsTax ? WithCharge({}, charge) : QStringList{FormatCurrency(charge.amount)};
    };

    PrintSectionHeading(document, "\n\nQUOTE DETAILS: \n");
    if (showsTax)
        StartList(document, {LeftColumn(1.5_in), LeftColumn(3.5_in), RightColumn(1_in), RightColumn(1_in)},
                  {"Service", "Job Description", "Price", gTaxName});
    else
        StartList(document, {LeftColumn(1.75_in), LeftColumn(4_in), RightColumn(1.25_in)},
                  {"Service", "Job Description",
                   gTaxName.isEmpty() ? QString("Price") : "Price (" + TaxIncludedTitle() + ')'});
    for (const QuoteLine& line : quote.lines)
        document.AddRow(QStringList{line.service, line.description} + amounts(line.charge));
    AddListTotal(document, "Total quote price", amounts(quote.total));
    document.EndTable();
}

void PrintAcceptanceSlip(Document& document, const QuoteContent& quote)
{
    StartBlock(document, TableBorder::None, {LeftColumn(7_in)});
    document.AddRow({"\n\n\n"});
    document.EndTable();
    document.SetRuleStyle(RuleStyle::Dashed);
    PrintTitle(document, {"\nQUOTATION ACCEPTANCE: "});

    const std::vector columns{LeftColumn(0.5_in), LeftColumn(6.5_in)};
    const Letterhead& business = quote.letterhead;
    StartBlock(document, TableBorder::None, columns);
    document.AddRow({"\nTo : ", '\n' + business.company + '\n' + business.PlainAddress() + "\n\n"}).Bold(1);
    document.AddRow({"\nFrom : ", '\n' + quote.client + '\n'}).Bold(1);
    document.EndTable();

    StartBlock(document, TableBorder::RuleBelow, columns);
    document.AddRow({"", "\nQUOTE DETAILS:"}).Bold().KeepWithNext();
    document.AddRow({"", quote.summary}).KeepWithNext();
    document.AddRow({"", quote.acceptance + '\n'});
    document.EndTable();
}

} // namespace

void PrintQuote(Report& report, const QuoteContent& quote, const QString& clientName)
{
    Document& document = StartDocument(report, "Quote - " + NameAndTime(clientName) + ".doc", "Quote");
    SetDefaultFont(document);
    LetterheadBlock(quote.letterhead).PrintLetterhead(document);
    PrintTitle(document, {"\nQUOTATION", "\nIssued : " + FormatDate(quote.issued)});
    PrintAddressee(document, quote.client);
    PrintDetails(document, quote);
    PrintAcceptanceSlip(document, quote);
}

} // namespace duzo::reports
