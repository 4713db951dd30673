#include "utilities/enroller/windows/frmEnroller.h"

#include "platform/system/Folders.h"
#include "platform/values/Failure.h"
#include "platform/values/Text.h"
#include "utilities/enroller/modEnroller.h"

#include <QScopeGuard>

namespace duzo::utilities {
namespace {

constexpr auto kTitle = "Enroller";

std::optional<QString> SelectedText(const QListWidget* list)
{
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? std::nullopt : std::optional(selected.front()->text());
}

} // namespace

frmEnroller::frmEnroller() : Form("frmEnroller", "Search and Register Kestro's Duzo Components")
{
    SetContents(Column{
        Grow(Row{Grow(fraSearchIn->With(Column{"Drive", drv, "Folder", folder}), 3),
                 Grow(fraKJComp->With(lstKJObject), 2)},
             3),
        Row{"File to search :", Grow(txtFile), chkSearchAnExt, cmdSearch, cmdCancel},
        "Found in :",
        Grow(lstResult, 2),
        Row{Grow(Label1), cmdRegister},
    });
    SetPreferredSize(760, 560);
    SetDefaultButton(cmdSearch);
    SetCancelButton(cmdCancel);

    lstKJObject->addItems(KnownComponents());
    folder->SetPath(InstallFolder());
    drv->SetDrive(InstallFolder());
    SetFocus(txtFile);

    OnChange(drv, [this] { folder->SetPath(drv->Drive()); });
    const auto lstKJObject_Click = [this] {
        if (const auto name = SelectedText(lstKJObject))
            txtFile->SetText(*name);
    };
    connect(lstKJObject, &QListWidget::itemSelectionChanged, this, lstKJObject_Click);
    connect(lstKJObject, &QListWidget::itemClicked, this, lstKJObject_Click);
    OnClick(cmdSearch, &frmEnroller::cmdSearch_Click);
    OnClick(cmdCancel, [this] { mStopSearch = true; });
    OnClick(cmdRegister, &frmEnroller::cmdRegister_Click);
    On(Closed, [this] { mStopSearch = true; });
}

QListWidget* frmEnroller::NewList(const QString& name)
{
    auto* list = new QListWidget(this);
    list->setObjectName(name);
    list->setUniformItemSizes(true);
    // The end of a long path tells most.
    list->setTextElideMode(Qt::ElideMiddle);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

void frmEnroller::ShowSearching(bool searching)
{
    for (QWidget* control : std::initializer_list<QWidget*>{cmdSearch, txtFile, fraKJComp, fraSearchIn})
        control->setEnabled(!searching);
    SetFocus(searching ? static_cast<QWidget*>(cmdCancel) : txtFile);
}

void frmEnroller::ListIfWanted(const QString& path)
{
    if (FileNameMatches(GetFileNameFromPath(path), txtFile->Text(), chkSearchAnExt->IsTicked()))
        lstResult->addItem(path);
}

void frmEnroller::cmdSearch_Click()
{
    if (Trim(txtFile->Text()).isEmpty())
        return;
    const BusyPointer busy;
    ShowSearching(true);
    const auto finish = qScopeGuard([this] { ShowSearching(false); });

    lstResult->clear();
    mStopSearch = false;
    const auto goOn = [this] {
        QApplication::processEvents();
        return !mStopSearch;
    };
    SearchFolder(folder->Path(),
                 {.onFile = [this](const QString& path) { ListIfWanted(path); }, .goOn = goOn});
}

void frmEnroller::cmdRegister_Click()
{
    const auto path = SelectedText(lstResult);
    if (!path)
        return Inform(Label1->text(), kTitle);
    if (!FileExists(*path)) {
        ShowMessage({.text = "File cannot be found.", .title = kTitle});
        return;
    }
    try {
        const BusyPointer busy;
        RegisterAgain(*path);
    } catch (const Failure& failure) {
        Alert(failure.Description(), kTitle);
    }
}

} // namespace duzo::utilities
