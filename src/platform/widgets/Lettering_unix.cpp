#include "platform/widgets/Lettering.h"

namespace duzo {

// The desktops of Linux have no face that every one of them shares, so the windows take the documents'.
QFont Lettering()
{
    return DocumentsLettering();
}

} // namespace duzo
