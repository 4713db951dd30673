#pragma once

#include "platform/values/Dates.h"
#include "samplebook/Clientele.h"

namespace duzo::samplebook {

struct DiaryRow {
    ClientID client;
    EmployeeID employee;
    QDate day;
    QString status;
    std::vector<ServiceLine> lines;
    int frequency = 0;
    QString notes;
    QString description; ///< the codes of the services when empty

    Money Price() const { return Sum(lines, &ServiceLine::price); }
    Money Tax() const;
};

/// Writes the row with its lines. Its place in its day is settled by NumberEachDaysRows.
DiaryID AddDiaryRow(const DiaryRow& row);
void NumberEachDaysRows();

/// Writes every job from the first day to the last, with the invoices, payments and bankings up to today.
void WorkThrough(DateRange days, const Clientele& clientele, const Business& business);

} // namespace duzo::samplebook
