#pragma once

#include <QStringList>

#include <functional>

namespace duzo::utilities {

/// The file names that Enroller offers to search for.
QStringList KnownComponents();

/// Whether a file's name, or else its extension without the dot, is the wanted text, in any case.
/// A name without a dot is its own extension.
bool FileNameMatches(const QString& fileName, const QString& wanted, bool byExtension);

/// The two ways in which a search speaks to whoever runs it.
struct SearchWatcher {
    std::function<void(const QString& path)> onFile;
    /// Asked after each file and before each folder; false ends the search.
    std::function<bool()> goOn;
};

/// Walks a folder's files, then its folders, each in order of name. It follows no links, and passes over
/// what it cannot read. False when it was stopped.
bool SearchFolder(const QString& folder, const SearchWatcher& watcher);

/// False also for a hidden file.
bool FileExists(const QString& path);

/// Has the registration command unregister the file, and then register it. Throws when that fails.
void RegisterAgain(const QString& path);

} // namespace duzo::utilities
