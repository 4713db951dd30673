#include "HostedControl.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

namespace duzo::controls {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Cellview : public HostedGrid {
protected:
    void SetUp() override { HostGrid(kCellviewProgID, {"AllowAdd", "AllowDelete", "AllowSequencing"}); }

    /// Rows a, b, c... with these texts in the second column.
    void LoadSecondColumn(const QStringList& texts)
    {
        const QStringList letters = QString("abcdefghijklmnopqrst").split("", Qt::SkipEmptyParts);
        Call(control, "LoadTextArray", QVariantList{letters.first(texts.size()), texts});
    }

    /// A property of the second column's controls, from the top.
    QString Shown(const char* property) const
    {
        QStringList values;
        for (int line = 1; line <= 9 && EditorAt(line, 1); ++line)
            values << Get(EditorAt(line, 1), property).toString();
        return values.join(u',');
    }

    void AddServices()
    {
        Call(control, "AddComboBox", 1, "service", 2, QVariantList{"M", "Mowing", "E", "Edging"},
             QVariantList{0, 60});
    }
};

TEST_F(Cellview, OnlyRowsInViewHaveControlsAndOnlyALayoutChangesThem)
{
    Call(control, "AddTextBox", 1, "note");
    for (int row = 1; row <= 20; ++row)
        Call(control, "AddItem", QString("\t%1").arg(row));
    EXPECT_EQ(Shown("text"), "");
    Call(control, "FinishedAddIteming");
    EXPECT_EQ(Shown("text"), "1,2,3,4,5,6,7,8");

    Click(EditorAt(2, 1));
    Press(Qt::Key_End);
    Type("x");
    TurnWheelDown(Spot(2, 1));
    EXPECT_EQ(Shown("text"), "4,5,6,7,8,9,10,11");
    EXPECT_THAT(TakeEvents(), ElementsAre("TextBoxChange(note, 2)", "TextBoxLostFocus(note, 2, true)"));
    EXPECT_EQ(Text(2, 1) + Text(5, 1), "2x5");

    control->resize(480, 250);
    EXPECT_EQ(Shown("text"), "4,5,6,7,8,9,10,11");
    Call(control, "SetTextMatrix", 4, 1, "four");
    EXPECT_EQ(Shown("text"), "four,5,6,7,8,9,10,11,12");
    Call(control, "Clear");
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(control->findChildren<QLineEdit*>().size(), 1);
}

TEST_F(Cellview, ControlsFollowMovedAndDeletedRows)
{
    Call(control, "AddTextBox", 1, "note");
    LoadSecondColumn({"1", "2", "3"});
    StartDrag(1, 3);
    Release(3);
    ClickCell(2);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Shown("text"), "2,1,");
}

TEST_F(Cellview, ACheckBoxIsTickedByAnX)
{
    Call(control, "AddCheckBox", 1, "done");
    LoadSecondColumn({"X", "x"});
    EXPECT_EQ(Shown("checked"), "true,false,false");
    Click(EditorAt(1, 1));
    Click(EditorAt(2, 1));
    EXPECT_THAT(TakeEvents(), ElementsAre("CheckBoxChange(done, 1)", "CheckBoxChange(done, 2)"));
    EXPECT_EQ(Text(1, 1) + "," + Text(2, 1), ",X");
}

TEST_F(Cellview, AComboBoxKeepsItsFirstColumnInTheCell)
{
    AddServices();
    LoadSecondColumn({"E", "e"});
    EXPECT_EQ(Shown("Text"), "Edging,,");

    Pick(EditorAt(2, 1), 0);
    Click(EditorAt(1, 1));
    Type("?");
    Leave();
    EXPECT_THAT(TakeEvents(),
                ElementsAre("ComboBoxChange(service, 2)", "ComboBoxLostFocus(service, 2, true)",
                            "ComboBoxChange(service, 1)", "ComboBoxLostFocus(service, 1, true)"));
    EXPECT_EQ(Text(1, 1) + "," + Text(2, 1), "-1,M");
}

TEST_F(Cellview, ADateIsWrittenWhenPickedAndInFullWhenLeft)
{
    Call(control, "AddDatePicker", 1, "visit");
    LoadSecondColumn({"2025/03/04 13:05:00", "7/4/2025"});
    EXPECT_EQ(Shown("Value"), "2025-03-04,2025-04-07,");

    Click(EditorAt(1, 1));
    Press(Qt::Key_Up);
    EXPECT_EQ(Text(1, 1), "05/03/2025 13:05:00");
    Click(EditorAt(2, 1));
    Leave();
    EXPECT_THAT(TakeEvents(), ElementsAre("DatePickerChange(visit, 1)", "DatePickerLostFocus(visit, 1, true)",
                                          "DatePickerLostFocus(visit, 2, false)"));
    EXPECT_EQ(Text(1, 1), "2025/03/05 13:05:00");
    EXPECT_EQ(Text(2, 1), "2025/04/07 00:00:00");
}

TEST_F(Cellview, ACellThatIsNoDateShowsBlankAndKeepsItsTextUntilOneIsPicked)
{
    Call(control, "AddDatePicker", 1, "visit");
    LoadSecondColumn({"soon", "", "4/3/2025"});
    EXPECT_EQ(Shown("Value"), ",,2025-03-04,");
    Click(EditorAt(1, 1));
    Click(EditorAt(2, 1));
    Leave();
    EXPECT_EQ(Text(1, 1) + Text(2, 1), "soon");

    Click(EditorAt(1, 1));
    Type("6/5/25");
    Click(EditorAt(3, 1));
    Type("never");
    Leave();
    EXPECT_EQ(Text(1, 1), "2025/05/06 00:00:00");
    EXPECT_EQ(Shown("text"), "06/05/2025,,04/03/2025,");
}

TEST_F(Cellview, ButtonsAndPicturesOnlyReportAndAMissingPictureIsBlank)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(Path("lawn.png")));
    Call(control, "AddPictureBox", 1, "photo");
    Call(control, "AddButton", 2, "open");
    LoadSecondColumn({Path("gone.png"), Path("lawn.png")});

    const QImage painted = control->grab().toImage();
    EXPECT_EQ(painted.pixelColor(Spot(1, 1)), control->palette().color(QPalette::Base));
    EXPECT_EQ(painted.pixelColor(Spot(2, 1)), QColor(Qt::red));
    Click(EditorAt(2, 1), Qt::ShiftModifier);
    Click(EditorAt(3, 2));
    EXPECT_THAT(TakeEvents(), ElementsAre("PictureBoxClick(photo, 2, 1, 150, 150)", "ButtonClick(open, 3)"));
    EXPECT_EQ(Letters(), "ab_");
}

TEST_F(Cellview, TypingOnTheNewRowLineSurvivesTheLayoutItCauses)
{
    AddServices();
    Call(control, "AddTextBox", 2, "note");
    Call(control, "FinishedAddIteming");

    Click(EditorAt(1, 2));
    Type("gate");
    Press(Qt::Key_Tab);
    Type("pruning");
    EXPECT_EQ(Text(1, 2), "gate");
    EXPECT_EQ(Shown("Text"), ",pruning,");
    const QStringList events = TakeEvents();
    EXPECT_EQ(events.count("AddedNewRow()"), 2);
    EXPECT_TRUE(events.contains("TextBoxLostFocus(note, 1, true)"));
}

TEST_F(Cellview, AControlNeverWritesOverRowsThatTheHostHasChanged)
{
    Call(control, "AddTextBox", 1, "note");
    Call(control, "FinishedAddIteming");
    Click(EditorAt(1, 1));
    Call(control, "AddItem", "a\tadded");
    Leave();
    EXPECT_EQ(Text(1, 1), "added");

    LoadSecondColumn({"1", "2", "3"});
    OnEvent(control, "TextBoxChange", [&](const ControlEvent&) { LoadSecondColumn({"new"}); });
    Click(EditorAt(3, 1));
    Type("x");
    Leave();
    EXPECT_EQ(Shown("text"), "new,");
}

TEST_F(Cellview, AColumnDeclaredTwiceReportsItsFirstName)
{
    Call(control, "AddTextBox", 1, "first");
    Call(control, "AddButton", 1, "second");
    LoadSecondColumn({"Open"});
    Click(EditorAt(1, 1));
    EXPECT_THAT(TakeEvents(), ElementsAre("ButtonClick(first, 1)"));
}

TEST_F(Cellview, BadDeclarationsAreRefused)
{
    EXPECT_THROW(Call(control, "AddTextBox", 3, "note"), Failure);
    EXPECT_THROW(Call(control, "AddComboBox", 1, "service", 0, QVariantList{"M"}), Failure);
    EXPECT_THROW(Call(control, "AddComboBox", 1, "service", 2, QVariantList{"M", "Mowing", "E"}), Failure);
    LoadRows("a");
    EXPECT_EQ(EditorAt(1, 1), nullptr);
}

TEST_F(Cellview, DebugModeShowsItsTrace)
{
    // A plugin has message boxes of its own, which a host cannot stand in for.
    QStringList trace;
    QTimer reader;
    reader.callOnTimeout([&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            trace << box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    reader.start(1);

    Let(control, "DebugMode", true);
    Call(control, "DeclareColumns", QVariantList{"One", 1500, "Two", 1500});
    Call(control, "AddTextBox", 1, "note");
    Call(control, "Clear");
    EXPECT_THAT(trace,
                ElementsAre("SPIOEJR = True", "1", "2, 1, 1", "3, 1", "4, 5", "5", "6", "7", "8", "3%"));
}

} // namespace
} // namespace duzo::controls
