#include "reports/windows/frmReportViewer.h"

#include "core/windows/ErrorReport.h"
#include "platform/paper/windows/Printing.h"
#include "platform/system/Paths.h"
#include "platform/values/Failure.h"
#include "webservice/windows/frmEmailingServices.h"

namespace duzo::reports {

namespace {

ListItems ZoomChoices()
{
    ListItems choices;
    for (const int percent : {50, 75, 100, 125, 150, 200})
        choices.push_back({.text = QString("%1%").arg(percent), .data = percent});
    return choices;
}

} // namespace

frmReportViewer::frmReportViewer() : Form("frmReportViewer", "Report Preview")
{
    SetContents(Column{
        Row{cmdPrint, Gap, cmdFirstPage, cmdPreviousPage, lblPage, cmdNextPage, cmdLastPage, "&Zoom", cmbZoom,
            Stretch, cmdEmailFileAsAttachment, cmdClose},
        Grow(pvwDocument),
        lblNote,
    });
    FillMDIClient();
    SetCancelButton(cmdClose);
    SetTabOrder({pvwDocument});
    pvwDocument->setObjectName("pvwDocument");
    pvwDocument->onMoved = [this] { ShowPageNumber(); };
    // Wide enough for any number, so that the buttons beside it stay under the pointer.
    lblPage->setMinimumWidth(fontMetrics().horizontalAdvance("Page 888 of 888"));
    lblPage->setAlignment(Qt::AlignCenter);
    cmbZoom->SetItems(ZoomChoices());
    SelectComboByItemData(cmbZoom, 100);

    OnClick(cmdPrint, [this] { PrintDocument(pvwDocument->Shown(), ReportTitle, PrinterChoice::Ask); });
    OnClick(cmdFirstPage, [this] { TurnTo(0); });
    OnClick(cmdPreviousPage, [this] { TurnTo(pvwDocument->CurrentPage() - 1); });
    OnClick(cmdNextPage, [this] { TurnTo(pvwDocument->CurrentPage() + 1); });
    OnClick(cmdLastPage, [this] { TurnTo(pvwDocument->Shown().PageCount() - 1); });
    OnClick(cmbZoom, [this] { pvwDocument->SetZoom(cmbZoom->CurrentKey<int>()); });
    OnClick(cmdEmailFileAsAttachment, &frmReportViewer::cmdEmailFileAsAttachment_Click);
    OnClick(cmdClose, &Form::Hide);
    On(QueryClose, [this] {
        Hide();
        return false;
    });
}

void frmReportViewer::Deliver(const std::function<void(Report&)>& draw, Delivery delivery)
{
    // Should the drawing fail, an earlier document must not be sent in this one's place.
    SetLastDocument({}, {});
    auto& form = Instance<frmReportViewer>();
    Report report{Document(DefaultPrinterPaper())};
    {
        const BusyPointer busy;
        draw(report);
        form.Export(report);
    }
    if (delivery == Delivery::Email && !form.mLastDocumentFailed)
        return EmailLastDocument();

    form.pvwDocument->SetDocument(std::move(report.document));
    form.cmdEmailFileAsAttachment->setEnabled(gServerConnected && !form.mLastDocumentFailed);
    SetFocus(form.pvwDocument);
    form.ShowModal();
    form.pvwDocument->SetDocument({});
}

void frmReportViewer::SetLastDocument(const QString& title, const QString& path)
{
    auto& form = Instance<frmReportViewer>();
    form.ReportTitle = title;
    form.CurrentExportFile = path;
    form.mLastDocumentFailed = path.isEmpty();
}

void frmReportViewer::EmailLastDocument()
{
    Instance<frmReportViewer>().cmdEmailFileAsAttachment_Click();
}

void frmReportViewer::Export(const Report& report)
{
    try {
        SetLastDocument(report.title, ExportReport(report));
        lblNote->setText(
            "This report has automatically been exported to an MS Word Compatible file with filename " +
            ShownPath(CurrentExportFile) + '.');
    } catch (const Failure& failure) {
        SetLastDocument(report.title, {});
        lblNote->setText("This report could not be exported to a file, so it cannot be e-mailed.");
        ShowError(objectName(), ErrorText(failure), "EndDocument", {});
    }
}

void frmReportViewer::TurnTo(int page)
{
    // A button that goes grey would pass the focus, and with it the scrolling keys, to the zoom list.
    SetFocus(pvwDocument);
    pvwDocument->GoToPage(page);
}

void frmReportViewer::ShowPageNumber()
{
    const int page = pvwDocument->CurrentPage() + 1;
    const int count = pvwDocument->Shown().PageCount();
    lblPage->setText(QString("Page %1 of %2").arg(page).arg(count));
    for (Button* back : {cmdFirstPage, cmdPreviousPage})
        back->setEnabled(page > 1);
    for (Button* onward : {cmdNextPage, cmdLastPage})
        onward->setEnabled(page < count);
}

void frmReportViewer::cmdEmailFileAsAttachment_Click()
{
    using namespace webservice;
    if (mLastDocumentFailed)
        return Refuse("The last document could not be written, so there is nothing to e-mail.");
    if (frmEmailingServices::EmailFile(ReportTitle, CurrentExportFile) == EmailOutcome::NoServer)
        cmdEmailFileAsAttachment->setEnabled(false);
}

} // namespace duzo::reports
