#pragma once

#include "platform/values/Money.h"
#include "platform/widgets/Input.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace duzo {

struct TextOptions {
    int chars = 0;     ///< a fixed width, in characters; without one the box takes the room there is
    int maxLength = 0; ///< of what can be typed; a longer text that is loaded stays whole
    Keys keys = Keys::Any;
    bool trim = false; ///< blanks at either end go when the focus leaves
    bool readOnly = false;
    bool password = false;
};

/// One line of text. Entering it by the keyboard or by code selects all of it.
class TextBox : public QLineEdit, public Input {
public:
    TextBox(QWidget* parent, const QString& name, TextOptions options = {});

    QString Text() const { return mText; }
    void SetText(const QString& text);
    /// A read-only box is passed over by the Tab key.
    void SetReadOnly(bool readOnly);

    Event<void()> DblClick{this, "DblClick"};

    bool FinishEditing() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void TakeText(const QString& text, Origin origin);

    TextOptions mOptions;
    QString mText;
};

/// A box for an amount. What it was given is what it gives back, to the last place, until it is edited.
class AmountBox : public TextBox {
public:
    AmountBox(QWidget* parent, const QString& name, TextOptions options = {.keys = Keys::Amount});

    /// Nothing when the box is empty or holds no number.
    std::optional<Money> Amount() const;
    /// Shows it as currency; nothing empties the box.
    void SetAmount(std::optional<Money> amount);

private:
    std::optional<Money> mGiven;
};

/// A total, or another amount that is only shown.
class TotalBox : public AmountBox {
public:
    TotalBox(QWidget* parent, const QString& name) : AmountBox(parent, name, {.readOnly = true}) {}
};

/// A number of things that is only shown; 0 at first. Without a width it is as wide as a total.
class CountBox : public TextBox {
public:
    CountBox(QWidget* parent, const QString& name, int chars = 0);

    void SetCount(std::integral auto count) { SetText(QString::number(count)); }
};

/// Several lines of plain text, with "\n" between them. Tab leaves it.
class MemoBox : public QPlainTextEdit, public Input {
public:
    /// It asks for this many lines, and takes spare room too.
    MemoBox(QWidget* parent, const QString& name, int lines = 3);

    QString Text() const { return mText; }
    void SetText(const QString& text);
    /// Keeps it at its number of lines, leaving the spare room to others.
    void KeepHeight();
    /// Of what can be typed or pasted; a longer text that is loaded stays whole.
    void SetMaxLength(int length) { mMaxLength = length; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int HeightOf(int lines) const;
    void DropExcess();

    int mLines;
    int mMaxLength = 0;
    QString mText;
    QString mShown;
};

/// The text that a key would leave in place: all of a box's text but what is selected.
QString UnselectedText(const QLineEdit& box);

} // namespace duzo
