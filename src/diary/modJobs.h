#pragma once

#include "core/Keys.h"
#include "platform/values/Money.h"

#include <QDate>

#include <vector>

// One job and its service lines. Every change keeps the client's amount owing right, and throws RecordGone
// when the job has been deleted.

namespace duzo::diary {

struct Job {
    DiaryID id; ///< none until it is saved
    ClientID client;
    EmployeeID employee;
    QDate day;
    QString status;
    QString description;
    QString notes;

    // Read, but never written by a save.
    PaymentID payment;
    std::optional<QString> invoiceNumber; ///< nothing when it is on no invoice
};

std::optional<Job> FindJob(DiaryID job);

/// Adds the job, or changes the one that its id names. One that stays on its day keeps its time of day.
DiaryID SaveJob(const Job& job);

struct JobLine {
    DiaryServiceID id;
    ServiceID service;
    QString code;
    Money price;     ///< tax included
    QString account; ///< the service's default revenue account
};

/// In the order of the services' names.
std::vector<JobLine> LinesOf(DiaryID job);
/// Of their prices as they are shown, in whole cents.
Money TotalOf(const std::vector<JobLine>& lines);

// These make the job's total that of its lines, and its tax the tax of that total.

void AddJobLine(DiaryID job, ServiceID service, Money price);
void ChangeJobLine(DiaryID job, DiaryServiceID line, ServiceID service, Money price);
void RemoveJobLine(DiaryID job, DiaryServiceID line);

// These take a diary row of any kind, and change the one column alone.

void ChangeJobStatus(DiaryID job, const QString& status);
/// The payment itself stays, whole.
void TakeJobOffPayment(DiaryID job);
void AssignJob(DiaryID job, EmployeeID employee);

/// The tax follows from the price; the lines are left as they are.
void SetJobPrice(DiaryID job, Money price);

} // namespace duzo::diary
