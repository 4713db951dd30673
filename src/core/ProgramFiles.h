#pragma once

#include "core/Globals.h"
#include "platform/system/Folders.h"

namespace duzo {

/// Where reports and client documents are kept. It may not exist yet.
inline QString ReportDocFolder()
{
    return ProgramFolder() + "/Report Doc";
}

/// Where a division's logo is expected. Whatever the name holds, the path stays inside "Files".
inline QString LogoPath(QString division = gDivisionName, const QString& programFolder = ProgramFolder())
{
    return FindFileIgnoringCase(programFolder + "/Files", division.replace(u'/', u' ') + ".jpg");
}

} // namespace duzo
