#include "Round.h"

#include "Confinement.h"
#include "Journal.h"
#include "Surroundings.h"
#include "User.h"
#include "Watchdog.h"
#include "platform/widgets/FileLists.h"
#include "samplebook/SampleBook.h"
#include "support/oldbook/OldBook.h"

#include <QScreen>

namespace duzo::restless {
namespace {

/// Generous, because the machine may be busy and the sanitizers are slow.
constexpr unsigned kSecondsForAStep = 90;
constexpr int kStepsBetweenIntegrityChecks = 100;

void LeaveOldRecordsToConvert()
{
    OldBook old;
    old.Add("tblMyCompany (Company_Title, Company_Name)", "('Kew Lawns', 'Kew Lawns Pty Ltd')");
}

void PrepareHome(unsigned seed)
{
    enum { FirstRun, EmptyBook, FewClients, SmallBook, Starts };
    constexpr samplebook::BookSize kFewClients{.clients = 15, .years = 1};
    LeaveOldRecordsToConvert();
    if (seed % Starts == FirstRun)
        return;
    OpenNewBook();
    if (seed % Starts != EmptyBook)
        samplebook::FillSampleBook(seed % Starts == FewClients ? kFewClients : samplebook::kSmallBook);
}

/// A long text must not push a window's buttons out of reach.
void RequireFrontOnScreen()
{
    const Form* front = Form::Front();
    if (front && front->size().boundedTo(front->screen()->size()) != front->size())
        ReportFault(QString("%1 has outgrown the screen: %2 x %3")
                        .arg(front->objectName())
                        .arg(front->width())
                        .arg(front->height()));
}

class Round {
public:
    explicit Round(unsigned seed) : mDice(seed), mSurroundings(mDice, mSandbox.Path(), seed / 4 % 2 == 1)
    {
        mHarness.driver.onWaiting = RequireNoOpenTransaction;
        PrepareHome(seed);
    }

    ~Round() { Stop(); }

    void Play(int steps)
    {
        for (int step = 1; step <= steps; ++step) {
            WindUpWatchdog(kSecondsForAStep);
            if (step == 1 || mHarness.HasEnded())
                Restart();
            else
                mUser.TakeStep();
            ComeBackHome();
            Check(step % kStepsBetweenIntegrityChecks == 0 || step == steps);
        }
    }

private:
    /// The real process is gone by now, so what its waiting handlers still do is no fault.
    void Stop()
    {
        mHarness.driver.Unwind();
        mHarness.driver.errors.clear();
    }

    void Restart()
    {
        Stop();
        SetClock({Today().addDays(mDice.OneOf(std::array{0, 0, 1, 3, 25})), Now().time});
        NoteStep("start the program on " + Today().toString(Qt::ISODate));
        mHarness.Launch(mDice.Percent(10) ? QStringList{"-i"} : QStringList());
    }

    /// A folder list can lead anywhere on the machine, and backups are written where it points.
    void ComeBackHome()
    {
        for (const Form* form : std::vector(Form::Open())) {
            for (QListWidget* list : form->findChildren<QListWidget*>()) {
                auto* folders = dynamic_cast<FolderList*>(list);
                if (folders && !LiesIn(folders->Path(), mSandbox.Path()))
                    Do([this, folders] { folders->SetPath(mSandbox.Path()); });
            }
        }
    }

    void Check(bool thoroughly)
    {
        if (!mHarness.driver.errors.empty())
            ReportFault("error report from " + mHarness.driver.errors.front());
        RequireNoOpenTransaction();
        RequireFrontOnScreen();
        if (!gConnection)
            return;
        if (thoroughly && Stored("PRAGMA integrity_check").Text() != "ok")
            ReportFault("the database is damaged: " + Stored("PRAGMA integrity_check").Text());
        const std::int64_t changes = Stored("SELECT total_changes()").Integer();
        if (std::exchange(mChanges, changes) != changes && !mHarness.HasEnded())
            CheckBalances();
    }

    void CheckBalances()
    {
        // Such a file keeps the clients' balances on purpose, without the jobs and payments behind them.
        if (GetFieldValue("infSystem.Backup_Description").Text().startsWith("Transferred clients only"))
            RecomputeBilledClients();
        if (const testing::AssertionResult right = BalancesAreRight(); !right)
            ReportFault("wrong balance: " + QString(right.message()).right(200));
    }

    Dice mDice;
    Sandbox mSandbox;
    Harness mHarness;
    Surroundings mSurroundings;
    User mUser{mDice, mHarness};
    std::int64_t mChanges = 0;
};

} // namespace

void PlayRound(unsigned seed, int steps)
{
    WindUpWatchdog(kSecondsForAStep);
    Round round(seed);
    try {
        round.Play(steps);
    } catch (const std::exception& failure) {
        ReportFault(ErrorText(failure));
    }
}

} // namespace duzo::restless
