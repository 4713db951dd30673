#include "import/windows/frmInitialSetup_ClientDetails.h"

#include "core/Statuses.h"
#include "import/modCleanUp.h"

namespace duzo::importing {
namespace {

/// In the order of ClientDetail.
std::vector<GridColumn> Columns()
{
    std::vector<GridColumn> columns;
    for (const char* heading : {"First name", "Surname", "Display name", "Street no.", "Street", "Suburb",
                                "Post code", "Map", "Phone 1", "Phone 2", "E-mail", "Fax"})
        columns.push_back({.heading = heading, .editable = true, .whole = true});

    GridColumn status{.heading = "Status", .kind = ColumnKind::Pick, .editable = true};
    using namespace ClientStatus;
    for (const char* word : {Active, BadDebtor, BillingAddress, Cancelled, QuoteOnly, Transferred})
        status.choices.push_back({word, word});
    columns.push_back(status);
    return columns;
}

} // namespace

void frmInitialSetup_ClientDetails::ShowYourself()
{
    const std::vector<ClientDetails> clients = ListClientDetails();
    auto& form = Instance<frmInitialSetup_ClientDetails>();
    form.grdClients->Fill(clients, [](const ClientDetails& details) {
        return GridRow{.key = details.client, .cells = {details.texts.begin(), details.texts.end()}};
    });
    form.ShowOrBringToFront();
}

frmInitialSetup_ClientDetails::frmInitialSetup_ClientDetails()
    : CleanUpGrid("frmInitialSetup_ClientDetails", "Clean up client data", "Click a cell to correct it.",
                  Columns())
{}

void frmInitialSetup_ClientDetails::SaveChanges(int row, int column)
{
    SaveClientDetail(grdClients->KeyAt<ClientID>(row), static_cast<ClientDetail>(column),
                     grdClients->Value<QString>(row, column));
}

} // namespace duzo::importing
