#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo::utilities {

/// Compacts the database of one of the user's data sources.
class frmShrinkMendTool : public Form {
public:
    frmShrinkMendTool();

private:
    void cboTDS_Click();
    void cmdStart_Click();
    void Finish(const QString& status, const QString& message, Icon icon);

    ComboBox* cboTDS = new ComboBox(this, "cboTDS", {.chars = 10});
    TextBox* txtPath = new TextBox(this, "txtPath", {.readOnly = true});
    Label* lblMessage = new Label(this, "lblMessage", {}, LabelStyle::Wrapping);
    Button* cmdStart = new Button(this, "cmdStart", "Start Compact/Repair");
    Button* cmdClose = new Button(this, "cmdClose", "Close");

    QString mDatabase; ///< empty when the data source names no file that is there
};

} // namespace duzo::utilities
