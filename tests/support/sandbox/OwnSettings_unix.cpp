#include "support/sandbox/OwnSettings.h"

namespace duzo {

// The settings file lies in the sandbox's own settings folder, and goes with it.

QString OwnSettingsName(const QString&)
{
    return {};
}

void ForgetOwnSettings(const QString&) {}

} // namespace duzo
