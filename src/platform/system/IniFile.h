#pragma once

#include <QString>
#include <QStringList>

namespace duzo {

/// A settings file that a person may edit. Names match in any case, values stand as written, and lines
/// that are not touched (comments too) stay. Only its owner can read a file that was written here.
class IniFile {
public:
    explicit IniFile(QString path) : mPath(std::move(path)) {}

    const QString& Path() const { return mPath; }

    /// A missing file holds nothing.
    QString Read(const QString& section, const QString& key, const QString& otherwise = {}) const;

    // These throw when the file cannot be written.
    void Write(const QString& section, const QString& key, const QString& value) const;
    void Remove(const QString& section, const QString& key) const;

private:
    QString mPath;
};

} // namespace duzo
