#pragma once

#include "platform/widgets/Widgets.h"
#include "setup/modBusinessDetails.h"

namespace duzo::setup {

/// The business's own name, address and numbers, as its documents show them.
class frmBusinessDetails : public Form {
public:
    static void ShowYourself();

private:
    frmBusinessDetails();

    /// A box that shows one text of the details, and from which it is saved.
    TextBox* BoxFor(QString BusinessDetails::*text, const QString& name);
    void LoadDetails();
    void cmbCountry_Click();
    void cmbDivision_Change();
    void cmdSave_Click();
    bool MayClose();

    std::vector<std::pair<TextBox*, QString BusinessDetails::*>> mBoxes;
    ComboBox* cmbCountry = new ComboBox(this, "cmbCountry");
    ComboBox* cmbDivision = new ComboBox(this, "cmbDivision", {.typing = Typing::Complete});
    Label* lblABN = new Label(this, "lblABN", "ABN");
    Label* lblLogo = new Label(this, "lblLogo", {}, LabelStyle::Hint);
    Button* cmdSave = new Button(this, "cmdSave", "&Save");
    Button* cmdCancel = new Button(this, "cmdCancel", "&Cancel");
};

} // namespace duzo::setup
