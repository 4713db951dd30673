#pragma once

#include "platform/widgets/Widgets.h"
#include "reports/modClientsToPrint.h"

namespace duzo::reports {

/// Asks for a period and some clients, and stays open for one report after another.
class dlgDateWithClients : public Form {
public:
    /// The sort order is asked only for payments.
    enum class Mode { PaymentsReceived, WorkDone };

    /// Returns when the dialog is closed.
    static void LoadDatesWithClients(Mode mode);

    static void ShowPaymentsReceived() { LoadDatesWithClients(Mode::PaymentsReceived); }
    static void ShowWorkDone() { LoadDatesWithClients(Mode::WorkDone); }

private:
    explicit dlgDateWithClients(Mode mode);

    PaymentOrder ChosenOrder() const;
    void PrintReport();

    Mode mMode;

    DatePicker* dtFrom = new DatePicker(this, "dtFrom");
    DatePicker* dtTo = new DatePicker(this, "dtTo");
    Grid* grdClients = new Grid(this, "grdClients",
                                {{.kind = ColumnKind::Tick, .width = 315, .editable = true},
                                 {.heading = "Client ID", .kind = ColumnKind::Number},
                                 {.heading = "Client ", .width = 3480, .stretch = true},
                                 {.heading = "Status"}});
    CheckBox* chkTickUntickAll = new CheckBox(this, "chkTickUntickAll", "Tick/Untick &all");
    CheckBox* chkSummaryOnly = new CheckBox(this, "chkSummaryOnly", "&Summary only");
    Frame* fraPaymentOptions = new Frame(this, "fraPaymentOptions", "Sort order");
    OptionButton* optByClient = new OptionButton(this, "optByClient", "By Client", true);
    OptionButton* optByPaymentDate = new OptionButton(this, "optByPaymentDate", "By Payment date");
    OptionButton* optByAccount = new OptionButton(this, "optByAccount", "By Account");
    Label* lblNote = new Label(this, "lblNote",
                               "Note: This report generates amount of jobs that have been paid for and not "
                               "the actual payment amount.",
                               LabelStyle::Hint);
    Button* cmdPreview = new Button(this, "cmdPreview", "OK");
    Button* cmdCancel = new Button(this, "cmdCancel", "&Cancel");
};

} // namespace duzo::reports
