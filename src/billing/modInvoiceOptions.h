#pragma once

#include <QDate>
#include <QStringList>

// What holds for all invoices: the texts that they carry, and the reminder to make them.

namespace duzo::billing {

/// The note on every invoice, statement and reminder.
QString GeneralNote();
void SaveGeneralNote(const QString& note);

/// The notes of earlier invoices, sorted and each once; then the general note, even when it is empty.
QStringList InvoiceNoteChoices();

/// "[AMOUNT]" in them stands for the amount payable.
QString TermsOfTrade();
void SaveTermsOfTrade(const QString& terms);

/// The user's font for the general note, as it was entered: this machine may lack the typeface, and the size
/// may be no number.
struct NotesFont {
    QString name;
    QString colour;
    QString size;
    bool bold = false;
    bool italic = false;
};

NotesFont StoredNotesFont();
void SaveNotesFont(const NotesFont& font);

/// The day from which each start of the program reminds of the monthly run; no date for no reminder.
QDate MonthlyReminder();
void SaveMonthlyReminder(QDate day);
bool IsMonthlyReminderDue();

} // namespace duzo::billing
