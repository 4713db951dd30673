#include "setup/windows/frmAcquireServices.h"

namespace duzo::setup {

void frmAcquireServices::ShowYourself()
{
    std::vector<DownloadedService> catalogue;
    {
        const BusyPointer busy;
        catalogue = DownloadServices();
    }
    frmAcquireServices(std::move(catalogue)).ShowModal();
}

frmAcquireServices::frmAcquireServices(std::vector<DownloadedService> catalogue)
    : Form("frmAcquireServices", "Download Services"), mCatalogue(std::move(catalogue))
{
    SetContents(Column{
        new Label(
            this, "lblWarning",
            "Downloading services is not recommended once jobs have been entered or scheduled, since it may "
            "upset their details. It is meant for a business that is just starting, and whose current "
            "services do not fit its kind of business.",
            LabelStyle::Warning),
        Row{"Select a division", cboDivisions, cmdLoadServicesToList},
        "List of services",
        grdServices,
        Row{Stretch, cmdDownload, cmdClose},
    });
    SetPreferredSize(600, 460);
    SetCancelButton(cmdClose);
    LoadComboItems(cboDivisions, DivisionsOf(mCatalogue));

    OnClick(cboDivisions, &frmAcquireServices::cmdLoadServicesToList_Click);
    OnClick(cmdLoadServicesToList, &frmAcquireServices::cmdLoadServicesToList_Click);
    OnClick(cmdDownload, &frmAcquireServices::cmdDownload_Click);
    OnClick(cmdClose, &Form::Close);
}

void frmAcquireServices::cmdLoadServicesToList_Click()
{
    if (!RequireDivision())
        return;
    grdServices->Fill(ServicesOfDivision(), [](const DownloadedService& service) {
        return GridRow{.cells = {service.name, service.code}};
    });
}

void frmAcquireServices::cmdDownload_Click()
{
    if (!Confirm("Are you sure you want to do the download?", kProgramTitle) || !RequireDivision())
        return;
    ReplaceServices(ServicesOfDivision());
    Inform("Done", kProgramTitle);
    Close();
}

bool frmAcquireServices::RequireDivision()
{
    if (!cboDivisions->ListIndex())
        Refuse("Please select a division.", cboDivisions);
    return cboDivisions->ListIndex().has_value();
}

std::vector<DownloadedService> frmAcquireServices::ServicesOfDivision() const
{
    std::vector<DownloadedService> services = mCatalogue;
    std::erase_if(services, [division = cboDivisions->CurrentKey<DivisionID>()](
                                const DownloadedService& service) { return service.division != division; });
    return services;
}

} // namespace duzo::setup
