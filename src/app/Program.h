#pragma once

#include <QStringList>

#include <functional>
#include <memory>

namespace duzo {

class MainMenuMDI;
class Navigator;

/// How a start of the program came out.
enum class Started {
    Running,
    /// The user gave up, or was told why it failed.
    Not,
    /// The business was open in a copy that was running already, and that copy was called forward.
    Elsewhere,
};

/// One run of the program, from start-up to exit. It needs a QApplication.
class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Opens the business and shows the main window.
    Started Start(const QStringList& arguments);

    /// Nothing until start-up has come that far.
    MainMenuMDI* MainWindow() const { return mMainWindow.get(); }

private:
    void Step(const char* name, const std::function<void()>& work);
    void PrepareBusiness();
    void ShowMainWindow();

    std::unique_ptr<Navigator> mNavigator;
    std::unique_ptr<MainMenuMDI> mMainWindow;
    QString mLastCompletedStep = "none";
};

} // namespace duzo
