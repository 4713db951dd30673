#include "scheduling/windows/RepairOffer.h"

#include "core/Connection.h"
#include "core/windows/ErrorReport.h"
#include "platform/system/Folders.h"
#include "platform/system/Paths.h"
#include "platform/system/Programs.h"
#include "platform/widgets/Messages.h"

namespace duzo::scheduling {

void OfferRepair()
{
    if (!Confirm("The system has detected a database corruption. The database needs to be repaired.\n\n"
                 "Do you want to run the program that can fix the problem?"))
        return;
    // The repair program keeps away from a database that is in use.
    ReleaseDatabase();
    if (!StartSiblingProgram("Shrinker"))
        Refuse("The program Shrinker was not found in " + ShownPath(InstallFolder()) +
               ". Please search the file in other drives or folders and run independently.");
    EndProgram();
}

} // namespace duzo::scheduling
