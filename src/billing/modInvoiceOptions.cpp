#include "billing/modInvoiceOptions.h"

#include "core/Connection.h"
#include "platform/system/Clock.h"
#include "platform/system/Settings.h"

namespace duzo::billing {
namespace {

constexpr auto kSection = "Reports";

} // namespace

QString GeneralNote()
{
    return GetFieldValue("infOptions.Invoice_Notes").Text();
}

void SaveGeneralNote(const QString& note)
{
    RequireChange(ExecuteSQL("UPDATE infOptions SET Invoice_Notes = ?", note));
}

QStringList InvoiceNoteChoices()
{
    QStringList notes;
    for (const Record& row : ExecuteSQL("SELECT Invoice_Notes FROM Invoices WHERE Invoice_Notes <> '' "
                                        "GROUP BY Invoice_Notes COLLATE BINARY "
                                        "ORDER BY Invoice_Notes, MIN(Invoice_ID)"))
        notes << row[0].Text();
    return notes << GeneralNote();
}

QString TermsOfTrade()
{
    return GetFieldValue("infOptions.TermsOfTrade").Text();
}

void SaveTermsOfTrade(const QString& terms)
{
    RequireChange(ExecuteSQL("UPDATE infOptions SET TermsOfTrade = ?", terms));
}

NotesFont StoredNotesFont()
{
    return {.name = GetSetting(kSection, "Notes Font", "Arial"),
            .colour = GetSetting(kSection, "Notes Color", "Black"),
            .size = GetSetting(kSection, "Notes Size", "9"),
            .bold = GetFlagSetting(kSection, "Notes Bold", false),
            .italic = GetFlagSetting(kSection, "Notes Italic", false)};
}

void SaveNotesFont(const NotesFont& font)
{
    SaveSetting(kSection, "Notes Font", font.name);
    SaveSetting(kSection, "Notes Color", font.colour);
    SaveSetting(kSection, "Notes Size", font.size);
    SaveFlagSetting(kSection, "Notes Bold", font.bold);
    SaveFlagSetting(kSection, "Notes Italic", font.italic);
}

QDate MonthlyReminder()
{
    return GetFieldValue("infOptions.Monthly_Invoices_Reminder").Date();
}

void SaveMonthlyReminder(QDate day)
{
    RequireChange(ExecuteSQL("UPDATE infOptions SET Monthly_Invoices_Reminder = ?", day));
}

bool IsMonthlyReminderDue()
{
    const QDate day = MonthlyReminder();
    return day.isValid() && day <= Today();
}

} // namespace duzo::billing
