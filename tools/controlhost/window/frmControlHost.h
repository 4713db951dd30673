#pragma once

#include <QTemporaryDir>
#include <QWidget>

#include <functional>

class QListWidget;

namespace duzo::controls {

/// Creates each control by its ProgID, fills it with samples, and lists the events it raises.
/// A control that cannot be created is replaced by the reason.
class frmControlHost : public QWidget {
public:
    frmControlHost();

protected:
    bool eventFilter(QObject* cellview, QEvent* event) override;

private:
    QWidget* Hosted(const char* progID, const std::function<void(QWidget*)>& fill);

    QListWidget* lstEvents;
    QTemporaryDir mPictures;
};

} // namespace duzo::controls
