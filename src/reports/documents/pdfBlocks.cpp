#include "reports/documents/pdfBlocks.h"

#include "platform/values/Formats.h"
#include "webservice/KWS.h"

namespace duzo::reports {

namespace {

/// To the left of the business's details, and no deeper than they go.
constexpr QSizeF kLogoRoom(5.5, 4.5);

pdf::Font FamilyNamed(const QString& name)
{
    static const QHash<QString, pdf::Font> families{{"COURIER", pdf::Font::Courier},
                                                    {"TIMES", pdf::Font::Times},
                                                    {"SYMBOL", pdf::Font::Symbol},
                                                    {"ZAPFDINGBATS", pdf::Font::ZapfDingbats}};
    return families.value(name.toUpper(), pdf::Font::Arial);
}

} // namespace

void PrintHeaderPDF(PdfPages& pages, const Letterhead& letterhead)
{
    gKWS->Log("PrintHeaderPDF() sPicFile: " + letterhead.logoPath);
    pages.DrawPicture(letterhead.logo, 1, kLogoRoom);

    constexpr double kStep = 0.5;
    const auto line = [&](const QString& text) { pages.AddRow(kStep, Regular(), {{6, text}}); };
    line("COMPANY: " + letterhead.company);
    if (!letterhead.acn.isEmpty())
        line("ACN: " + letterhead.acn);
    line(letterhead.registration);
    line("ADDRESS: " + letterhead.street);
    line(QString(20, u' ') + letterhead.suburb);
    line("CONTACT: " + letterhead.contact);
    line("PHONE: " + letterhead.phones);
    pages.AddRow(
        kStep, Regular(),
        {{6, Labelled("EMAIL: ", letterhead.email)}, {14, Labelled("PROVIDER: ", letterhead.provider)}});
    if (!letterhead.accountName.isEmpty())
        line("EFT - Acct Name: " + letterhead.accountName);
    line(Labelled("BSB : ", letterhead.bsb));
    pages.AddLine(1.5, 1);
}

PdfFont NotesFontPDF(const Notes& notes)
{
    using namespace pdf::Style;
    const QColor& colour = notes.colour;
    return {.size = static_cast<int>(notes.font.points),
            .style = notes.font.bold ? pdf::Style::Bold : (notes.font.italic ? Italic : Plain),
            .colour = colour.red() | colour.green() << 8 | colour.blue() << 16,
            .family = FamilyNamed(notes.font.name)};
}

std::vector<PdfCell> WithAmounts(std::vector<PdfCell> cells, const QString& amount, const QString& tax,
                                 double x)
{
    cells.insert(cells.end(), {{x, amount}, {x + 2, tax}});
    return cells;
}

std::vector<PdfCell> WithAmounts(std::vector<PdfCell> cells, const Charge& charge, double x)
{
    return WithAmounts(std::move(cells), FormatCurrency(charge.amount), FormatCurrency(charge.tax), x);
}

} // namespace duzo::reports
