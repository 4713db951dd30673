#include "platform/widgets/AskForFolder.h"

#include "platform/widgets/BusyPointer.h"

#include <QFileDialog>

namespace duzo {

Seam<std::optional<QString>(const QString&)> AskForFolder([](const QString& title) {
    const UsualPointer pointer;
    const QString folder = QFileDialog::getExistingDirectory(QApplication::activeWindow(), title);
    return folder.isEmpty() ? std::nullopt : std::optional(folder);
});

} // namespace duzo
