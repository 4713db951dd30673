#include "clients/windows/ServicesPage.h"

#include "core/Choices.h"
#include "core/Globals.h"
#include "core/windows/Refusals.h"
#include "platform/values/Text.h"

#include <QScopedValueRollback>

#include <span>

namespace duzo::clients {
namespace {

constexpr int kMostTabs = 99;
constexpr int kLongestNotes = 512;
constexpr int kLongestFrequency = 365;

} // namespace

ServicesPage::ServicesPage(frmClients& window) : ClientPage(window, "fraSchedule")
{
    LayOut();
    LoadComboItems(cmbJobType, QStringList{JobType::Casual, JobType::Regular, JobType::QuoteOnly});
    OnChange(tabServices, &ServicesPage::ShowService);
    OnClick(cmbService, &ServicesPage::cmbService_Click);
    OnValidate(txtPrice, &ServicesPage::txtPrice_Validate);
    OnGotFocus(txtJobNotes, [this] { txtJobNotes->selectAll(); });
    OnChange(txtJobNotes, &ServicesPage::SaveClientServiceToArray);
    OnClick(chkSameScheduleAsMain, &ServicesPage::chkSameScheduleAsMain_Click);
    OnClick(cmbJobType, &ServicesPage::cmbJobType_Click);
    OnValidate(cmbFrequency, &ServicesPage::cmbFrequency_Validate);
    OnClick(cmbEmployee, &ServicesPage::SaveClientServiceToArray);
    OnChange(dtpServiceNextVisit, &ServicesPage::SaveClientServiceToArray);
    OnClick(cmdAddNewService, &ServicesPage::cmdAddNewService_Click);
    OnClick(cmdRemoveService, &ServicesPage::cmdRemoveService_Click);
    OnClick(cmdReSchedule, [this] { mWindow.RecreateSchedule(); });
}

void ServicesPage::LayOut()
{
    txtJobNotes->setToolTip("Regular job notes: these notes will appear on your work sheet.");
    txtJobNotes->SetMaxLength(kLongestNotes);
    txtJobNotes->KeepHeight();
    QFont bold = cmdReSchedule->font();
    bold.setBold(true);
    cmdReSchedule->setFont(bold);

    fraDiffSchedule->With(Fields{
        {"Job type", Row{cmbJobType, lblFrequency, cmbFrequency, Stretch}},
        {"Employee", cmbEmployee},
        {"Start date (Base date)", dtpServiceNextVisit},
    });
    SetContents(Column{
        tabServices,
        Fields{{"Service", cmbService, lblPrice, txtPrice}, {"Job notes", txtJobNotes}},
        Group{"Schedule", Column{chkSameScheduleAsMain, fraDiffSchedule}},
        Row{cmdAddNewService, cmdRemoveService, Stretch, cmdReSchedule},
        Stretch,
    });
}

void ServicesPage::LoadLists()
{
    LoadComboItems(cmbService, ServiceChoices());
    LoadComboItems(cmbFrequency, FrequencyChoices());
    LoadComboItems(cmbEmployee, EmployeeChoices());
    lblPrice->setText("Price (" + gTaxName + " inc.)");
    tabServices->SetCaptions({});
}

void ServicesPage::LoadClientServicesIntoArray()
{
    mServices = LoadClientServices(mWindow.CurrentClient());
    QStringList captions;
    for (const ClientService& service :
         std::span(mServices).first(std::min<std::size_t>(mServices.size(), kMostTabs)))
        captions << service.serviceName;
    tabServices->SetCaptions(captions, std::clamp<int>(tabServices->Current(), 0, captions.size() - 1));
    cmdAddNewService->setEnabled(std::ssize(mServices) <= kMostTabs);
    ShowService();
}

void ServicesPage::ShowService()
{
    const QScopedValueRollback showing(mShowingService, true);
    WithoutMarking([this] { FillServiceFields(CurrentService()); });
    chkSameScheduleAsMain->setVisible(tabServices->Current() > 0);
    fraDiffSchedule->setVisible(!chkSameScheduleAsMain->IsTicked());
    ShowFrequencyIfRegular();
}

void ServicesPage::FillServiceFields(const ClientService& service)
{
    SelectComboByItemData(cmbService, service.service);
    txtPrice->SetAmount(service.price);
    txtJobNotes->SetText(service.notes);
    chkSameScheduleAsMain->SetTicked(bool(service.follows));
    if (!cmbJobType->SelectText(service.jobType))
        cmbJobType->Select(std::nullopt);
    cmbFrequency->SetText(QString::number(service.frequency));
    SelectComboByItemData(cmbEmployee, service.employee);
    dtpServiceNextVisit->SetDate(service.nextVisit.day);
}

void ServicesPage::ShowFrequencyIfRegular()
{
    const bool regular = cmbJobType->Text() == JobType::Regular;
    lblFrequency->setVisible(regular);
    cmbFrequency->setVisible(regular);
}

// A list that shows no item leaves its stored value alone: a job type such as Cancelled is not on offer.
void ServicesPage::SaveClientServiceToArray()
{
    if (mShowingService)
        return;
    ClientService& service = CurrentService();
    if (cmbService->ListIndex())
        service.service = cmbService->CurrentKey<ServiceID>();
    if (cmbJobType->ListIndex())
        service.jobType = cmbJobType->Text();
    if (cmbEmployee->ListIndex())
        service.employee = cmbEmployee->CurrentKey<EmployeeID>();
    service.price = txtPrice->Amount().value_or(service.price);
    service.notes = txtJobNotes->Text();
    service.frequency = static_cast<int>(LeadingNumber(cmbFrequency->Text()));
    service.nextVisit = {dtpServiceNextVisit->Date()};
}

void ServicesPage::cmbService_Click()
{
    SaveClientServiceToArray();
    tabServices->SetCaption(tabServices->Current(), cmbService->Text());
}

void ServicesPage::cmbJobType_Click()
{
    ShowFrequencyIfRegular();
    if (cmbFrequency->isHidden())
        cmbFrequency->SetText("0");
    SaveClientServiceToArray();
}

void ServicesPage::chkSameScheduleAsMain_Click()
{
    if (mShowingService)
        return;
    ClientService& service = CurrentService();
    if (chkSameScheduleAsMain->IsTicked())
        service.Follow(mServices.front());
    else
        service.follows = {};
    ShowService();
}

bool ServicesPage::txtPrice_Validate()
{
    const auto price = txtPrice->Amount();
    if (!price)
        return false;
    txtPrice->SetAmount(price->RoundedHalfAwayFromZero());
    SaveClientServiceToArray();
    return true;
}

bool ServicesPage::cmbFrequency_Validate()
{
    if (cmbFrequency->Text().isEmpty()) {
        Refuse("Please enter or select a valid frequency.");
        return false;
    }
    if (const auto days = LeadingNumber(cmbFrequency->Text()); days < 1 || days > kLongestFrequency) {
        Refuse("Please enter a value between 1 - 365.");
        return false;
    }
    SaveClientServiceToArray();
    return true;
}

void ServicesPage::cmdAddNewService_Click()
{
    if (!mServices.front().service)
        return RefuseUnderProgramTitle("Please enter the main service first before adding a new one.");
    AddClientService(mWindow.CurrentClient(), mServices);
    LoadClientServicesIntoArray();
    tabServices->Select(tabServices->count() - 1);
}

void ServicesPage::cmdRemoveService_Click()
{
    if (!RemoveClientService(mWindow.CurrentClient(), mServices, tabServices->Current()))
        return RefuseUnderProgramTitle(
            "You cannot delete this service as other services are dependent on this. "
            "Please remove the dependents first before removing this service.");
    LoadClientServicesIntoArray();
    tabServices->Select(0);
}

} // namespace duzo::clients
