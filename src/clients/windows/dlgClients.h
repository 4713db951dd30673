#pragma once

#include "core/PrintChoices.h"
#include "platform/widgets/Widgets.h"

namespace duzo::clients {

/// Asks which clients to report on. It stays open for further lists, and keeps its choices when it is left.
class dlgClients : public Form {
public:
    dlgClients();

    static void ShowClientsReport();

private:
    ClientGroup ChosenGroup() const;

    void cmdOK_Click();

    OptionButton* optAllClients = new OptionButton(this, "optAllClients", "All clients", true);
    OptionButton* optRegular = new OptionButton(this, "optRegular", "Regular");
    OptionButton* optCasual = new OptionButton(this, "optCasual", "Casual");
    OptionButton* optQuotes = new OptionButton(this, "optQuotes", "Pending quotes");
    OptionButton* optByClientStatus = new OptionButton(this, "optByClientStatus", "Client status");
    OptionButton* optBySuburb = new OptionButton(this, "optBySuburb", "Suburb", true);
    Button* cmdOK = new Button(this, "cmdOK", "&OK");
    Button* cmdCancel = new Button(this, "cmdCancel", "&Cancel");
};

} // namespace duzo::clients
