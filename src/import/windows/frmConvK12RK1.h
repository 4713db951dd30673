#pragma once

#include "platform/widgets/FileLists.h"
#include "platform/widgets/Widgets.h"

namespace duzo::importing {

/// Converts a database of Kestro's One, the older program.
class frmConvK12RK1 : public Form {
public:
    /// Returns when the window has closed. After a conversion it offers to end the program.
    static void DoYourStuff();
    /// Whether there is a database in the folder in which the older program keeps it.
    static bool FindsOldData();

private:
    frmConvK12RK1();

    void Drive_Change();
    void Folder_Change();
    void File_Click();
    void cmdStart_Click();
    QStringList Convert();
    void SetRunning(bool running);

    Label* Label2 = new Label(this, "Label2",
                              R"(Please select the Kestro's One database (e.g. C:\KestrosFSE\FSEData.MDB))");
    DriveList* Drive = new DriveList(this, "Drive");
    FolderList* Folder = new FolderList(this, "Folder");
    FileList* file = new FileList(this, "file");
    Label* lblChosen = new Label(this, "lblChosen", {}, LabelStyle::Wrapping);
    Label* l = new Label(this, "l", "Copying...");
    ProgressBar* p = new ProgressBar(this, "p");
    Button* cmdStart = new Button(this, "cmdStart", "&Start");
    Button* cmdCancel = new Button(this, "cmdCancel", "&Cancel");

    QString mOldDatabasePath;
    bool mRunning = false;
};

} // namespace duzo::importing
