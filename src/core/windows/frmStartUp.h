#pragma once

#include "platform/widgets/BusyPointer.h"
#include "platform/widgets/Controls.h"

namespace duzo {

/// "Please wait....", with a bar: on the screen for as long as it lives.
class frmStartUp : public QWidget {
public:
    frmStartUp();

    void Show(qint64 done, qint64 total) { pb->Show(done, total); }

private:
    ProgressBar* pb = new ProgressBar(this, "pb");
    BusyPointer mBusy;
};

} // namespace duzo
