#pragma once

#include "platform/widgets/Widgets.h"
#include "quotes/modQuoteClients.h"

namespace duzo::quotes {

/// The name, address and notes of the client who is quoted for.
class ClientDetailsFrame : public Panel {
public:
    explicit ClientDetailsFrame(QWidget* parent);

    void Display(const ContactDetails& details);
    ContactDetails Details() const;
    /// What was last displayed, without the edits since.
    const ContactDetails& Loaded() const { return mLoaded; }
    /// Empties the boxes, ready for the first name to be typed.
    void BeginNewClient();

private:
    ContactDetails mLoaded;

    TextBox* txtFirstname = new TextBox(this, "txtFirstname");
    TextBox* txtSurname = new TextBox(this, "txtSurname");
    TextBox* txtDisplayName = new TextBox(this, "txtDisplayName");
    TextBox* txtStreetNumber = new TextBox(this, "txtStreetNumber");
    TextBox* txtStreet = new TextBox(this, "txtStreet");
    ComboBox* cmbSuburb = new ComboBox(this, "cmbSuburb", {.typing = Typing::Complete});
    ComboBox* cmbPostcode = new ComboBox(this, "cmbPostcode", {.typing = Typing::Free, .chars = 7});
    TextBox* txtMap = new TextBox(this, "txtMap");
    TextBox* txtPhone = new TextBox(this, "txtPhone");
    TextBox* txtEmail = new TextBox(this, "txtEmail");
    MemoBox* txtNotes = new MemoBox(this, "txtNotes");
};

} // namespace duzo::quotes
