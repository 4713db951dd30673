#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo::reports {

/// Asks for a period under a caption of the caller's, and refuses one that ends before it begins.
class frmDateRange : public Form {
public:
    /// Nothing when cancelled.
    static std::optional<DateRange> ShowDateRange(const QString& caption, DateRange proposal);

private:
    frmDateRange();

    void cmdOK_Click();

    std::optional<DateRange> mChosen;

    Label* lblCaption = new Label(this, "lblCaption", {}, LabelStyle::Strong);
    DatePicker* dtFrom = new DatePicker(this, "dtFrom");
    DatePicker* dtTo = new DatePicker(this, "dtTo");
    Button* cmdOK = new Button(this, "cmdOK", "OK");
    Button* cmdCancel = new Button(this, "cmdCancel", "&Cancel");
};

} // namespace duzo::reports
