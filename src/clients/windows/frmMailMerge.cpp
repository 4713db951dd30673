#include "clients/windows/frmMailMerge.h"

#include "clients/modClientLists.h"
#include "platform/system/Folders.h"
#include "platform/widgets/Picture.h"

namespace duzo::clients {

frmMailMerge::frmMailMerge() : Form("frmMailMerge", "Mail merge")
{
    Main->SetText("mailmerge.txt");
    SetContents(Column{
        Row{new Picture(this, "Image1", QStyle::SP_MessageBoxQuestion),
            "Where do you want to save the file?"},
        Drive,
        Folder,
        Row{"File name", Main},
        Row{Stretch, cmdOK, cmdClose},
    });
    SetPreferredSize(400, 400);
    SetDefaultButton(cmdOK);
    SetCancelButton(cmdClose);
    OnChange(Drive, [this] { Folder->ShowDrive(Drive->Drive()); });
    OnClick(cmdOK, [] { ListMailMergeClients(); });
    OnClick(cmdClose, &Form::Close);
}

void frmMailMerge::ShowYourself()
{
    Folder->SetPath(ProgramFolder());
    Drive->SetDrive(ProgramFolder());
    ShowModal();
}

} // namespace duzo::clients
