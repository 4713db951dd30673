#pragma once

namespace duzo {

/// Watches the application's mouse and keyboard on behalf of every Form, so that a field's check runs
/// before a click or an access key takes effect, and a window's access keys hold over the menu bar's.
/// Installing it again does nothing.
void InstallInputFilter();

} // namespace duzo
