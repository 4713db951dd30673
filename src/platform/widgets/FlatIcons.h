#pragma once

#include <QIcon>
#include <QStyle>

namespace duzo {

/// The signs of message boxes and file lists, in the program's own colours. Null for any other.
QIcon FlatIcon(QStyle::StandardPixmap icon);

} // namespace duzo
