#include "import/windows/frmConvK12RK1.h"

#include "core/windows/ErrorReport.h"
#include "import/Conversion.h"
#include "import/windows/AfterImport.h"
#include "maintenance/modBackups.h"
#include "platform/system/Folders.h"
#include "platform/system/Paths.h"
#include "platform/system/Volumes.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace duzo::importing {
namespace {

constexpr auto kPattern = "*.MDB";

QString ChooseCompanyName(const CompanyNames& old)
{
    if (!old.IsAmbiguous())
        return old.TheOneGiven();
    const UsualPointer pointer;
    const QString prompt =
        QString("In the old system, you had a company title of \"%1\" and a company name of "
                "\"%2\". What would you like to use as the company name in your new system?")
            .arg(old.title, old.name);
    return AskForText({prompt, old.title, "Company name"}).value_or(QString());
}

} // namespace

void frmConvK12RK1::DoYourStuff()
{
    frmConvK12RK1().ShowModal();
}

bool frmConvK12RK1::FindsOldData()
{
    return !QDir(OlderProgramFolder()).entryList({kPattern}, QDir::Files).isEmpty();
}

frmConvK12RK1::frmConvK12RK1() : Form("frmConvK12RK1", "Kestros One to Kestro's Duzo conversion")
{
    SetContents(Column{
        Label2,
        Row{Grow(Group{"Folder", Column{Drive, Folder, Hint("Double-click the folder to open...")}}, 3),
            Grow(Group{"Database", file}, 2)},
        lblChosen,
        l,
        p,
        Row{Stretch, cmdStart, cmdCancel},
    });
    SetPreferredSize(620, 460);
    SetDefaultButton(cmdStart);
    SetCancelButton(cmdCancel);
    SetRunning(false);

    file->SetPattern(kPattern);
    if (!Folder->SetPath(OlderProgramFolder()))
        Folder->SetPath(VolumeRootOf(OlderProgramFolder()));
    Folder_Change();

    OnChange(Drive, &frmConvK12RK1::Drive_Change);
    OnChange(Folder, &frmConvK12RK1::Folder_Change);
    OnChange(file, &frmConvK12RK1::File_Click);
    OnClick(cmdStart, &frmConvK12RK1::cmdStart_Click);
    OnClick(cmdCancel, &Form::RequestClose);
    On(QueryClose, [this] { return !mRunning; });
}

void frmConvK12RK1::Drive_Change()
{
    if (Folder->ShowDrive(Drive->Drive()))
        return;
    Alert("That drive isn't available!'");
    Drive->SetDrive(Folder->Path());
}

void frmConvK12RK1::Folder_Change()
{
    Drive->SetDrive(Folder->Path());
    file->SetPath(Folder->Path());
}

// The choice outlasts a look into another folder, so it is spelt out.
void frmConvK12RK1::File_Click()
{
    if (file->FileName().isEmpty())
        return;
    mOldDatabasePath = file->FilePath();
    lblChosen->setText("To be converted: " + ShownPath(mOldDatabasePath));
}

void frmConvK12RK1::cmdStart_Click()
{
    if (!QFileInfo(mOldDatabasePath).isFile())
        return Alert("Please select a Kestro's One database.");
    FinishImport(objectName(), "cmdStart_Click", Convert());
    Close();
    if (Confirm("DONE. You are required to close the system to effect the changes.\n\nExit?"))
        EndProgram();
}

QStringList frmConvK12RK1::Convert()
{
    const BusyPointer busy;
    SetRunning(true);
    const auto stop = qScopeGuard([this] { SetRunning(false); });
    Conversion conversion(mOldDatabasePath, [this](const QString& caption, int percent) {
        l->setText(caption);
        p->Show(percent, 100);
    });
    const QString companyName = ChooseCompanyName(conversion.OldCompanyNames());
    // The assistant comes back at every start until it is finished, so the book may hold months of work.
    maintenance::MakeSafetyCopy("DATA_Before_Conversion_");
    return conversion.Run(companyName);
}

void frmConvK12RK1::SetRunning(bool running)
{
    mRunning = running;
    cmdStart->setEnabled(!running);
    cmdCancel->setEnabled(!running);
    l->setVisible(running);
    p->setVisible(running);
}

} // namespace duzo::importing
