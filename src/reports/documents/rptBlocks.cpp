#include "reports/documents/rptBlocks.h"

#include "platform/paper/Rtf.h"
#include "platform/values/Formats.h"
#include "reports/modGrouping.h"
#include "reports/modReport.h"

namespace duzo::reports {

namespace {

/// Within the letterhead's first cell, which is left empty for it.
constexpr QRect kLogoBox(900, 725, 2200, 1500);
/// A heading, the column titles, a client's name and address, and a line.
constexpr Twips kStartOfSection = 1.25_in;

QString LineOf(const QString& label, const QString& detail)
{
    return detail.isEmpty() ? QString() : label + detail + '\n';
}

} // namespace

void SetDefaultFont(Document& document)
{
    document.SetFont({.name = "Arial", .points = 9});
}

void StartBlock(Document& document, TableBorder border, std::vector<TableColumn> columns)
{
    document.SetBorder(border);
    document.StartTable(std::move(columns));
}

LetterheadBlock::LetterheadBlock(const Letterhead& letterhead, const QString& rightFoot)
    : mLetterhead(letterhead)
{
    const QString underTheStreet(19, u' ');
    const QString middle = "\nCOMPANY: " + letterhead.company + "\nCONTACT: " + letterhead.contact +
                           "\nADDRESS: " + letterhead.street + " \n" + underTheStreet + letterhead.suburb +
                           "\nPHONE: " + letterhead.phones + "\n\n";
    const QString right = '\n' + LineOf("EMAIL: ", letterhead.email) + LineOf("FAX: ", letterhead.fax) +
                          LineOf("PROVIDER: ", letterhead.provider) + LineOf("ACN: ", letterhead.acn) +
                          letterhead.registration + "\n\n" + rightFoot;
    mCells = QStringList{"", middle, right};
    if (!letterhead.logo.isNull())
        mLogoForExport = RtfPicture(letterhead.logo, FittedSize(letterhead.logo, kLogoBox.size()));
}

void LetterheadBlock::PrintLetterhead(Document& document) const
{
    StartBlock(document, TableBorder::None, {LeftColumn(1.75_in), LeftColumn(2.75_in), LeftColumn(2.5_in)});
    document.AddRow(mCells);
    if (!mLetterhead.logo.isNull()) {
        ImportPicture(document, mLetterhead.logoPath, mLogoForExport);
        document.DrawPicture(mLetterhead.logo, kLogoBox);
    }
    document.EndTable();
}

void PrintSectionHeading(Document& document, const QString& text)
{
    if (document.Position() + kStartOfSection > document.SheetSize().height() - document.Margins().bottom())
        document.StartNewPage();
    StartBlock(document, TableBorder::None, {LeftColumn(7_in)});
    document.AddRow({text}).Bold();
    document.EndTable();
}

void StartList(Document& document, std::vector<TableColumn> columns, const QStringList& titles)
{
    StartBlock(document, TableBorder::EveryCell, std::move(columns));
    document.AddRow(titles).AsTitles().KeepWithNext();
}

QStringList WithCharge(QStringList cells, const Charge& charge)
{
    return cells << FormatCurrency(charge.amount) << FormatCurrency(charge.tax);
}

void AddListTotal(Document& document, const QString& label, const QStringList& amounts)
{
    // A total is not sent to a new page all by itself.
    document.LastRow().KeepWithNext();
    AddTotalRow(document, amounts).Align(CellAlign::Right).cells.front().text = label;
}

void FinishJobList(Document& document, const JobList& jobs,
                   const std::function<QStringList(const JobLine&)>& cellsOf)
{
    for (const SiteJobs& site : jobs.sites) {
        AddGroupHeading(document, site.name + '\n' + site.Address() + Labelled("\n", site.workCover));
        for (const JobLine& line : site.lines)
            document.AddRow(WithCharge(cellsOf(line), line.charge));
    }
    AddListTotal(document, "Total", WithCharge({}, jobs.total));
    document.EndTable();
}

void PrintUnpaidJobs(Document& document, const QString& heading, const JobList& jobs, Prices prices)
{
    PrintSectionHeading(document, '\n' + heading);
    StartList(document,
              {LeftColumn(1_in), CentredColumn(1_in), LeftColumn(2_in), RightColumn(1_in), RightColumn(1_in)},
              {"Invoice No.", "Date", "Service", "Price", TaxTitle(prices)});
    FinishJobList(document, jobs, [](const JobLine& line) {
        return QStringList{line.invoiceNumber, FormatDate(line.date), line.service};
    });
}

} // namespace duzo::reports
