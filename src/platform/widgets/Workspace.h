#pragma once

#include <QTabWidget>

#include <map>

namespace duzo {

class Form;

/// The client area of the main window: one tab for each open window that is not modal. A window either
/// fills its tab or stands centred in it. Ctrl+Tab turns to the next, and Ctrl+F4 is the close box.
class Workspace : public QTabWidget {
public:
    explicit Workspace(QWidget* parent);
    ~Workspace() override;

    /// Nothing before the main window is made, and in a program without one.
    static Workspace* Current();

    /// What stands below the program's name while no window is open.
    void SetSubtitle(const QString& subtitle);

    /// A tab is coming, going or being turned to. Where Qt puts the focus meanwhile is not the user's choice.
    bool IsRearranging() const { return mRearranging; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class Form;

    void Add(Form* form);
    void Remove(Form* form);
    void TurnTo(Form* form);
    Form* FormAt(int tab) const;

    std::map<Form*, QWidget*> mPages;
    QString mSubtitle;
    bool mRearranging = false;
};

} // namespace duzo
