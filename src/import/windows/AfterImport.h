#pragma once

#include <QStringList>

namespace duzo::importing {

/// Once an import is committed: loads the program-wide values anew, and lists in one error report what was
/// left out, if anything.
void FinishImport(const QString& window, const QString& procedure, const QStringList& omissions);

} // namespace duzo::importing
