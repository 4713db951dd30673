#pragma once

#include "platform/widgets/FileLists.h"
#include "platform/widgets/Widgets.h"

namespace duzo::utilities {

/// Searches a folder tree for a component's file, and registers the one that the user picks.
class frmEnroller : public Form {
public:
    frmEnroller();

private:
    QListWidget* NewList(const QString& name);
    void ShowSearching(bool searching);
    void ListIfWanted(const QString& path);
    void cmdSearch_Click();
    void cmdRegister_Click();

    Frame* fraSearchIn = new Frame(this, "fraSearchIn", "Search in");
    DriveList* drv = new DriveList(this, "drv");
    FolderList* folder = new FolderList(this, "folder");
    Frame* fraKJComp = new Frame(this, "fraKJComp", "Kestro's Duzo components");
    QListWidget* lstKJObject = NewList("lstKJObject");
    CheckBox* chkSearchAnExt = new CheckBox(this, "chkSearchAnExt", "Search an Extension");
    TextBox* txtFile = new TextBox(this, "txtFile");
    Button* cmdSearch = new Button(this, "cmdSearch", "Search Now");
    Button* cmdCancel = new Button(this, "cmdCancel", "Stop search");
    QListWidget* lstResult = NewList("lstResult");
    Label* Label1 =
        new Label(this, "Label1", "Select a file from the list and click on Register button to register...",
                  LabelStyle::Hint);
    Button* cmdRegister = new Button(this, "cmdRegister", "Register");

    bool mStopSearch = false;
};

} // namespace duzo::utilities
