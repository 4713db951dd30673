#include "platform/widgets/FlatStyle.h"

#include "platform/widgets/FlatIcons.h"
#include "platform/widgets/FlatScrollBar.h"
#include "platform/widgets/GridPainter.h"
#include "platform/widgets/Look.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPainter>
#include <QTabBar>

namespace duzo {
namespace {

/// Above a frame's caption, so that it belongs to the frame below and not to the one above.
constexpr int kCaptionGap = 5;

bool Has(const QStyleOption& option, QStyle::StateFlag state)
{
    return option.state.testFlag(state);
}

/// Saves the painter's state, and smooths what is drawn meanwhile.
auto Smoothly(QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    return qScopeGuard([&painter] { painter.restore(); });
}

void DrawBox(QPainter& painter, const QRect& rect, const QColor& edge, const QBrush& fill,
             qreal radius = Look::kCornerRadius)
{
    const auto smoothly = Smoothly(painter);
    painter.setPen(edge);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void DrawLines(QPainter& painter, const QPolygonF& points, const QColor& colour)
{
    const auto smoothly = Smoothly(painter);
    painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points);
}

QColor EdgeOf(const QStyleOption& option)
{
    if (!Has(option, QStyle::State_Enabled))
        return Look::kFaintEdge;
    return Has(option, QStyle::State_HasFocus) ? Look::kAccent : Look::kEdge;
}

bool IsMainButton(const QStyleOption& option)
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    return button && button->features.testFlag(QStyleOptionButton::DefaultButton) &&
           Has(option, QStyle::State_Enabled);
}

void DrawButton(const QStyleOption& option, QPainter& painter)
{
    const bool main = IsMainButton(option);
    const bool pointedAt = Has(option, QStyle::State_MouseOver) && Has(option, QStyle::State_Enabled);
    const bool down = Has(option, QStyle::State_Sunken) || Has(option, QStyle::State_On);
    const QColor fill = (main ? Look::kAccent : option.palette.button().color())
                            .darker(down        ? 114
                                    : pointedAt ? 105
                                                : 100);
    DrawBox(painter, option.rect, main ? fill : EdgeOf(option), fill);
    if (Has(option, QStyle::State_HasFocus)) {
        const int inset = main ? 2 : 1;
        DrawBox(painter, option.rect.adjusted(inset, inset, -inset, -inset), main ? Qt::white : Look::kAccent,
                Qt::NoBrush, Look::kCornerRadius - 1);
    }
}

void DrawTextBox(const QStyleOption& option, QPainter& painter)
{
    const bool ownColour = option.palette.base().color() != Qt::white;
    const bool readOnly = Has(option, QStyle::State_ReadOnly) && !ownColour;
    DrawBox(painter, option.rect, readOnly ? Look::kFaintEdge : EdgeOf(option),
            readOnly ? Look::kWindow.darker(102) : option.palette.base().color());
}

void DrawIndicator(const QStyleOption& option, QPainter& painter, bool round)
{
    const bool on = Has(option, QStyle::State_On);
    const QColor colour = Has(option, QStyle::State_Enabled) ? Look::kAccent : Look::kEdge;
    const QColor edge = Has(option, QStyle::State_Enabled) ? Look::kEdge.darker(125) : Look::kFaintEdge;
    const QRect box = option.rect;
    DrawBox(painter, box, on ? colour : edge, on ? colour : option.palette.base().color(),
            round ? box.width() / 2.0 : 3);
    if (on && round) {
        DrawBox(painter, box.adjusted(5, 5, -5, -5), Qt::white, Qt::white, box.width() / 2.0);
    } else if (on) {
        const QPointF middle = QRectF(box).center();
        DrawLines(painter,
                  {{middle + QPointF(-3.6, 0.2), middle + QPointF(-1.1, 2.8), middle + QPointF(3.6, -2.8)}},
                  Qt::white);
    } else if (Has(option, QStyle::State_NoChange)) {
        DrawBox(painter, box.adjusted(4, 4, -4, -4), edge, edge, 1);
    }
}

void DrawCloseMark(const QStyleOption& option, QPainter& painter)
{
    if (Has(option, QStyle::State_MouseOver) || Has(option, QStyle::State_Raised))
        DrawBox(painter, option.rect, Look::kFaintEdge, Look::kFaintEdge);
    const QPointF middle = QRectF(option.rect).center();
    for (const qreal slope : {3.5, -3.5})
        DrawLines(painter, {{middle - QPointF(3.5, slope), middle + QPointF(3.5, slope)}}, Look::kFaintInk);
}

void DrawTab(const QStyleOption& option, QPainter& painter, const QWidget* widget)
{
    const auto* bar = qobject_cast<const QTabBar*>(widget);
    const bool current = Has(option, QStyle::State_Selected);
    const QRect rect = option.rect;
    if (bar && bar->documentMode() && current)
        painter.fillRect(rect, Look::kWindow);
    else if (Has(option, QStyle::State_MouseOver) && Has(option, QStyle::State_Enabled))
        painter.fillRect(rect.adjusted(0, 0, 0, -1), QColor(0, 0, 0, 10));
    if (current) {
        const int top = bar && bar->documentMode() ? rect.top() : rect.bottom() - 1;
        painter.fillRect(rect.left(), top, rect.width(), 2,
                         Has(option, QStyle::State_Enabled) ? Look::kAccent : Look::kEdge);
    }
}

void DrawProgress(const QStyleOptionProgressBar& bar, QPainter& painter)
{
    const qint64 span = qint64{bar.maximum} - bar.minimum;
    if (span <= 0 || bar.progress <= bar.minimum)
        return;
    QRect done = bar.rect;
    done.setWidth(static_cast<int>(done.width() * (qint64{bar.progress} - bar.minimum) / span));
    DrawBox(painter, done, Look::kAccent, Look::kAccent);
}

} // namespace

FlatStyle::FlatStyle() : QProxyStyle("Fusion") {}

void FlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    const QRect rect = option->rect;
    switch (element) {
    case PE_PanelButtonCommand:
        return DrawButton(*option, *painter);
    case PE_PanelLineEdit:
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            frame && frame->lineWidth > 0)
            return DrawTextBox(*option, *painter);
        if (widget && qobject_cast<const QComboBox*>(widget->parentWidget()))
            return;
        break;
    case PE_Frame:
        return DrawBox(*painter, rect, EdgeOf(*option), Qt::NoBrush, 0);
    case PE_PanelScrollAreaCorner:
        return painter->fillRect(rect, Look::kWindow);
    case PE_FrameTabWidget:
        return painter->fillRect(rect.left(), rect.top() + 1, rect.width(), 1, Look::kEdge);
    case PE_FrameTabBarBase:
        if (const auto* bar = qobject_cast<const QTabBar*>(widget); bar && !bar->documentMode())
            painter->fillRect(rect.left(), rect.bottom(), rect.width(), 1, Look::kEdge);
        return;
    case PE_FrameFocusRect:
        if (widget && widget->inherits("QPushButton"))
            return;
        break;
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton:
        return DrawIndicator(*option, *painter, element == PE_IndicatorRadioButton);
    case PE_IndicatorTabClose:
        return DrawCloseMark(*option, *painter);
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FlatStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    if (element == CE_TabBarTabShape)
        return DrawTab(*option, *painter, widget);
    if (element == CE_ProgressBarGroove)
        return DrawBox(*painter, option->rect, Look::kFaintEdge, Look::kFaintEdge);
    if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
        bar && element == CE_ProgressBarContents)
        return DrawProgress(*bar, *painter);
    if (const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        list && element == CE_ComboBoxLabel) {
        // A text with no item behind it is a value like any other; Qt would dim it as a mere prompt.
        QStyleOptionComboBox label = *list;
        label.palette.setBrush(QPalette::ButtonText, label.palette.text());
        return QProxyStyle::drawControl(element, &label, painter, widget);
    }
    // Alt alone hands the keyboard to the menu bar, which must then show where it is.
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        item && element == CE_MenuBarItem && widget && widget->hasFocus()) {
        QStyleOptionMenuItem marked = *item;
        marked.state |= State_Sunken;
        return QProxyStyle::drawControl(element, &marked, painter, widget);
    }
    if (element == CE_PushButtonLabel && IsMainButton(*option)) {
        QStyleOptionButton label = *qstyleoption_cast<const QStyleOptionButton*>(option);
        label.palette.setColor(QPalette::ButtonText, Qt::white);
        return QProxyStyle::drawControl(element, &label, painter, widget);
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void FlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const
{
    if (control == CC_ComboBox) {
        DrawBox(*painter, option->rect, EdgeOf(*option), option->palette.base());
        return PaintChevron(*painter, subControlRect(control, option, SC_ComboBoxArrow, widget),
                            Qt::DownArrow, Has(*option, State_Enabled) ? Look::kFaintInk : Look::kEdge);
    }
    if (control == CC_ScrollBar)
        return DrawScrollBar(*option, subControlRect(control, option, SC_ScrollBarSlider, widget), *painter);
    if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
        return DrawGroupBox(*box, *painter, widget);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void FlatStyle::DrawGroupBox(const QStyleOptionGroupBox& box, QPainter& painter, const QWidget* widget) const
{
    const QRect contents = subControlRect(CC_GroupBox, &box, SC_GroupBoxContents, widget);
    const int top = box.text.isEmpty() ? box.rect.top() : contents.top() - 3;
    DrawBox(painter, QRect(QPoint(box.rect.left(), top), box.rect.bottomRight()), Look::kFaintEdge,
            Qt::NoBrush);

    const auto smoothly = Smoothly(painter);
    QFont bold = painter.font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(box.palette.windowText().color());
    painter.drawText(
        QRect(box.rect.topLeft() + QPoint(0, kCaptionGap - 3), QPoint(box.rect.right(), top - 4)),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, box.text);
}

QRect FlatStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    // A caption is centred in the whole of its tab, whose padding may have given way.
    const auto* bar = qobject_cast<const QTabBar*>(widget);
    if (element == SE_TabBarTabText && bar && !bar->tabsClosable())
        return option->rect;
    // A page has no edge at its sides or foot, so it lines up with what stands round the tabs.
    if (element == SE_TabWidgetTabContents) {
        const int top = QProxyStyle::subElementRect(element, option, widget).top();
        return {QPoint(option->rect.left(), top), option->rect.bottomRight()};
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect FlatStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                const QWidget* widget) const
{
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        bar && control == CC_ScrollBar)
        return ScrollBarPart(*bar, part);
    const QRect usual = QProxyStyle::subControlRect(control, option, part, widget);
    if (control == CC_GroupBox && part == SC_GroupBoxContents)
        return usual.adjusted(0, kCaptionGap, 0, 0);
    if (control == CC_ComboBox && part == SC_ComboBoxEditField)
        return usual.adjusted(2, 0, 0, 0); // its text starts where that of a text box does
    return usual;
}

QSize FlatStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                  const QWidget* widget) const
{
    const QSize usual = QProxyStyle::sizeFromContents(type, option, contents, widget);
    const int line = option ? option->fontMetrics.height() : 0;
    const int controlHeight = line + 12;
    switch (type) {
    case CT_PushButton: {
        // A caption of a few signs, such as "...", makes a small button; a short word, such as "No", does
        // not.
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const auto isLetter = [](QChar sign) { return sign.isLetter(); };
        const bool isWord = button && std::ranges::count_if(button->text, isLetter) > 1;
        const bool small = !isWord && contents.width() < line * 1.2;
        return {small ? controlHeight + 2 : std::max(contents.width() + 24, line * 5),
                std::max(controlHeight, contents.height() + 10)};
    }
    case CT_LineEdit:
    case CT_ComboBox:
        return {usual.width(), controlHeight};
    case CT_TabBarTab:
        return {usual.width() + 6, line + 16};
    case CT_GroupBox:
        return {std::max(usual.width(), contents.width() * 11 / 10 + 4),
                usual.height()}; // the caption is bold
    case CT_ItemViewItem:
        return usual.expandedTo({0, line * 3 / 2});
    case CT_MenuBarItem:
        return usual + QSize(6, 4);
    case CT_MenuItem:
        return usual + QSize(8, 3);
    default:
        return usual;
    }
}

int FlatStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_TabCloseIndicatorWidth:
    case PM_TabCloseIndicatorHeight:
    case PM_ListViewIconSize:
        return 16;
    case PM_ToolTipLabelFrameWidth:
        return 4;
    case PM_MessageBoxIconSize:
        return 36;
    case PM_LayoutLeftMargin: // these are left to the style only by Qt's own dialogs
    case PM_LayoutTopMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin:
        return widget && widget->isWindow() ? Look::kWindowMargin
                                            : QProxyStyle::pixelMetric(metric, option, widget);
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
        return Look::kSpacing;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return 7;
    case PM_TabBarTabShiftVertical:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int FlatStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returned) const
{
    switch (hint) {
    case SH_ComboBox_Popup: // a scrolling list, not a menu as tall as the screen
    case SH_ComboBox_AllowWheelScrolling:
    case SH_TabBar_AllowWheelScrolling: // would turn the page with a field unchecked
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_EtchDisabledText:
        return 0;
    case SH_DialogButtonLayout:
        return QDialogButtonBox::WinLayout;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
}

QIcon FlatStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    const QIcon own = FlatIcon(icon);
    return own.isNull() ? QProxyStyle::standardIcon(icon, option, widget) : own;
}

} // namespace duzo
