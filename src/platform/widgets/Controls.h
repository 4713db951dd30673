#pragma once

#include "platform/widgets/Input.h"
#include "platform/widgets/Layout.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

// The small controls. Each is made with its parent and its name; "&" in a caption marks the access key.

namespace duzo {

enum class LabelStyle {
    Plain,
    Wrapping,
    Hint,    ///< quiet, and wrapping
    Warning, ///< red, and wrapping
    Strong,
    Title,
};

/// Always plain text, whatever a client's name holds.
class Label : public QLabel {
public:
    Label(QWidget* parent, const QString& name, const QString& text = {},
          LabelStyle style = LabelStyle::Plain);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

class Button : public QPushButton {
public:
    Button(QWidget* parent, const QString& name, const QString& caption, const QString& toolTip = {});

    /// When false, the field that is being left is not checked first.
    bool CausesValidation = true;

    Event<void()> Click{this, "Click"};
};

class CheckBox : public QCheckBox, public Input {
public:
    CheckBox(QWidget* parent, const QString& name, const QString& caption, bool ticked = false);

    bool IsTicked() const { return isChecked(); }
    void SetTicked(bool ticked);

    /// The same as Change.
    Event<void()>& Click = Change;
};

/// The option buttons of one Group or Frame are one choice.
class OptionButton : public QRadioButton {
public:
    OptionButton(QWidget* parent, const QString& name, const QString& caption, bool chosen = false);

    bool IsChosen() const { return isChecked(); }
    void Choose();
    /// Leaves the choice without this button, which may leave it with none.
    void Unchoose();

    /// It became the chosen one.
    Event<void()> Click{this, "Click"};

private:
    bool mChoosing = false;
};

/// A part of a window that is shown, hidden, enabled or captioned as one. Without a caption it has no edge.
class Frame : public QGroupBox {
public:
    Frame(QWidget* parent, const QString& name, const QString& caption = {});

    /// Gives it its contents, and itself to the layout: Row{fraBank->With(Fields{...}), ...}.
    Frame* With(const Item& contents);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

/// Pages, one shown at a time.
class Tabs : public QTabWidget {
public:
    Tabs(QWidget* parent, const QString& name);

    /// Adds a page, and gives itself back for the next.
    Tabs* AddPage(const QString& caption, const Item& contents);
    int Current() const { return currentIndex(); }
    void Select(int page);

    Event<void()> Change{this, "Change"};

    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool mSelecting = false;
};

/// Tabs without pages: the window shows the chosen tab's record in the same fields.
class TabStrip : public QTabBar {
public:
    TabStrip(QWidget* parent, const QString& name);

    /// Replaces the tabs and makes one current. Change is not raised.
    void SetCaptions(const QStringList& captions, int current = 0);
    void SetCaption(int tab, const QString& caption);
    int Current() const { return currentIndex(); }
    void Select(int tab);

    Event<void()> Change{this, "Change"};

private:
    bool mSelecting = false;
};

class ProgressBar : public QProgressBar {
public:
    ProgressBar(QWidget* parent, const QString& name);

    /// Moves the bar and lets the windows repaint, a few times a second at most; cheap to call for every row.
    void Show(qint64 done, qint64 total);

private:
    QElapsedTimer mSinceRepaint;
};

/// A text from the user's data, fit to be the caption of a button, frame or tab.
QString AsCaption(QString text);

} // namespace duzo
