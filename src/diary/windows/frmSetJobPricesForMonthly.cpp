#include "diary/windows/frmSetJobPricesForMonthly.h"

#include "core/JobStatusText.h"
#include "core/windows/TypedAmounts.h"
#include "diary/modJobLists.h"
#include "platform/system/Clock.h"

namespace duzo::diary {
namespace {

GridRow RowOf(const ListedJob& job)
{
    const QString status = JobStatusText(job.status);
    return {.key = job.id,
            .cells = {false, job.scheduled, job.description, job.price,
                      status.isEmpty() ? JobStatusText(DiaryStatus::Job) : status}};
}

} // namespace

void frmSetJobPricesForMonthly::LoadDuzoForThisClient(ClientID client, const QString& name)
{
    frmSetJobPricesForMonthly form(client);
    const DateRange month = MonthOf(Today());
    form.dtFrom->SetDate(month.from);
    form.dtTo->SetDate(month.to);
    form.txtClient->SetText(name);
    form.cmdList_Click();
    form.ShowModal();
}

frmSetJobPricesForMonthly::frmSetJobPricesForMonthly(ClientID client)
    : Form("frmSetJobPricesForMonthly", "Set job prices for client who pays monthly..."), mClientID(client)
{
    fgDuzo->SetColumns({{.kind = ColumnKind::Tick, .editable = true},
                        {.heading = "Date", .kind = ColumnKind::Date},
                        {.heading = "Description", .stretch = true},
                        {.heading = "Amount", .kind = ColumnKind::Amount},
                        {.heading = "Status"}});
    txtAmount->SetAmount(Money());
    SetContents(Column{
        Fields{{"Client", txtClient}, {"From", Row{dtFrom, "To", dtTo, cmdList, Stretch}}},
        "Please tick items to select...",
        fgDuzo,
        Row{chkTickUntickAll, Stretch, "Monthly amount", txtAmount},
        Hint(
            "The monthly amount is equally allotted to the jobs selected. The amount per job is then equally "
            "allotted to the services included on each job."),
        Row{Stretch, cdmStart, cmdCancel},
    });
    SetPreferredSize(580, 500);

    OnValidate(txtAmount, &frmSetJobPricesForMonthly::txtAmount_Validate);
    OnClick(cmdList, &frmSetJobPricesForMonthly::cmdList_Click);
    OnClick(chkTickUntickAll, [this] { fgDuzo->SetAllTicks(chkTickUntickAll->IsTicked()); });
    OnClick(cdmStart, &frmSetJobPricesForMonthly::cdmStart_Click);
    OnClick(cmdCancel, &frmSetJobPricesForMonthly::Close);
    SetCancelButton(cmdCancel);
}

bool frmSetJobPricesForMonthly::txtAmount_Validate()
{
    if (const auto amount = txtAmount->Amount())
        txtAmount->SetAmount(amount->RoundedHalfToEven());
    return !txtAmount->Text().isEmpty();
}

void frmSetJobPricesForMonthly::cmdList_Click()
{
    fgDuzo->Fill(JobsOfClient(mClientID, {dtFrom->Date(), dtTo->Date()}), RowOf);
}

void frmSetJobPricesForMonthly::cdmStart_Click()
{
    const Money amount = AmountIn(txtAmount);
    if (!amount.IsPositive())
        return Refuse("Please enter an amount greater than 0.", txtAmount);
    const auto jobs = fgDuzo->TickedKeys<DiaryID>();
    if (jobs.empty())
        return Refuse("You did not select any job.");
    ShareAmongJobs(amount, jobs);
    cmdList_Click();
}

} // namespace duzo::diary
