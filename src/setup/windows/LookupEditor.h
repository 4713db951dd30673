#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo::setup {

/// The frame that the editors of small tables share: a list, the fields of one record, and the buttons
/// "Add as new", "Update", "Delete" and "Cancel". Every change is written at once, and leaves the list
/// reloaded, the fields empty and no record chosen.
///
/// An editor derives from it, lays out its list, its fields and ButtonRow(), and says what each step means.
class LookupEditor : public Panel {
public:
    /// Fills the list.
    virtual void LoadList() = 0;
    /// Fills the list and empties the fields.
    void StartAfresh();
    /// Fills the list. When there is nothing to choose from, typing goes straight into the first field.
    void Begin();

protected:
    /// The suffix tells the buttons of two editors in one window apart: "cmdInsertRevenue".
    LookupEditor(QWidget* parent, const QString& listName, std::vector<GridColumn> columns,
                 const QString& suffix = {});

    enum class Command { Insert, Update };

    /// Copies a row of the list into the fields.
    virtual void ShowRow(int row) = 0;
    virtual void ClearFields() = 0;
    /// Refuses, with a message, entries that cannot be stored.
    virtual bool CheckFields(Command command) = 0;
    virtual void InsertRecord() = 0;
    virtual void UpdateRecord() = 0;
    virtual void DeleteRecord() = 0;

    /// The record in the fields; an empty key when none is chosen.
    template <class ID>
    ID Chosen() const
    {
        return mChosen.As<ID>().value_or(ID());
    }

    /// Refuses an empty field, and puts the focus there.
    static bool Require(TextBox* field, const QString& message);

    Item ButtonRow() const { return Row{cmdInsert, cmdUpdate, cmdDelete, cmdCancel}; }

    Grid* fgList;
    Button* cmdInsert;
    Button* cmdUpdate;
    Button* cmdDelete;
    Button* cmdCancel;

private:
    void GoToFirstField();
    void fgList_Click();
    void cmdInsert_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void cmdCancel_Click();

    GridCell mChosen;
};

/// A modal window round an editor, with the close button below it.
class LookupWindow : public Form {
protected:
    LookupWindow(const QString& name, const QString& caption, const QString& closeCaption);

    /// Lays the editor out, with any further commands beside the close button, and fills its list.
    void Host(LookupEditor* editor, const Item& commands = Row{});

    Button* cmdClose;
};

} // namespace duzo::setup
