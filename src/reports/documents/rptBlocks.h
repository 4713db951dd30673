#pragma once

#include "platform/paper/Document.h"
#include "reports/documents/modJobLines.h"
#include "reports/documents/modStationery.h"

// The blocks that client documents share in the report window. Each is a table, and its line breaks are what
// spaces it from its neighbours.

namespace duzo::reports {

/// 9-point Arial, which every client document is set in.
void SetDefaultFont(Document& document);

void StartBlock(Document& document, TableBorder border, std::vector<TableColumn> columns);

/// The letterhead, put together once for all the pages of a run.
class LetterheadBlock {
public:
    /// With `rightFoot` as the last lines of its right-hand column. The letterhead must outlive this.
    explicit LetterheadBlock(const Letterhead& letterhead, const QString& rightFoot = {});

    void PrintLetterhead(Document& document) const;

private:
    const Letterhead& mLetterhead;
    QStringList mCells;
    QByteArray mLogoForExport;
};

/// A bold heading. It is not left at the foot of a page without the table that follows it.
void PrintSectionHeading(Document& document, const QString& text);

/// Opens a ruled table, with these titles as its first row.
void StartList(Document& document, std::vector<TableColumn> columns, const QStringList& titles);
/// The cells, and after them the charge's two.
QStringList WithCharge(QStringList cells, const Charge& charge);
/// Adds a bold row whose label covers all the columns before the amounts.
void AddListTotal(Document& document, const QString& label, const QStringList& amounts);

/// The rest of an open list: each site's heading and lines, and the total. `cellsOf` gives what comes before
/// a line's charge.
void FinishJobList(Document& document, const JobList& jobs,
                   const std::function<QStringList(const JobLine&)>& cellsOf);

void PrintUnpaidJobs(Document& document, const QString& heading, const JobList& jobs, Prices prices);

} // namespace duzo::reports
