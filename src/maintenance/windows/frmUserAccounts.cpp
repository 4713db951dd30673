#include "maintenance/windows/frmUserAccounts.h"

namespace duzo::maintenance {

void frmUserAccounts::ShowYourself()
{
    Instance<frmUserAccounts>().ShowOrBringToFront();
}

frmUserAccounts::frmUserAccounts() : Form("frmUserAccounts", "Users and passwords")
{
    SetContents(Column{new Label(this, "Label1", "The multi-user feature has yet to be implemented.")});
}

} // namespace duzo::maintenance
