#include "reports/documents/windows/ClientDocuments.h"

#include "platform/paper/windows/Printing.h"
#include "reports/documents/pdfInvoice.h"
#include "reports/documents/pdfStatement.h"
#include "reports/documents/rptInvoice.h"
#include "reports/documents/rptQuote.h"
#include "reports/documents/rptStatement.h"
#include "reports/windows/frmReportViewer.h"

namespace duzo::reports {

namespace {

/// Tells the user, in one message, what the content has to do without.
template <class Content>
Content AfterWarning(Content content)
{
    constexpr qsizetype kMostShown = 10;
    const Omissions& omissions = content.omissions;
    QStringList shown = omissions.mid(0, kMostShown);
    if (omissions.size() > kMostShown)
        shown << QString("... and %1 more.").arg(omissions.size() - kMostShown);
    if (!shown.isEmpty())
        ShowMessage({.text = shown.join(u'\n'), .icon = Icon::Exclamation});
    return content;
}

void ShowWritersMessage(const pdf::Message& message)
{
    ShowMessage({.text = message.text,
                 .icon = message.kind == pdf::Message::Kind::Refusal ? Icon::Critical : Icon::None,
                 .title = message.title});
}

void WritePdf(const std::function<void(const PdfSetting&)>& write)
{
    // Should the writing fail, an earlier document must not be sent in this one's place.
    frmReportViewer::SetLastDocument({}, {});
    const BusyPointer busy;
    write({DefaultPrinterPaper(), ShowWritersMessage, frmReportViewer::SetLastDocument});
}

} // namespace

void DeliverInvoices(const QString& name, Prices prices, Rendering rendering, Delivery delivery)
{
    const auto load = [&] { return AfterWarning(LoadInvoiceRun(prices, rendering)); };
    if (rendering == Rendering::ReportWindow)
        return frmReportViewer::Deliver([&](Report& report) { PrintInvoice(report, load(), name); },
                                        delivery);

    WritePdf([&](const PdfSetting& setting) { PrintInvoicePDF(setting, load(), name, delivery); });
    if (delivery == Delivery::Email)
        frmReportViewer::EmailLastDocument();
}

void DeliverStatements(DateRange period, Prices prices, Rendering rendering)
{
    const auto load = [&] { return AfterWarning(LoadStatementRun(period, prices, rendering)); };
    if (rendering == Rendering::ReportWindow)
        frmReportViewer::Deliver([&](Report& report) { PrintStatementForInvoices(report, load()); });
    else
        WritePdf([&](const PdfSetting& setting) { PrintStatementForInvoicesPDF(setting, load()); });
}

void DeliverReminders(Prices prices, Rendering rendering)
{
    const auto load = [&] { return AfterWarning(LoadReminderRun(prices, rendering)); };
    if (rendering == Rendering::ReportWindow)
        frmReportViewer::Deliver([&](Report& report) { PrintRemindersForInvoices(report, load()); });
    else
        WritePdf([&](const PdfSetting& setting) { PrintRemindersForInvoicesPDF(setting, load()); });
}

void DeliverQuote(const QString& clientName, QuoteID quote, ClientID client, Prices prices)
{
    frmReportViewer::Deliver([&](Report& report) {
        PrintQuote(report, AfterWarning(LoadQuoteContent(quote, client, prices)), clientName);
    });
}

} // namespace duzo::reports
