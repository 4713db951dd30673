#pragma once

#include <QLayout>
#include <QWidget>

#include <initializer_list>

// A layout reads as the screen looks:
//
//     Column{
//         Fields{{"&Name", txtName}, {"&Phone", txtPhone, "Fax", txtFax}},
//         Group{"Jobs", grdJobs},
//         Row{cmdView, cmdDelete, Stretch, cmdSave, cmdClose},
//     }
//
// A text is the label of the control after it. Grids and memo boxes take the spare room, and what does not
// grow stays at the top left. The tab order is the order of writing.

namespace duzo {

/// Takes the spare room of its row or column, pushing what follows to the far end.
inline constexpr struct StretchMark {
} Stretch;

/// A little more room between two neighbours; in Fields, an empty cell.
inline constexpr struct GapMark {
} Gap;

class Item {
public:
    Item(QWidget* widget) : mWidget(widget) {}
    Item(const QString& label);
    Item(const char* label) : Item(QString(label)) {}
    Item(StretchMark) : mShare(1) {}
    Item(GapMark) {}

    /// Makes this all that a widget holds.
    void FillInto(QWidget* holder, QMargins margins) const;

protected:
    explicit Item(QLayout* layout) : mLayout(layout) {}

    static QLayout* Box(Qt::Orientation direction, std::initializer_list<Item> items);
    static QLayout* Table(std::initializer_list<std::initializer_list<Item>> rows);

private:
    friend Item Grow(Item item, int share);

    static void PairLabels(std::initializer_list<Item> items);
    QWidget* FirstWidget() const;

    QWidget* mWidget = nullptr;
    QLayout* mLayout = nullptr;
    int mShare = 0;
};

struct Row : Item {
    Row(std::initializer_list<Item> items) : Item(Box(Qt::Horizontal, items)) {}
};

struct Column : Item {
    Column(std::initializer_list<Item> items) : Item(Box(Qt::Vertical, items)) {}
};

/// Rows whose labels and controls line up. The last item of a shorter row spans the rest.
struct Fields : Item {
    Fields(std::initializer_list<std::initializer_list<Item>> rows) : Item(Table(rows)) {}
};

/// A captioned frame that no code needs to reach; otherwise see Frame. Its option buttons are one choice.
struct Group : Item {
    Group(const QString& caption, const Item& contents);
};

/// Gives an item a share of the spare room: Row{Grow(left, 2), Grow(right, 1)}.
Item Grow(Item item, int share = 1);

/// For a control that comes and goes: its neighbours stay where they are.
void KeepRoomWhenHidden(QWidget* control);

/// A line of explanation in quiet lettering. It wraps.
Item Hint(const QString& text);

} // namespace duzo
