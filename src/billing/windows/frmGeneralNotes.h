#pragma once

#include "billing/windows/NoteEditor.h"

namespace duzo::billing {

/// The note on every invoice, statement and reminder, and the font that it is printed in.
class frmGeneralNotes : public NoteEditor {
public:
    static void ShowYourself();

private:
    frmGeneralNotes();

    void LoadNotesFont();
    void cboFonts_Click();
    void Save() override;

    ComboBox* cboFonts = new ComboBox(this, "cboFonts");
    ComboBox* cboFontColor = new ComboBox(this, "cboFontColor", {.chars = 8});
    TextBox* txtSize = new TextBox(this, "txtSize", {.chars = 4});
    CheckBox* chkBold = new CheckBox(this, "chkBold", "Bold");
    CheckBox* chkItalic = new CheckBox(this, "chkItalic", "Italic");
};

} // namespace duzo::billing
