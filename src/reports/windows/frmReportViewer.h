#pragma once

#include "core/PrintChoices.h"
#include "platform/paper/windows/DocumentPreview.h"
#include "platform/widgets/Widgets.h"
#include "reports/modReport.h"

namespace duzo::reports {

/// The report window: previews and prints a document, files it, and e-mails the file. It lives for the whole
/// run, because the invoice window sends whatever was made last.
class frmReportViewer : public Form {
public:
    frmReportViewer();

    /// Has a report drawn, files it, and shows or e-mails it; returns when that is over. A report that
    /// cannot be filed is always shown.
    static void Deliver(const std::function<void(Report&)>& draw, Delivery delivery = Delivery::Show);

    /// Makes a file that was written elsewhere, a PDF document, the one to be e-mailed. With an empty path,
    /// it says that the last document could not be written.
    static void SetLastDocument(const QString& title, const QString& path);
    static void EmailLastDocument();

private:
    void Export(const Report& report);
    void TurnTo(int page);
    void ShowPageNumber();
    void cmdEmailFileAsAttachment_Click();

    QString ReportTitle;
    QString CurrentExportFile;
    bool mLastDocumentFailed = false;

    DocumentPreview* pvwDocument = new DocumentPreview(this);
    Button* cmdPrint = new Button(this, "cmdPrint", "&Print...");
    Button* cmdFirstPage = new Button(this, "cmdFirstPage", "&First");
    Button* cmdPreviousPage = new Button(this, "cmdPreviousPage", "P&revious");
    Label* lblPage = new Label(this, "lblPage");
    Button* cmdNextPage = new Button(this, "cmdNextPage", "&Next");
    Button* cmdLastPage = new Button(this, "cmdLastPage", "&Last");
    ComboBox* cmbZoom = new ComboBox(this, "cmbZoom", {.chars = 6});
    Label* lblNote = new Label(this, "lblNote", {}, LabelStyle::Hint);
    Button* cmdEmailFileAsAttachment =
        new Button(this, "cmdEmailFileAsAttachment", "&Email .doc file as attachment");
    Button* cmdClose = new Button(this, "cmdClose", "&Close");
};

/// Shows a report in the report window: ShowReport(PrintJobSummary, period, showDetails).
template <class Print, class... Criteria>
void ShowReport(Print print, const Criteria&... criteria)
{
    frmReportViewer::Deliver([&](Report& report) { print(report, criteria...); });
}

/// The same, but a failure is reported here, as `procedure`'s, and the caller goes on.
template <class Print, class... Criteria>
void ShowGuardedReport(const QString& procedure, Print print, const Criteria&... criteria)
{
    Guarded(&Instance<frmReportViewer>(), procedure, [&] { ShowReport(print, criteria...); });
}

} // namespace duzo::reports
