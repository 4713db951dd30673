#include "diary/windows/frmDuzoAndPaymentChecker.h"

#include "billing/modPayments.h"
#include "core/Balances.h"
#include "core/JobStatusText.h"
#include "core/windows/Navigator.h"
#include "diary/modChecker.h"
#include "scheduling/DiaryEntries.h"

#include <QScopedValueRollback>

namespace duzo::diary {
namespace {

enum { colStatus, colClient };

QColor ColourOfStatus(const QString& status)
{
    static const QHash<QString, QColor> colours{{ClientStatus::Active, RowColour::kGreen},
                                                {ClientStatus::BillingAddress, RowColour::kCyan},
                                                {ClientStatus::Cancelled, RowColour::kRed}};
    return colours.value(status);
}

GridRow ClientRow(const StoredBalance& balance)
{
    GridRow row{.key = balance.client, .cellColours = {{colStatus, ColourOfStatus(balance.status)}}};
    if (balance.paysForItself)
        row.cells = {balance.status, balance.name, " (same as client) ", balance.owing, "(same as client)"};
    else
        row.cells = {balance.status, balance.name, balance.payerName, Money(), balance.owing};
    return row;
}

GridRow JobRow(const ListedJob& job)
{
    return {
        .key = job.id,
        .colour = job.payment ? RowColour::kLightBlue : RowColour::kGreen,
        .cells = {job.client, job.scheduled, job.description, job.PriceOrZero(), JobStatusText(job.status)}};
}

GridRow OwnPaymentRow(const billing::ListedPayment& payment)
{
    const QStringList& accounts = payment.revenueAccounts;
    return {.key = payment.id,
            .cells = {payment.received, payment.amount.value_or(Money()),
                      accounts.isEmpty() ? QString("(None)") : accounts.join(", ") + ", "}};
}

GridRow SitePaymentRow(const billing::ListedPayment& payment)
{
    return {.key = payment.id, .cells = {payment.payer, payment.received, payment.amount.value_or(Money())}};
}

} // namespace

void frmDuzoAndPaymentChecker::ShowYourself()
{
    Instance<frmDuzoAndPaymentChecker>().ShowOrBringToFront();
}

frmDuzoAndPaymentChecker::frmDuzoAndPaymentChecker()
    : Form("frmDuzoAndPaymentChecker", "Client's Duzo/Payments ")
{
    using Checker = frmDuzoAndPaymentChecker;
    DefineColumns();
    LayOut();

    OnClick(grdClients, &Checker::grdClients_RowColChange);
    On(grdClients->CurrentRowChanged, &Checker::grdClients_RowColChange);
    On(grdClients->AfterSort, [this](int) { grdClients_RowColChange(); });
    On(grdClients->DblClick, &Checker::cmdViewClient_Click);
    On(grdPastDuzo->DblClick, &Checker::cmdEditJob_Click);
    On(grdPayments->DblClick, &Checker::cmdViewPayment_Click);
    OnClick(cmdViewClient, &Checker::cmdViewClient_Click);
    OnClick(cmdRefreshList, &Checker::LoadClientsIntoGrid);
    OnClick(cmdRecalculateAmountOwing, &Checker::cmdRecalculateAmountOwing_Click);
    OnClick(cmdEditJob, &Checker::cmdEditJob_Click);
    OnClick(cmdDeleteJob, &Checker::cmdDeleteJob_Click);
    OnClick(cmdViewPayment, &Checker::cmdViewPayment_Click);
    OnClick(cmdDeletePayment, &Checker::cmdDeletePayment_Click);
    OnClick(cmdClose, &Checker::Close);
    SetCancelButton(cmdClose);

    LoadClientsIntoGrid();
}

void frmDuzoAndPaymentChecker::DefineColumns()
{
    const GridColumn paymentDate{.heading = "Payment date", .kind = ColumnKind::Date};
    const GridColumn amount{.heading = "Amount", .kind = ColumnKind::Amount};
    const GridColumn site{.heading = "Client/Site", .stretch = true};

    grdClients->SetColumns({{.heading = "Status", .width = 1680},
                            {.heading = "Client", .width = 2460, .stretch = true},
                            {.heading = "Billed to", .width = 3045, .stretch = true},
                            {.heading = "Amount owing", .kind = ColumnKind::Amount},
                            {.heading = "Billed client's amount owing", .kind = ColumnKind::Amount}});
    grdPastDuzo->SetColumns({site,
                             {.heading = "Job date", .kind = ColumnKind::Date},
                             {.heading = "Job description", .stretch = true},
                             {.heading = "Price", .kind = ColumnKind::Amount},
                             {.heading = "Status"}});
    grdPayments->SetColumns({paymentDate, amount, {.heading = "Account"}});
    grdPayments2->SetColumns({site, paymentDate, amount});
}

void frmDuzoAndPaymentChecker::LayOut()
{
    FillMDIClient();
    for (TotalBox* total : {txtTotalJobAmount, txtPaymentAmount, txtCorrectAmountOwing})
        total->SetText("0.00");
    SSTab1->AddPage("Duzo", Column{grdPastDuzo, Row{cmdEditJob, cmdDeleteJob, Stretch}});
    SSTab1->AddPage("Payments",
                    Column{
                        Row{Grow(Column{"Payment(s) made by this client", grdPayments}),
                            Grow(Column{"Payment(s) made by the attached clients", grdPayments2})},
                        Row{cmdViewPayment, cmdDeletePayment, Stretch},
                    });
    SetContents(Column{
        Row{"Clients", txtClient, Gap, cmdViewClient, cmdRefreshList, cmdRecalculateAmountOwing},
        Grow(grdClients, 2),
        Grow(
            Row{
                Grow(SSTab1),
                Column{
                    Group{"Duzo Paid/Unpaid", Fields{{Grow("Total amount"), txtTotalJobAmount},
                                                     {"Total count ", txtTotalJobCount}}},
                    Group{"Payments", Fields{{Grow("Total amount"), txtPaymentAmount},
                                             {"Total count", txtTotalPaymentCount}}},
                    fraCorrectAmountOwing->With(Row{Stretch, txtCorrectAmountOwing}),
                    Stretch,
                    Row{Stretch, cmdClose},
                },
            },
            3),
    });
    SetFocus(grdClients);
}

void frmDuzoAndPaymentChecker::LoadClientsIntoGrid()
{
    const QScopedValueRollback loading(mLoadingClients, true);
    grdClients->Fill(StoredBalances(), ClientRow);
    grdClients->Select(std::min(mSelectedClientRow, grdClients->RowCount() - 1));
}

void frmDuzoAndPaymentChecker::LoadDuzoAndPayments()
{
    const Audit audit = AuditOf(mShownClient);
    grdPastDuzo->Fill(audit.jobs, JobRow);
    grdPayments->Fill(audit.ownPayments, OwnPaymentRow);
    grdPayments2->Fill(audit.sitePayments, SitePaymentRow);
    txtTotalJobAmount->SetAmount(audit.jobsAmount);
    txtTotalJobCount->SetCount(audit.jobs.size());
    txtPaymentAmount->SetAmount(audit.paymentsAmount);
    txtTotalPaymentCount->SetCount(audit.PaymentCount());
    txtCorrectAmountOwing->SetAmount(audit.Owing());
}

void frmDuzoAndPaymentChecker::grdClients_RowColChange()
{
    if (mLoadingClients)
        return;
    const auto row = grdClients->CurrentRow();
    if (!row)
        return txtClient->SetText({});
    mSelectedClientRow = *row;
    mShownClient = grdClients->KeyAt<ClientID>(*row);
    txtClient->SetText(grdClients->Text(*row, colClient));
    LoadDuzoAndPayments();
}

void frmDuzoAndPaymentChecker::cmdViewClient_Click()
{
    const auto client = grdClients->CurrentKey<ClientID>();
    if (!client)
        return Refuse("Please select a client.");
    Navigate().OpenClientInSharedWindow(*client);
}

void frmDuzoAndPaymentChecker::cmdRecalculateAmountOwing_Click()
{
    if (!Confirm("Are you sure you want to re-calculate and update the Amount owing of clients based on the "
                 "formula : \n\nAmount owing = Total amount of Duzo (Paid/Unpaid) - Payments"))
        return;
    const BusyPointer busy;
    RecomputeBilledClients();
    LoadClientsIntoGrid();
    Inform("Re-calculation done.");
}

void frmDuzoAndPaymentChecker::cmdEditJob_Click()
{
    if (const auto job = grdPastDuzo->CurrentKey<DiaryID>())
        Navigate().OpenJob(*job, {});
}

void frmDuzoAndPaymentChecker::cmdDeleteJob_Click()
{
    const auto job = grdPastDuzo->CurrentKey<DiaryID>();
    if (!job || !Confirm("Are you sure you want to delete this job?"))
        return;
    scheduling::DeleteDiaryEntry(*job);
    LoadDuzoAndPayments();
}

void frmDuzoAndPaymentChecker::cmdViewPayment_Click()
{
    if (const auto payment = grdPayments->CurrentKey<PaymentID>())
        Navigate().OpenPayment(mShownClient, *payment, {}, {});
}

void frmDuzoAndPaymentChecker::cmdDeletePayment_Click()
{
    const auto payment = grdPayments->CurrentKey<PaymentID>();
    if (!payment || !Confirm("Are you sure you want to delete this payment?"))
        return;
    billing::DeletePayment(*payment);
    LoadDuzoAndPayments();
}

} // namespace duzo::diary
