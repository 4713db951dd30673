#pragma once

#include <QString>

namespace duzo {

/// The name of the per-user settings of a sandbox that lives in this home, so that tests that run at once
/// keep their settings apart: on Windows that of its key in the registry, which the home cannot hold.
QString OwnSettingsName(const QString& home);

/// Removes those settings once the sandbox ends, where they lie outside its home.
void ForgetOwnSettings(const QString& home);

} // namespace duzo
