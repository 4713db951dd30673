#include "platform/system/Paths.h"

#include "platform/values/Text.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

namespace duzo {
namespace {

bool AreOneEntry(const QString& first, const QString& second)
{
    std::error_code notThere;
    // From UTF-16 the standard library makes the system's own form of a name.
    return std::filesystem::equivalent(first.toStdU16String(), second.toStdU16String(), notThere);
}

} // namespace

bool IsSameFile(const QString& first, const QString& second)
{
    const QFileInfo a(first);
    const QFileInfo b(second);
    return AreOneEntry(first, second) ||
           (SameText(a.fileName(), b.fileName()) && AreOneEntry(a.path(), b.path()));
}

QString UnusedPath(const QString& path)
{
    const QFileInfo file(path);
    QString unused = path;
    for (int number = 2; QFileInfo::exists(unused); ++number)
        unused = file.dir().filePath(
            QString("%1 (%2).%3").arg(file.completeBaseName(), QString::number(number), file.suffix()));
    return unused;
}

QString ShownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace duzo
