#pragma once

#include <QMainWindow>

namespace duzo {

struct MenuItem;

/// The main window: the menus, and the workspace that holds the other windows.
class MainMenuMDI : public QMainWindow {
public:
    MainMenuMDI();

    /// Asks the exit question; on Yes, logs off, makes the backups and ends the program.
    void Exit();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void AddItem(QWidget* menu, const MenuItem& item);
    void RunCommand(const MenuItem& item);

    bool mExiting = false;
};

} // namespace duzo
