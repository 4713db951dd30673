#include "app/Menus.h"

#include "core/windows/Navigator.h"
#include "setup/windows/frmBankAccounts.h"
#include "webservice/windows/ServerCommands.h"
#include "webservice/windows/frmEmailingServices.h"

namespace duzo {
namespace {

const MenuItem kSeparator;

MenuItem Menu(const QString& caption, std::vector<MenuItem> items)
{
    return {.caption = caption, .items = std::move(items)};
}

// clang-format off

MenuItem FileMenu()
{
    return Menu("F&ile", {
        {"E&xit", "mnuExit", [] { Navigate().CloseMainWindow(); }},
    });
}

MenuItem ClientsMenu()
{
    return Menu("&Clients", {
    });
}

MenuItem FinancialMenu()
{
    return Menu("&Financial", {
    });
}

MenuItem ReportsMenu()
{
    return Menu("&Reports", {
        {"Send Documents", "mnuSendDocuments", webservice::frmEmailingServices::ShowYourself, "Send Documents"},
    });
}

MenuItem FunctionsMenu()
{
    return Menu("Fu&nctions", {
        {"Reconnect to Internet", "mnuReconnect", webservice::ReconnectToInternet},
    });
}

MenuItem SetupMenu()
{
    using namespace setup;
    return Menu("&Setup", {
        Menu("Financial settings", {
            {"Bank accounts", "mnuBankAccounts", frmBankAccounts::ShowYourself, "Setup Bank Accounts"},
        }),
    });
}

// clang-format on

} // namespace

const std::vector<MenuItem>& Menus()
{
    static const std::vector<MenuItem> menus{
        FileMenu(), ClientsMenu(), FinancialMenu(), ReportsMenu(), FunctionsMenu(), SetupMenu(),
    };
    return menus;
}

} // namespace duzo
