#include "HostedControl.h"

#include "controls/component/ComponentRegistry.h"
#include "controls/component/TileGridControls.h"
#include "platform/system/Folders.h"

namespace duzo::controls {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Cellwright : public HostedGrid {
protected:
    void SetUp() override { HostGrid(kCellwrightProgID, {"AllowAdd", "AllowDelete", "AllowSequencing"}); }

    template <class... Arguments>
    QWidget* Find(const char* method, const Arguments&... arguments)
    {
        return qvariant_cast<QWidget*>(Call(control, method, arguments...));
    }

    /// Rows that each have their letter in a text box too.
    void LoadRowsWithBoxes(const QString& letters)
    {
        LoadRows(letters);
        for (int row = 1; row <= letters.size(); ++row)
            Call(control, "AddTextBox", 1, row, letters.mid(row - 1, 1));
    }

    /// The texts of the boxes in view, from the top.
    QString Boxes() const
    {
        QString texts;
        for (int line = 1; line <= 8 && EditorAt(line, 1); ++line)
            texts += Get(EditorAt(line, 1), "text").toString();
        return texts;
    }

    QRect PlaceOf(const QWidget* editor) const { return {editor->mapTo(control, QPoint()), editor->size()}; }
};

TEST_F(Cellwright, EveryKindOfEditorReportsWhatTheUserDoesAndLeavesItsCellAlone)
{
    LoadRows("abcdef");
    const QVariantList list{QVariantList{7, 8}, QVariantList{"Mowing", QVariant()}};
    Call(control, "AddButton", 1, 1, "Open", "button");
    Call(control, "AddComboBox", 1, 2, 2, list, QVariantList{20, 50}, "combo");
    Call(control, "AddCheckBox", 1, 3, 2, "check");
    Call(control, "AddDatePicker", 1, 4, Day("2025-03-04"), "date");
    Call(control, "AddPictureBox", 1, 5, QPixmap(8, 8), "picture");
    Call(control, "AddTextBox", 1, 6, "Gate", "text");
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(Get(EditorAt(2, 1), "ColumnWidths"), "20; 50; ");
    EXPECT_EQ(Call(EditorAt(2, 1), "List", 0, 1), "Mowing");

    Click(EditorAt(1, 1));
    Pick(EditorAt(2, 1), 1);
    Click(EditorAt(3, 1));
    Click(EditorAt(4, 1));
    Press(Qt::Key_Up);
    Click(EditorAt(5, 1), Qt::ControlModifier);
    Click(EditorAt(6, 1));
    EXPECT_EQ(Get(control, "Row"), 6);
    Type("!");
    Leave();
    EXPECT_THAT(TakeEvents(), ElementsAre("ButtonClick(1, 1, button)", "ComboBoxChange(2, 1, combo)",
                                          "ComboBoxLostFocus(2, 1, combo)", "CheckBoxChange(3, 1, check)",
                                          "DatePickerChange(4, 1, date)", "DatePickerLostFocus(4, 1, date)",
                                          "PictureBoxClick(5, 1, picture, 2, 150, 150)",
                                          "TextBoxChange(6, 1, text)", "TextBoxLostFocus(6, 1, text, true)"));
    EXPECT_EQ(Get(Find("DatePicker", 1, 4), "Value"), Day("2025-03-05"));
    EXPECT_EQ(Text(6, 1), "");

    Click(EditorAt(6, 1));
    Leave();
    EXPECT_THAT(TakeEvents(), ElementsAre("TextBoxLostFocus(6, 1, text, false)"));
}

TEST_F(Cellwright, EditorsStayOverTheirCellsAsTheGridScrolls)
{
    LoadRowsWithBoxes("abcdefghijklmnopqrst");
    Call(control, "AddButton", 2, 2, "...", "", 600, 100);
    EXPECT_EQ(PlaceOf(Find("TextBox", 1, 1)), QRect(103, 24, 99, 20));
    EXPECT_EQ(PlaceOf(Find("Button", 2, 2)), QRect(210, 45, 40, 20));

    TurnWheelDown(Spot(2, 1));
    EXPECT_EQ(Boxes(), "defghijk");
    EXPECT_EQ(PlaceOf(Find("TextBox", 1, 1)).top(), -20);
    EXPECT_EQ(PlaceOf(Find("TextBox", 1, 20)).top(), 200);

    Find("TextBox", 1, 18)->setFocus();
    EXPECT_EQ(Boxes(), "klmnopqr");
    Find("TextBox", 1, 2)->setFocus();
    EXPECT_EQ(Boxes(), "bcdefghi");

    control->resize(480, 400);
    EXPECT_EQ(EditorAt(15, 1), Find("TextBox", 1, 16));
}

TEST_F(Cellwright, AnEditorWhoseRowTheGridLacksStaysOutOfSightUntilTheRowIsThere)
{
    LoadRows("ab");
    Call(control, "AddTextBox", 1, 5, "later");
    Call(control, "AddTextBox", 1, 2, "b");
    EXPECT_EQ(EditorAt(5, 1), nullptr);

    Let(control, "rows", 2);
    control->resize(470, 200);
    EXPECT_EQ(EditorAt(2, 1), nullptr);

    Let(control, "rows", 6);
    control->resize(480, 200);
    EXPECT_EQ(EditorAt(2, 1), Find("TextBox", 1, 2));
    EXPECT_EQ(EditorAt(5, 1), Find("TextBox", 1, 5));
}

TEST_F(Cellwright, EditorsGoWithTheirRows)
{
    LoadRowsWithBoxes("abcde");
    StartDrag(2, 4);
    Release(4);
    EXPECT_EQ(Boxes(), "acdbe");
    StartDrag(5, 1);
    Release(1);
    EXPECT_EQ(Boxes(), "aecdb");
    Call(control, "RemoveItem", 2);
    ClickCell(3);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Boxes(), "acb");
    EXPECT_EQ(Letters(), "acb_");
}

TEST_F(Cellwright, TheDeleteKeyInAnEditorIsNotForTheRow)
{
    LoadRowsWithBoxes("ab");
    Click(EditorAt(1, 1));
    Press(Qt::Key_Delete);
    EXPECT_EQ(Letters(), "ab_");
}

TEST_F(Cellwright, RemoveItemRefusesWhatIsNoDataRowEvenWithOneLeft)
{
    for (const int row : {-1, 0, 2})
        EXPECT_THROW(Call(control, "RemoveItem", row), Failure);
    EXPECT_EQ(Get(control, "rows"), 2);
    Call(control, "RemoveItem", 1);
    EXPECT_EQ(Get(control, "rows"), 1);
}

TEST_F(Cellwright, EditingTheNewRowLineAddsOneLineForTheHostToEquip)
{
    const auto equip = [&] { Call(control, "AddTextBox", 1, Get(control, "rows").toInt() - 1, ""); };
    OnEvent(control, "AddedNewRow", [&](const ControlEvent&) { equip(); });
    equip();
    Click(EditorAt(1, 1));
    Type("ab");
    Press(Qt::Key_Tab);
    Type("c");
    EXPECT_THAT(TakeEvents(),
                ElementsAre("TextBoxChange(1, 1, )", "AddedNewRow()", "TextBoxChange(1, 1, )",
                            "TextBoxLostFocus(1, 1, , true)", "TextBoxChange(2, 1, )", "AddedNewRow()"));
    EXPECT_EQ(Boxes(), "abc");
}

TEST_F(Cellwright, EditorsAreFoundByCellAndName)
{
    Call(control, "AddButton", 1, 1, "First", "first");
    Call(control, "AddButton", 1, 1, "Second", "second");
    EXPECT_EQ(Get(Find("Button", 1, 1), "text"), "First");
    EXPECT_EQ(Get(Find("GetControl", int{tgcButton}, 1, 1, "second"), "text"), "Second");
    EXPECT_EQ(Find("Button", 1, 1, "third"), nullptr);
    EXPECT_EQ(Find("TextBox", 1, 1), nullptr);
    EXPECT_EQ(Find("Button", 0, 0), nullptr);
    EXPECT_THROW(Find("GetControl", 6, 1, 1), Failure);

    Call(control, "ClearCell", 1, 1);
    EXPECT_EQ(Find("Button", 1, 1), nullptr);
    EXPECT_EQ(EditorAt(1, 1), nullptr);
}

TEST_F(Cellwright, AFailedAddLeavesNoEditorBehind)
{
    EXPECT_THROW(Call(control, "AddTextBox", 3, 1, "Lost"), Failure);
    UnregisterComponent(InstallFolder() + "/droplist.ocx");
    EXPECT_THROW(Call(control, "AddComboBox", 1, 1, 1, QVariantList(), QVariantList()), Failure);

    control->resize(400, 180);
    EXPECT_EQ(Find("TextBox", 3, 1), nullptr);
    EXPECT_EQ(EditorAt(1, 1), nullptr);
}

TEST_F(Cellwright, AHandlerCanMoveTheEditorThroughItsArguments)
{
    LoadRows("abc");
    Call(control, "AddCheckBox", 1, 1, 0);
    OnEvent(control, "CheckBoxChange", [](const ControlEvent& event) { event.Argument<int>(0) = 3; });
    QWidget* box = EditorAt(1, 1);
    Click(box);
    control->resize(470, 200);
    EXPECT_EQ(EditorAt(3, 1), box);
}

TEST_F(Cellwright, AHandlerCanClearTheGridUnderItsOwnEditor)
{
    for (const char* event : {"TextBoxChange", "TextBoxLostFocus", "ButtonClick", "ComboBoxChange"})
        OnEvent(control, event, [&](const ControlEvent&) { Call(control, "Clear"); });
    const std::function<void()> uses[] = {
        [&] { Click(EditorAt(1, 1)), Type("x"); },
        [&] { Click(EditorAt(1, 1)), Click(EditorAt(2, 1)); },
        [&] { Click(EditorAt(1, 2)); },
        [&] { Pick(EditorAt(2, 2), 0); },
    };
    for (const auto& use : uses) {
        LoadRowsWithBoxes("ab");
        Call(control, "AddButton", 2, 1, "Clear");
        Call(control, "AddComboBox", 2, 2, 1, QVariantList{QVariant(QStringList{"Clear"})}, QVariantList());
        use();
        EXPECT_EQ(TakeEvents().size(), 1);
        EXPECT_EQ(Letters(), "_");
        EXPECT_THAT(control->findChildren<QLineEdit*>(), IsEmpty());
    }
}

} // namespace
} // namespace duzo::controls
