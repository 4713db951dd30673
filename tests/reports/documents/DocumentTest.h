#pragma once

#include "billing/modInvoiceLists.h"
#include "core/ProgramFiles.h"
#include "platform/system/Files.h"
#include "support/documents/Documents.h"
#include "support/documents/Previews.h"
#include "support/harness/Harness.h"
#include "support/sandbox/PdfReaders.h"

namespace duzo::reports {

using billing::SetInvoicesToPrint;
using testing::ElementsAre;

/// Whether the texts come in this order in the document. Readers space a text in their own ways.
inline testing::AssertionResult Reads(const QString& document, const QStringList& texts)
{
    const QString all = document.simplified();
    qsizetype position = 0;
    for (const QString& text : texts) {
        position = all.indexOf(text.simplified(), position);
        if (position < 0)
            return testing::AssertionFailure() << text.toStdString() << " is missing or out of place in\n"
                                               << document.toStdString();
        position += text.simplified().size();
    }
    return testing::AssertionSuccess();
}

/// Makes documents as the other windows do, and reads them back.
class DocumentTest : public ProgramTest {
protected:
    using Command = std::function<void(Rendering)>;

    static Command Invoices(Prices prices = Prices::IncludeTax, const QString& name = "Ng")
    {
        return
            [=](Rendering rendering) { Navigate().PrintInvoices(name, prices, rendering, Delivery::Show); };
    }
    static Command Statements(Prices prices = Prices::IncludeTax)
    {
        return [=](Rendering rendering) { Navigate().PrintStatements(MonthOf(Today()), prices, rendering); };
    }
    static Command Reminders(Prices prices = Prices::IncludeTax)
    {
        return [=](Rendering rendering) { Navigate().PrintReminders(prices, rendering); };
    }

    /// What the report window shows, checked against what it prints and files. A warning is kept.
    Document Previewed(const Command& command)
    {
        QDir(ReportDocFolder()).removeRecursively();
        const Window viewer = Do([&] { command(Rendering::ReportWindow); });
        warning = ReadMessage();
        const Document document = DocumentIn(viewer);
        viewer.Click("cmdClose");
        ExpectSameOnPaperAndInFile(document, ReadFile(ReportDocFolder() + '/' + Files().value(0)));
        return document;
    }

    /// The path of the file that was announced and opened, which is sound. A warning is kept.
    QString Written(const Command& command)
    {
        Do([&] { command(Rendering::Pdf); });
        QStringList messages{ReadMessage(), ReadMessage()};
        EXPECT_TRUE(messages.removeOne("PDF file generated."));
        warning = messages.first();
        const QString path = startedPrograms.at(startedPrograms.size() - 1).last();
        EXPECT_TRUE(IsSoundPdf(path));
        return path;
    }

    /// Only what lies on the pages, line by line.
    static QString TextOf(const QString& pdf) { return OutputOf("pdftotext", {"-raw", pdf, "-"}); }
    static QString TextOf(const Document& document) { return PrintedPages(document).join(u'\f'); }

    /// The text of both renderings, with a form feed between pages.
    QStringList Both(const Command& command)
    {
        return {TextOf(Previewed(command)), TextOf(Written(command))};
    }

    static QStringList Files() { return QDir(ReportDocFolder()).entryList(QDir::Files | QDir::Hidden); }

    static void SetGeneralNote(const QString& note)
    {
        ExecuteSQL("UPDATE infOptions SET Invoice_Notes = ?", note);
    }

    QString warning;
};

} // namespace duzo::reports
