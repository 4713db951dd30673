#include "maintenance/modAutomaticBackups.h"

#include "core/BackupSettings.h"
#include "core/Options.h"
#include "maintenance/modBackups.h"
#include "platform/system/Clock.h"
#include "platform/values/Formats.h"
#include "platform/values/Text.h"

#include <QDir>

namespace duzo::maintenance {
namespace {

constexpr auto kLastWeeklyKey = "LAST_WEEKLY_BACKUP";
constexpr auto kLastMonthlyKey = "LAST_MONTHLY_BACKUP";
constexpr auto kStoredDate = "yyyy/MM/dd";

const char* KeyOf(AutomaticBackup backup)
{
    constexpr std::array keys{"DO_CUSTOM_BACKUP", "DO_DAILY_BACKUP", "DO_WEEKLY_BACKUP", "DO_MONTHLY_BACKUP"};
    return keys.at(static_cast<std::size_t>(backup));
}

bool WasMadeSince(const char* key, QDate day)
{
    const QDate last = QDate::fromString(ReadIni(kBackupsSection, key), kStoredDate);
    return last.isValid() && last >= day;
}

void NoteMade(const char* key, QDate day)
{
    WriteIni(kBackupsSection, key, day.toString(kStoredDate));
}

void MakeRotatingBackup(const QString& name, const QString& description)
{
    MakeBackup(ProgramArchiveFolder() + '/' + name + ".mdb", description);
}

} // namespace

bool IsSwitchedOn(AutomaticBackup backup)
{
    const QString value = Trim(ReadIni(kBackupsSection, KeyOf(backup), "0"));
    return !SameText(value, "False") && ParseWholeNumber(value) != 0;
}

void SwitchBackup(AutomaticBackup backup, bool on)
{
    WriteIni(kBackupsSection, KeyOf(backup), on ? "1" : "0");
}

QString ExitBackupFolder()
{
    const QString chosen = Trim(CustomBackupFolder());
    return chosen.isEmpty() ? ProgramArchiveFolder() : QDir::cleanPath(chosen);
}

QString ExitBackupFile()
{
    return DatabaseFileIn(ExitBackupFolder(), "data " + FormatDateTime(Now(), "dd-MMM-yy HH.mm"));
}

void MakeDailyBackup()
{
    MakeRotatingBackup("Data1" + FormatDate(Today(), "ddd"),
                       "Daily backup on " + FormatDate(Today(), "dddd") + ", " + TimeNowText());
}

void MakeWeeklyBackupIfDue()
{
    const QDate today = Today();
    const QDate monday = today.addDays(Qt::Monday - today.dayOfWeek());
    if (today != monday && WasMadeSince(kLastWeeklyKey, monday))
        return;
    const int weekOfMonth = (monday.day() - 1) / 7 + 1;
    MakeRotatingBackup("Data2" + QString::number(weekOfMonth), "Weekly backup on " + MomentNowText());
    NoteMade(kLastWeeklyKey, monday);
}

void MakeMonthlyBackupIfDue()
{
    const QDate today = Today();
    if (WasMadeSince(kLastMonthlyKey, MonthOf(today).from))
        return;
    MakeRotatingBackup("Data3" + FormatDate(today, "MMM"), "Monthly backup on " + FormatDate(today, "MMMM"));
    NoteMade(kLastMonthlyKey, today);
}

} // namespace duzo::maintenance
