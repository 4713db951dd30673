#pragma once

#include "platform/system/Seam.h"

#include <QString>

namespace duzo {

/// The central error report; returns when the user continues. A handler need not call it: what it throws
/// ends up here. It is for work that goes on past one bad item, once no transaction is open.
extern Seam<void(const QString& objectName, const QString& errorText, const QString& procedureName,
                 const QString& furtherInformation)>
    ShowError;

/// What the report says: the error, then the version, the time, the window and control in front, and more.
QString ErrorReportText(const QString& objectName, const QString& errorText, const QString& procedureName,
                        const QString& furtherInformation);

/// Ends the program at once, from anywhere: no question, no backups. What is not committed is not kept.
/// Under test it returns, so write `return EndProgram();`.
extern Seam<void()> EndProgram;

} // namespace duzo
