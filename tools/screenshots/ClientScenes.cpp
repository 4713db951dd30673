#include "Screenshots.h"
#include "clients/windows/frmMailMerge.h"

namespace duzo::screenshots {
namespace {

using ClientScenes = Scene;

Window OpenClient(int number)
{
    return Do([=] { Navigate().OpenClient(ClientID(number)); });
}

TEST_F(ClientScenes, List)
{
    Shoot(Menu("Clients", "Clients..."), "clients-list");
}

TEST_F(ClientScenes, AClientsPages)
{
    const Window window = OpenClient(1);
    int page = 0;
    for (const QString name : {"services", "billing", "future-jobs", "past-jobs", "invoices", "payments"})
        Shoot(window.Pick("tabs", page++), "clients-" + name);
    Shoot(window.Pick("tabServices", 1), "clients-second-service");
    Shoot(window.Click("optBillNewAddress"), "clients-new-billing-address");
}

TEST_F(ClientScenes, ABillingAddressAndOneOfItsSites)
{
    const Window payer = OpenClient(10);
    Shoot(payer.Pick("tabs", "Past jobs"), "clients-group-jobs");
    Shoot(payer.Pick("tabs", "Attached client(s)"), "clients-attached");
    const Window site = payer.Grid("grdAttachedClients").DoubleClick(0);
    Shoot(site.Pick("tabs", "Billing details"), "clients-site-billing");
    Shoot(site.Pick("tabs", "Payments / Adjustment"), "clients-site-payments");
}

TEST_F(ClientScenes, Dialogs)
{
    Shoot(Menu("Reports", "Clients"), "clients-report-criteria");
    Shoot(Menu("Reports", "Duzo summary"), "clients-summary-dates");
    Front().Click("cmdCancel");
    Shoot(Menu("Reports", "Overdue jobs"), "clients-overdue-date");
    Front().Click("cmdCancel");
    Shoot(Do([] { clients::frmMailMerge().ShowYourself(); }), "clients-mail-merge");
}

} // namespace
} // namespace duzo::screenshots
