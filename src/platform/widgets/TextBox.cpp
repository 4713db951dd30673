#include "platform/widgets/TextBox.h"

#include "platform/values/Formats.h"
#include "platform/values/Text.h"
#include "platform/widgets/PastedLines.h"

#include <QKeyEvent>

namespace duzo {
namespace {

constexpr int kUsualChars = 22;
constexpr int kFewestChars = 8;
constexpr int kAmountChars = 12;
constexpr int kPadding = 3;
constexpr int kQtsLongestText = 32767;

int WidthOf(const QWidget& box, int chars)
{
    return box.fontMetrics().horizontalAdvance(u'0') * chars + 2 * kPadding + 10;
}

TextOptions ForAmounts(TextOptions options)
{
    options.chars = options.chars > 0 ? options.chars : kAmountChars;
    return options;
}

} // namespace

QString UnselectedText(const QLineEdit& box)
{
    return box.hasSelectedText() ? box.text().remove(box.selectionStart(), box.selectionLength())
                                 : box.text();
}

TextBox::TextBox(QWidget* parent, const QString& name, TextOptions options)
    : QLineEdit(parent), Input(this), mOptions(options)
{
    setObjectName(name);
    setTextMargins(kPadding, 0, kPadding, 0);
    setSizePolicy(options.chars > 0 ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
    setEchoMode(options.password ? Password : Normal);
    SetReadOnly(options.readOnly);
    if (options.maxLength > 0)
        setMaxLength(options.maxLength);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (IsQuiet())
            return;
        Quietly([this] { JoinPastedLines(*this); });
        TakeText(text(), Origin::User);
    });
}

void TextBox::SetText(const QString& text)
{
    if (text == mText)
        return;
    // A field that has just been entered stays ready to be typed over.
    const bool untouched = window()->focusWidget() == this && UnselectedText(*this).isEmpty();
    Quietly([&] {
        const int longest = mOptions.maxLength > 0 ? mOptions.maxLength : kQtsLongestText;
        setMaxLength(std::max(longest, static_cast<int>(text.size())));
        setText(text);
        if (untouched)
            selectAll();
        else if (!hasFocus())
            setCursorPosition(0);
    });
    TakeText(text, Origin::Code);
}

void TextBox::TakeText(const QString& text, Origin origin)
{
    if (std::exchange(mText, text) != text)
        NoteChange(origin);
}

void TextBox::SetReadOnly(bool readOnly)
{
    setReadOnly(readOnly);
    setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
}

bool TextBox::FinishEditing()
{
    if (mOptions.trim && isModified())
        SetText(Trim(mText));
    return true;
}

QSize TextBox::sizeHint() const
{
    return {WidthOf(*this, mOptions.chars > 0 ? mOptions.chars : kUsualChars),
            QLineEdit::sizeHint().height()};
}

QSize TextBox::minimumSizeHint() const
{
    return {WidthOf(*this, mOptions.chars > 0 ? mOptions.chars : kFewestChars), sizeHint().height()};
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (event->text().isEmpty() || FilterKeyPress(event->text()[0], UnselectedText(*this), mOptions.keys))
        QLineEdit::keyPressEvent(event);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    DblClick.RaiseGuarded();
}

AmountBox::AmountBox(QWidget* parent, const QString& name, TextOptions options)
    : TextBox(parent, name, ForAmounts(options))
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

std::optional<Money> AmountBox::Amount() const
{
    return mGiven && Text() == FormatCurrency(*mGiven) ? mGiven : ParseCurrency(Text());
}

void AmountBox::SetAmount(std::optional<Money> amount)
{
    mGiven = amount;
    SetText(FormatCurrency(amount));
}

CountBox::CountBox(QWidget* parent, const QString& name, int chars)
    : TextBox(parent, name, ForAmounts({.chars = chars, .readOnly = true}))
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetCount(0);
}

MemoBox::MemoBox(QWidget* parent, const QString& name, int lines)
    : QPlainTextEdit(parent), Input(this), mLines(lines)
{
    setObjectName(name);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!IsQuiet())
            DropExcess();
        // The editor tidies some characters, so a loaded text is given back as it came until it is edited.
        const QString shown = toPlainText();
        if (std::exchange(mShown, shown) != shown && !IsQuiet()) {
            mText = shown;
            NoteChange(Origin::User);
        }
    });
}

void MemoBox::SetText(const QString& text)
{
    if (std::exchange(mText, text) == text)
        return;
    Quietly([&] { setPlainText(text); });
    NoteChange(Origin::Code);
}

// What was just entered stands before the cursor.
void MemoBox::DropExcess()
{
    const auto excess = toPlainText().size() - std::max<qsizetype>(mMaxLength, mShown.size());
    if (mMaxLength == 0 || excess <= 0)
        return;
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::max(0, cursor.position() - static_cast<int>(excess)), QTextCursor::KeepAnchor);
    const QSignalBlocker blocker(this);
    cursor.removeSelectedText();
}

void MemoBox::KeepHeight()
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int MemoBox::HeightOf(int lines) const
{
    return fontMetrics().lineSpacing() * lines + 14;
}

QSize MemoBox::sizeHint() const
{
    return {WidthOf(*this, kUsualChars + kFewestChars), HeightOf(mLines)};
}

QSize MemoBox::minimumSizeHint() const
{
    return {WidthOf(*this, kFewestChars), HeightOf(std::min(mLines, 2))};
}

} // namespace duzo
