#pragma once

#include "platform/widgets/Picture.h"
#include "platform/widgets/Widgets.h"

namespace duzo::scheduling {

/// Rebuilds every client's future schedule. The window itself is the warning: it asks nothing more.
class frmReschedule : public Form {
public:
    frmReschedule();

    static void ShowYourself() { Instance<frmReschedule>().ShowOrBringToFront(); }

private:
    void cmdRecreate_Click();

    Picture* Image1 = new Picture(this, "Image1", QStyle::SP_MessageBoxWarning);
    Label* Label1 = new Label(this, "Label1",
                              "Warning! This will wipe your entire future schedule. Any once-off visits you "
                              "have entered will be deleted.",
                              LabelStyle::Wrapping);
    Button* cmdRecreate = new Button(this, "cmdRecreate", "&Recreate entire schedule");
    Button* cmdCancel = new Button(this, "cmdCancel", "&Cancel");
};

} // namespace duzo::scheduling
