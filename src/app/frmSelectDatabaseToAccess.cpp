#include "app/frmSelectDatabaseToAccess.h"

#include "core/Connection.h"
#include "core/Globals.h"
#include "import/windows/CarryOverOffer.h"
#include "platform/sql/DatabaseLock.h"
#include "platform/system/Folders.h"
#include "platform/system/Paths.h"
#include "platform/system/Summons.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

namespace duzo {
namespace {

// A copy that is closing makes its backups before it lets the database go, which may take a while; but a
// start must not hang for ever on one that is stuck.
constexpr auto kPatienceWithAClosingCopy = std::chrono::minutes(1);
constexpr unsigned long kBetweenLooks = 100; // milliseconds

Opened TryToOpen(const QString& path, bool create = false);

bool IsHeld(const QString& database)
{
    try {
        return DatabaseLock::TryAcquire(database) == nullptr;
    } catch (const Failure&) {
        return false; // the next try to open it says why
    }
}

/// Waits, for a while, until the database is let go, or a copy answers a call again (its exit was not
/// completed). The call that was answered.
std::unique_ptr<Summons> WaitForTheClosingCopy(const QString& database)
{
    const BusyPointer busy;
    const QDeadlineTimer deadline(kPatienceWithAClosingCopy);
    while (!deadline.hasExpired() && IsHeld(database)) {
        if (auto call = std::make_unique<Summons>(database); call->Heard())
            return call;
        RepaintWindows();
        QThread::msleep(kBetweenLooks);
    }
    return nullptr;
}

/// The user most likely looks for the copy that is open. It comes forward once this has been read, so that it
/// cannot hide it. Where none answers, as while Shrinker has the file or a copy is closing, the chooser stays
/// for another try. One that ends, or begins to close, while the message is up cannot come forward: this
/// start then goes on as a first one would.
Opened CallTheRunningCopy(const DatabaseInUse& inUse, const QString& path, bool create)
{
    auto runningCopy = std::make_unique<Summons>(inUse.Path());
    if (!runningCopy->Heard()) {
        Alert(inUse.Description());
        return Opened::Nowhere;
    }
    for (;;) {
        Inform(ShownPath(inUse.Path()) +
               " is open already in Kestro's Duzo. Its window comes to the front when you press OK.");
        if (runningCopy->StillHeard())
            return Opened::InTheRunningCopy;
        runningCopy = WaitForTheClosingCopy(inUse.Path());
        if (!runningCopy)
            return TryToOpen(path, create && !QFileInfo::exists(path));
    }
}

/// Says why, when it cannot be done.
Opened TryToOpen(const QString& path, bool create)
{
    try {
        if (create)
            CreateDatabase(path);
        const auto database = importing::CarryOverIfJet(path);
        if (database)
            OpenDatabase(*database);
        return database ? Opened::Here : Opened::Nowhere;
    } catch (const DatabaseInUse& inUse) {
        return CallTheRunningCopy(inUse, path, create);
    } catch (const Failure& failure) {
        Alert(failure.Description());
        return Opened::Nowhere;
    }
}

} // namespace

Opened frmSelectDatabaseToAccess::ChooseAndOpen()
{
    const QString last = LastAccessedDatabase();
    if (!last.isEmpty() && !QFileInfo::exists(last))
        Alert("Your database was not found:\n" + ShownPath(last) +
              "\n\nIf it is on a drive that is not connected, please connect the drive. Otherwise choose the "
              "folder "
              "that it was moved to, or one of your backups.");
    else if (!last.isEmpty() && !gShowDBSelection)
        if (const Opened opened = TryToOpen(last); opened != Opened::Nowhere)
            return opened;

    frmSelectDatabaseToAccess form(last);
    form.ShowModal();
    return form.mOpened;
}

frmSelectDatabaseToAccess::frmSelectDatabaseToAccess(const QString& lastDatabase)
    : Form("frmSelectDatabaseToAccess", "Select database"), mLastDatabase(lastDatabase)
{
    SetContents(Column{
        new Label(this, "lblHeading", kProgramTitle, LabelStyle::Title),
        Hint(lastDatabase.isEmpty()
                 ? "Welcome. Choose where your business's records are to be kept, or just press OK."
                 : "Choose the database of your business."),
        Row{Grow(Group{"Folder", chooser}, 3), Grow(Group{"Database", File}, 2)},
        lblPath,
        Row{Stretch, cmdOK, cmdCancel},
    });
    SetPreferredSize(620, 460);
    SetDefaultButton(cmdOK);
    SetCancelButton(cmdCancel);
    SetTabOrder({cmdOK, cmdCancel});

    OnChange(chooser, &frmSelectDatabaseToAccess::Folder_Change);
    OnChange(File, &frmSelectDatabaseToAccess::File_Change);
    On(File->DblClick, &frmSelectDatabaseToAccess::cmdOK_Click);
    OnClick(cmdOK, &frmSelectDatabaseToAccess::cmdOK_Click);
    OnClick(cmdCancel, &Form::Close);

    const QString lastFolder = QFileInfo(lastDatabase).path();
    chooser->StartAt(!lastDatabase.isEmpty() && QFileInfo(lastFolder).isDir() ? lastFolder : ProgramFolder());
    File->SetPattern("*.mdb");
    Folder_Change();
}

void frmSelectDatabaseToAccess::Folder_Change()
{
    File->SetPath(chooser->Path());
    if (!File->SelectFile(GetFileNameFromPath(mLastDatabase)))
        File->SelectFile(kDatabaseFileName);
    File_Change();
}

void frmSelectDatabaseToAccess::File_Change()
{
    lblPath->setText((QFileInfo::exists(ChosenPath()) ? "Database: " : "New database: ") +
                     ShownPath(ChosenPath()));
}

void frmSelectDatabaseToAccess::cmdOK_Click()
{
    const QString path = ChosenPath();
    const bool isNew = !QFileInfo::exists(path);
    if (isNew && !MayCreate(path))
        return;
    mOpened = TryToOpen(path, isNew);
    if (mOpened != Opened::Nowhere)
        Close();
}

QString frmSelectDatabaseToAccess::ChosenPath() const
{
    return File->FileName().isEmpty() ? FindFileIgnoringCase(chooser->Path(), kDatabaseFileName)
                                      : File->FilePath();
}

// Only the very first run makes a database unasked: later, an empty one could pass for the lost records.
bool frmSelectDatabaseToAccess::MayCreate(const QString& path) const
{
    return mLastDatabase.isEmpty() ||
           ShowMessage({.text = "There is no database at " + ShownPath(path) +
                                ".\n\nDo you want to start a new, empty business there?",
                        .icon = Icon::Question,
                        .buttons = Buttons::YesNo,
                        .defaultAnswer = Answer::No}) == Answer::Yes;
}

} // namespace duzo
