#include "HostedControl.h"

namespace duzo::controls {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Droplist : public HostedControl {
protected:
    void SetUp() override
    {
        Host(kDroplistProgID);
        control->resize(200, 24);
        for (const char* service : {"Edging", "Mowing", "Mulching"})
            Call(control, "AddItem", service);
    }

    /// "Mowing 1": the text and the selected row.
    QString State() const
    {
        return Get(control, "Text").toString() + " " + Get(control, "ListIndex").toString();
    }

    void Retype(const QString& text)
    {
        Click(control);
        Press(Qt::Key_A, Qt::ControlModifier);
        Type(text);
    }
};

TEST_F(Droplist, TheSelectionFollowsItsRowAsTheListChanges)
{
    EXPECT_EQ(State(), " -1");
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Let(control, "ListIndex", 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("Change()", "Click()"));
    Call(control, "AddItem", "Aerating", 0);
    EXPECT_EQ(State(), "Mowing 2");
    Call(control, "RemoveItem", 1);
    EXPECT_EQ(State(), "Mowing 1");
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Call(control, "RemoveItem", 1);
    EXPECT_EQ(State(), " -1");
    EXPECT_EQ(control->findChild<QLineEdit*>()->text(), "");
    Call(control, "Clear");
    EXPECT_EQ(Get(control, "ListCount"), 0);
}

TEST_F(Droplist, CellsHoldTextAndAHiddenFirstColumnIsNotShown)
{
    Let(control, "ColumnCount", 2);
    Let(control, "ColumnWidths", "0; 2 cm; ");
    Call(control, "SetList", 0, 1, QVariant());
    Call(control, "SetList", 2, 1, 55);
    EXPECT_EQ(Call(control, "List", 0, 1), QVariant(""));
    EXPECT_EQ(Call(control, "List", 2, 1).typeId(), QMetaType::QString);

    Pick(control, 2);
    EXPECT_EQ(State(), "55 2");
    EXPECT_EQ(TakeEvents().count("Change()"), 1);
}

TEST_F(Droplist, ARefusedValueChangesNothingAndIsNotAnnounced)
{
    const std::pair<const char*, QVariant> refused[] = {
        {"ListIndex", 3},    {"ListIndex", -2},        {"BackColor", 0x80000099u}, {"BackStyle", 2},
        {"MatchEntry", 3},   {"ColumnWidths", "wide"}, {"ListWidth", "-4"},        {"ListRows", "many"},
        {"ColumnCount", -2}, {"ListCount", 1},
    };
    for (const auto& [property, value] : refused) {
        const QVariant before = Get(control, property);
        EXPECT_THROW(Let(control, property, value), Failure) << property;
        EXPECT_EQ(Get(control, property), before) << property;
    }
    EXPECT_THROW(Call(control, "List", 3, 0), Failure);
    EXPECT_THROW(Call(control, "RemoveItem", 3), Failure);
    EXPECT_THROW(Call(control, "AddItem", "Late", 4), Failure);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(Droplist, StoredPropertiesAreAnnouncedSavedAndLoaded)
{
    const QVariantMap designed{
        {"BackColor", 0x00FFFFu}, {"ForeColor", 0x8000000Du},
        {"Enabled", false},       {"Font", QFont("Serif", 17)},
        {"BackStyle", 0},         {"BorderStyle", 1},
        {"ColumnCount", 3},       {"ColumnWidths", "40; 1 in"},
        {"ListRows", 4},          {"ListWidth", 120},
        {"MatchRequired", true},  {"MatchEntry", 0},
        {"Text", "Weeding"},
    };
    for (const auto& [name, value] : designed.toStdMap()) {
        Let(control, qPrintable(name), value);
        EXPECT_EQ(TakeEvents().filter("PropertyChanged"), QStringList{"PropertyChanged(" + name + ")"});
    }
    EXPECT_EQ(Call(control, "WriteProperties"), designed);

    Call(control, "ReadProperties", QVariantMap());
    EXPECT_EQ(Call(control, "WriteProperties"), QVariantMap());
    Call(control, "ReadProperties", designed);
    EXPECT_EQ(Call(control, "WriteProperties"), designed);
    EXPECT_THAT(TakeEvents().filter("PropertyChanged"), IsEmpty());
}

TEST_F(Droplist, ALoadStopsAtTheFirstBadProperty)
{
    const QVariantMap bag{{"BackColor", 0xFFu}, {"BorderStyle", 7}, {"Text", "Mowing"}};
    EXPECT_THROW(Call(control, "ReadProperties", bag), Failure);
    EXPECT_EQ(Call(control, "WriteProperties"), (QVariantMap{{"BackColor", 0xFFu}}));
}

TEST_F(Droplist, TypingMatchesAsMatchEntrySays)
{
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "m", "Mowing 1"},   {1, "mu", "Mulching 2"}, {1, "mud", "Mud -1"},      {0, "mm", "Mulching 2"},
        {0, "mmm", "Mowing 1"}, {2, "mu", "mu -1"},      {2, "edging", "Edging 0"},
    };
    for (const auto& [matchEntry, typed, state] : cases) {
        Let(control, "ListIndex", -1);
        Let(control, "MatchEntry", matchEntry);
        Retype(typed);
        EXPECT_EQ(State(), state) << matchEntry << " " << typed;
    }
}

TEST_F(Droplist, MatchRequiredTakesBackATextThatIsNotListed)
{
    Let(control, "MatchRequired", true);
    Let(control, "Text", "Edging");
    Retype("Pruning");
    Leave();
    EXPECT_EQ(State(), "Edging 0");
}

TEST_F(Droplist, AHandlerCanSwallowOrReplaceAKey)
{
    OnEvent(control, "KeyPress", [](const ControlEvent& event) {
        int& key = event.Argument<int>(0);
        key = key == '1' ? 0 : key == '2' ? 'z' : key;
    });
    OnEvent(control, "KeyDown", [](const ControlEvent& event) {
        if (event.Argument<int>(0) == Qt::Key_Down)
            event.Argument<int>(0) = 0;
    });
    Click(control);
    EXPECT_THAT(TakeEvents().filter(QRegularExpression("Down|Up")),
                ElementsAre("MouseDown(1, 0, 150, 180)", "MouseUp(1, 0, 150, 180)"));

    Type("3");
    EXPECT_THAT(TakeEvents(), ElementsAre("KeyDown(51, 0)", "KeyPress(51)", "Change()", "KeyUp(51, 0)"));
    Type("12");
    Press(Qt::Key_Down);
    EXPECT_EQ(State(), "3z -1");
}

} // namespace
} // namespace duzo::controls
