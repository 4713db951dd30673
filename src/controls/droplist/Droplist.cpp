#include "controls/droplist/Droplist.h"

#include "controls/component/Conventions.h"
#include "controls/component/Dispatch.h"
#include "controls/droplist/Colours.h"
#include "controls/droplist/ColumnComboBox.h"
#include "controls/droplist/ListMeasures.h"
#include "platform/values/Failure.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace duzo::controls {
namespace {

constexpr int kDefaultListRows = 8;
constexpr auto kAsWideAsTheBox = "0 pt";

void CheckRange(const char* property, int value, int highest)
{
    if (value < 0 || value > highest)
        throw Failure(QString("%1 cannot be %2.").arg(property).arg(value));
}

} // namespace

Droplist::Droplist(QWidget* parent)
    : QWidget(parent), ComboBox1(new ColumnComboBox(this)), mBackColor(kWindowBackground),
      mForeColor(kWindowText), mListWidth(kAsWideAsTheBox)
{
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setFrame(false);
    ComboBox1->setMaxVisibleItems(kDefaultListRows);
    ComboBox1->setGeometry(rect());
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(ComboBox1);
    setSizePolicy(ComboBox1->sizePolicy());

    for (QWidget* part : std::initializer_list<QWidget*>{ComboBox1, ComboBox1->lineEdit()}) {
        part->setMouseTracking(true);
        part->setAttribute(Qt::WA_NoMousePropagation); // or an event would be raised for both
        part->installEventFilter(this);
    }
    connect(ComboBox1, &ColumnComboBox::Change, this, &Droplist::Change);
    connect(ComboBox1, &ColumnComboBox::Click, this, &Droplist::Click);
}

Droplist::~Droplist()
{
    // The box may still lose the focus, and change with it, while the widget is taken down.
    ComboBox1->disconnect(this);
}

void Droplist::SetBackColor(uint colour)
{
    ApplyColours(colour, mForeColor, mOpaque);
    Notify("BackColor");
}

void Droplist::SetForeColor(uint colour)
{
    ApplyColours(mBackColor, colour, mOpaque);
    Notify("ForeColor");
}

bool Droplist::Enabled() const
{
    return ComboBox1->isEnabledTo(this);
}

void Droplist::SetEnabled(bool enabled)
{
    ComboBox1->setEnabled(enabled);
    Notify("Enabled");
}

QFont Droplist::Font() const
{
    return ComboBox1->font();
}

void Droplist::SetFont(const QFont& font)
{
    ComboBox1->setFont(font);
    Notify("Font");
}

void Droplist::SetBackStyle(int style)
{
    CheckRange("BackStyle", style, 1);
    ApplyColours(mBackColor, mForeColor, style == 1);
    Notify("BackStyle");
}

int Droplist::ListIndex() const
{
    return ComboBox1->SelectedRow();
}

void Droplist::SetListIndex(int row)
{
    ComboBox1->SelectRow(row);
}

int Droplist::BorderStyle() const
{
    return ComboBox1->hasFrame();
}

void Droplist::SetBorderStyle(int style)
{
    CheckRange("BorderStyle", style, 1);
    ComboBox1->setFrame(style == 1);
    Notify("BorderStyle");
}

int Droplist::ListCount() const
{
    return ComboBox1->count();
}

int Droplist::ColumnCount() const
{
    return ComboBox1->ShownColumns();
}

void Droplist::SetColumnCount(int columns)
{
    ComboBox1->SetShownColumns(columns);
    Notify("ColumnCount");
}

void Droplist::SetColumnWidths(const QString& widths)
{
    ComboBox1->SetColumnWidths(ParseLengths(widths));
    mColumnWidths = widths;
    Notify("ColumnWidths");
}

int Droplist::ListRows() const
{
    return ComboBox1->maxVisibleItems();
}

void Droplist::SetListRows(int rows)
{
    CheckRange("ListRows", rows, std::numeric_limits<int>::max());
    ComboBox1->setMaxVisibleItems(rows);
    Notify("ListRows");
}

void Droplist::SetListWidth(const QVariant& width)
{
    ComboBox1->SetListWidth(ParseLength(width.toString()).value_or(0));
    mListWidth = width;
    Notify("ListWidth");
}

bool Droplist::MatchRequired() const
{
    return ComboBox1->MatchRequired();
}

void Droplist::SetMatchRequired(bool required)
{
    ComboBox1->SetMatchRequired(required);
    Notify("MatchRequired");
}

int Droplist::MatchEntry() const
{
    return static_cast<int>(ComboBox1->MatchEntry());
}

void Droplist::SetMatchEntry(int matching)
{
    CheckRange("MatchEntry", matching, static_cast<int>(ColumnComboBox::Matching::None));
    ComboBox1->SetMatchEntry(static_cast<ColumnComboBox::Matching>(matching));
    Notify("MatchEntry");
}

QString Droplist::Text() const
{
    return ComboBox1->Text();
}

void Droplist::SetText(const QString& text)
{
    ComboBox1->SetText(text);
    Notify("Text");
}

QVariant Droplist::List(int row, int column) const
{
    return ComboBox1->Cell(row, column);
}

void Droplist::SetList(int row, int column, const QVariant& value)
{
    ComboBox1->SetCell(row, column, value.toString());
}

void Droplist::AddItem(const QVariant& item, const QVariant& index)
{
    bool isNumber = true;
    const int row = index.isValid() ? index.toInt(&isNumber) : ListCount();
    if (!isNumber)
        throw Failure(QString("The list has no row %1.").arg(index.toString()));
    ComboBox1->InsertRow(row, item.toString());
}

void Droplist::RemoveItem(int row)
{
    ComboBox1->RemoveRow(row);
}

void Droplist::Clear()
{
    ComboBox1->RemoveAllRows();
}

void Droplist::ReadProperties(const QVariantMap& bag)
{
    const QScopedValueRollback loading(mLoading, true);
    for (const auto& [name, standard] : StoredDefaults())
        Let(this, name, bag.value(name, standard));
}

QVariantMap Droplist::WriteProperties() const
{
    QVariantMap bag;
    for (const auto& [name, standard] : StoredDefaults()) {
        if (const QVariant value = Get(this, name); value != standard)
            bag.insert(name, value);
    }
    return bag;
}

QSize Droplist::sizeHint() const
{
    return ComboBox1->sizeHint();
}

void Droplist::resizeEvent(QResizeEvent*)
{
    ComboBox1->setGeometry(rect());
}

bool Droplist::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return RaiseKeyEvents(static_cast<QKeyEvent&>(*event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return RaiseMouseEvent(static_cast<QMouseEvent&>(*event));
    case QEvent::Wheel:
        QCoreApplication::sendEvent(this, event); // for whoever scrolls the control's background
        return true;
    default:
        return false;
    }
}

QList<std::pair<const char*, QVariant>> Droplist::StoredDefaults() const
{
    return {
        {"BackColor", kWindowBackground},
        {"ForeColor", kWindowText},
        {"Enabled", true},
        {"Font", font()}, // the container's, since only the box is ever given another
        {"BackStyle", 1},
        {"BorderStyle", 0},
        {"ColumnCount", 1},
        {"ColumnWidths", ""},
        {"ListRows", kDefaultListRows},
        {"ListWidth", kAsWideAsTheBox},
        {"MatchRequired", false},
        {"MatchEntry", static_cast<int>(ColumnComboBox::Matching::Complete)},
        {"Text", ""},
    };
}

void Droplist::ApplyColours(uint back, uint fore, bool opaque)
{
    const QColor backColour = ToColour(back);
    QPalette colours;
    colours.setColor(QPalette::Base, opaque ? backColour : QColor(Qt::transparent));
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        colours.setColor(group, QPalette::Text, ToColour(fore));
    ComboBox1->setPalette(colours);

    colours.setColor(QPalette::Base, backColour); // the list is never see-through
    ComboBox1->view()->setPalette(colours);

    mBackColor = back;
    mForeColor = fore;
    mOpaque = opaque;
}

void Droplist::Notify(const char* property)
{
    if (!mLoading)
        emit PropertyChanged(property);
}

/// True when the box is not to see the key as it came.
bool Droplist::RaiseKeyEvents(const QKeyEvent& event)
{
    const bool isPress = event.type() == QEvent::KeyPress;
    int keyCode = event.key();
    if (isPress)
        emit KeyDown(keyCode, ShiftState(event.modifiers()));
    else
        emit KeyUp(keyCode, ShiftState(event.modifiers()));
    if (keyCode == 0 && event.key() != 0)
        return true;

    QString text = keyCode == event.key() ? event.text() : QString();
    if (isPress && text.size() == 1) {
        int keyAscii = text.front().unicode();
        emit KeyPress(keyAscii);
        if (keyAscii == 0)
            return true;
        text = QChar(static_cast<char16_t>(keyAscii));
    }
    if (keyCode == event.key() && text == event.text())
        return false;

    QKeyEvent replacement(event.type(), keyCode, event.modifiers(), text);
    ComboBox1->event(&replacement);
    return true;
}

/// True when a handler has cancelled the event.
bool Droplist::RaiseMouseEvent(const QMouseEvent& event)
{
    const QPointF place = mapFromGlobal(event.globalPosition()) * kTwipsPerPixel;
    const auto x = static_cast<float>(place.x());
    const auto y = static_cast<float>(place.y());
    const int shift = ShiftState(event.modifiers());

    bool cancel = false;
    if (event.type() == QEvent::MouseButtonDblClick)
        emit DblClick(cancel);
    else if (event.type() == QEvent::MouseButtonPress)
        emit MouseDown(event.button(), shift, x, y);
    else if (event.type() == QEvent::MouseButtonRelease)
        emit MouseUp(event.button(), shift, x, y);
    else
        emit MouseMove(event.buttons(), shift, x, y);
    return cancel;
}

} // namespace duzo::controls
