#include "utilities/shrinker/windows/frmShrinkMendTool.h"

#include "platform/system/DataSources.h"
#include "platform/system/Paths.h"
#include "platform/values/Failure.h"
#include "utilities/shrinker/modCompactor.h"

#include <QDir>
#include <QFileInfo>

namespace duzo::utilities {
namespace {

constexpr auto kTitle = "Compact program for Kestro's Duzo";

} // namespace

frmShrinkMendTool::frmShrinkMendTool()
    : Form("frmShrinkMendTool", "Compact/Repair database for Kestro's Duzo")
{
    SetContents(Column{
        Fields{{"Which database connection :", cboTDS}, {"File :", txtPath}},
        new Label(this, "Label3",
                  "In order for this to run properly, please make sure that Kestro's Duzo is not currently "
                  "running. Please note that this program creates a copy of your database prior to "
                  "Compact/Repair. The backup copy filename is DataBeforeCompact datetime.MDB",
                  LabelStyle::Wrapping),
        Grow(lblMessage),
        Row{Stretch, cmdStart, cmdClose},
    });
    SetPreferredSize(660, 0);
    SetDefaultButton(cmdStart);
    SetCancelButton(cmdClose);

    OnClick(cboTDS, &frmShrinkMendTool::cboTDS_Click);
    OnClick(cmdStart, &frmShrinkMendTool::cmdStart_Click);
    OnClick(cmdClose, &Form::Close);
    LoadComboItems(cboTDS, DataSourceNames());
    cboTDS->Select(0);
}

void frmShrinkMendTool::cboTDS_Click()
{
    const QFileInfo file(DataSourceFile(cboTDS->Text()));
    mDatabase = file.isFile() ? file.absoluteFilePath() : QString();
    txtPath->SetText(file.isFile() ? ShownPath(file.dir().filePath(file.fileName().toUpper())) : QString());
    cmdStart->setEnabled(file.isFile());
}

void frmShrinkMendTool::cmdStart_Click()
{
    if (!QFileInfo(mDatabase).isFile())
        return Finish({}, "Please select an existing database you want to compact/repair.",
                      Icon::Exclamation);

    const BusyPointer busy;
    lblMessage->setText("Please wait...");
    RepaintWindows();
    try {
        CompactInPlace(mDatabase);
    } catch (const std::exception& failure) {
        return Finish(ErrorText(failure), ErrorText(failure), Icon::None);
    }
    Finish("Finished compacting the database.", "Done.", Icon::Information);
}

void frmShrinkMendTool::Finish(const QString& status, const QString& message, Icon icon)
{
    lblMessage->setText(status);
    ShowMessage({message, icon, Buttons::Ok, kTitle});
    lblMessage->clear();
}

} // namespace duzo::utilities
