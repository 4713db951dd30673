#include "billing/windows/frmGeneralNotes.h"

#include "billing/modInvoiceOptions.h"

#include <QFontDatabase>

namespace duzo::billing {
namespace {

/// This machine's typefaces, and the stored one even if it lacks that: a save must not swap it for another.
QStringList TypefacesWith(const QString& stored)
{
    QStringList names = QFontDatabase::families();
    if (!stored.isEmpty() && !names.contains(stored, Qt::CaseInsensitive))
        names << stored;
    names.sort();
    return names;
}

void UntickIfTicked(CheckBox* other, const CheckBox* box)
{
    if (box->IsTicked())
        other->SetTicked(false);
}

} // namespace

void frmGeneralNotes::ShowYourself()
{
    frmGeneralNotes form;
    form.LoadNotesFont();
    form.Edit(GeneralNote());
}

frmGeneralNotes::frmGeneralNotes()
    : NoteEditor("frmGeneralNotes", "General Notes for Invoices/Statements/Reminders", "Clear text")
{
    SetContents(Column{
        Hint(
            "Tip: You can use this section for advertisement/announcement on the invoice/statement/reminder"),
        txtNotes,
        Group{"Font Properties",
              Row{"Name", cboFonts, "Color", cboFontColor, "Size", txtSize, chkBold, chkItalic}},
        ButtonRow(),
    });
    LoadComboItems(cboFontColor, QStringList{"Black", "White", "Red", "Yellow", "Green", "Cyan", "Blue"});
    OnClick(cboFonts, &frmGeneralNotes::cboFonts_Click);
    OnClick(chkBold, [this] { UntickIfTicked(chkItalic, chkBold); });
    OnClick(chkItalic, [this] { UntickIfTicked(chkBold, chkItalic); });
}

void frmGeneralNotes::LoadNotesFont()
{
    const NotesFont stored = StoredNotesFont();
    LoadComboItems(cboFonts, TypefacesWith(stored.name));
    cboFonts->SelectText(stored.name);
    AutoCompleteCombo(cboFontColor, stored.colour, true);
    txtSize->SetText(stored.size);
    chkBold->SetTicked(stored.bold);
    chkItalic->SetTicked(stored.italic);
}

void frmGeneralNotes::cboFonts_Click()
{
    QFont sample = font();
    sample.setFamilies({cboFonts->Text()});
    cboFonts->setFont(sample);
    cboFonts->view()->setFont(font()); // the list stays readable when a typeface of symbols is chosen
}

void frmGeneralNotes::Save()
{
    SaveGeneralNote(txtNotes->Text());
    SaveNotesFont({.name = cboFonts->Text(),
                   .colour = cboFontColor->Text(),
                   .size = txtSize->Text(),
                   .bold = chkBold->IsTicked(),
                   .italic = chkItalic->IsTicked()});
}

} // namespace duzo::billing
