#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo {

/// The window of the error report.
class frmErrorHandler : public Form {
public:
    static void ShowYourself(const QString& report);

private:
    frmErrorHandler();

    MemoBox* txtReport = new MemoBox(this, "txtReport", 12);
    Button* cmdCopy = new Button(this, "cmdCopy", "C&opy");
    Button* cmdEmail = new Button(this, "cmdEmail", "&E-mail");
    Button* cmdContinue = new Button(this, "cmdContinue", "&Continue");
    Button* cmdQuit = new Button(this, "cmdQuit", "&Quit");
};

} // namespace duzo
