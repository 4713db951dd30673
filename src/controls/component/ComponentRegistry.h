#pragma once

#include <QString>

// The per-user INI file that says in which library each ProgID lives.

namespace duzo::controls {

class ControlFactory;

/// Whether the file is the library of a control. It is read, but none of its code runs.
bool IsComponent(const QString& library);

/// Records the library under the ProgID in its metadata, in place of any other.
/// Throws for a file that is no component.
void RegisterComponent(const QString& library);

/// Forgets the library's ProgID. It is no error if it was not registered.
void UnregisterComponent(const QString& library);

/// The full path registered for a ProgID; empty when there is none.
QString RegisteredLibrary(const QString& progID);

/// Loads the library of a ProgID, which then stays loaded. An unregistered ProgID is an error.
ControlFactory& FactoryOf(const QString& progID);

} // namespace duzo::controls
