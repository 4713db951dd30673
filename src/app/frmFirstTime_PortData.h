#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo {

enum class DataSource { None, KestrosOne };

/// Asks a new owner where the business's records are to come from.
class frmFirstTime_PortData : public Form {
public:
    /// None, too, when it is cancelled.
    static DataSource GetDataFile();

private:
    frmFirstTime_PortData();

    void cmdOK_Click();

    OptionButton* optNone = new OptionButton(this, "optNone", "Start &without earlier records", true);
    OptionButton* optKestrosOne =
        new OptionButton(this, "optKestrosOne", "Convert my &Kestro's One database");
    Button* cmdOK = new Button(this, "cmdOK", "OK");
    Button* cmdCancel = new Button(this, "cmdCancel", "&Cancel");

    DataSource mChoice = DataSource::None;
};

} // namespace duzo
