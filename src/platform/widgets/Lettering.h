#pragma once

#include <QFont>

namespace duzo {

/// The face and size of the windows' text, before the look is applied to the application.
QFont Lettering();

/// The documents' face, at the desktop's size when that is larger than ours.
QFont DocumentsLettering();

} // namespace duzo
