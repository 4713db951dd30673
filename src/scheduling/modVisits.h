#pragma once

#include "core/Keys.h"

#include <QDate>

#include <optional>

namespace duzo::scheduling {

/// An appointment with a client: a diary row without services or price.
struct Visit {
    DiaryID id; ///< none until it is saved
    ClientID client;
    EmployeeID employee;
    QDate day;
    QString purpose;
    QString notes;
    QString status;
};

std::optional<Visit> FindVisit(DiaryID visit);

/// Adds the visit, or changes the one that its id names. Throws RecordGone when that has been deleted.
void SaveVisit(const Visit& visit);

} // namespace duzo::scheduling
