#include "support/sandbox/PdfReaders.h"

#include "support/sandbox/HostPrograms.h"

#include <QXmlStreamReader>

namespace duzo {
namespace {

constexpr std::chrono::minutes kTimeLimit{2};

testing::AssertionResult RunsCleanly(const ProgramResult& result)
{
    if (result.exitCode == 0 && result.errors.isEmpty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "exit code " << result.exitCode << ": " << result.errors.toStdString();
}

QRectF BoxOf(const QXmlStreamAttributes& word)
{
    const auto edge = [&](const char* name) { return word.value(QLatin1String(name)).toDouble(); };
    return {QPointF(edge("xMin"), edge("yMin")), QPointF(edge("xMax"), edge("yMax"))};
}

} // namespace

testing::AssertionResult IsSoundPdf(const QString& path)
{
    const auto structure = RunsCleanly(RunHostProgram("qpdf", {"--check", path}, kTimeLimit));
    return structure ? RunsCleanly(RunHostProgram("pdftoppm", {"-r", "10", path}, kTimeLimit)) : structure;
}

std::vector<PdfWord> WordsOfPdf(const QString& path)
{
    std::vector<PdfWord> words;
    // Not OutputOf: it would take the remark on a page without words for a complaint.
    QXmlStreamReader xml(RunHostProgram("pdftotext", {"-bbox", path, "-"}, kTimeLimit).output);
    for (int page = 0; !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            ++page;
        } else if (xml.name() == u"word") {
            const QRectF box = BoxOf(xml.attributes());
            words.push_back({xml.readElementText(), page, box});
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return words;
}

QString OutputOf(const QString& program, const QStringList& arguments)
{
    const ProgramResult result = RunHostProgram(program, arguments, kTimeLimit);
    EXPECT_TRUE(RunsCleanly(result)) << program.toStdString();
    return QString::fromUtf8(result.output);
}

} // namespace duzo
