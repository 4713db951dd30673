#include "platform/system/Files.h"

#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace duzo {
namespace {

bool FlushToDisk(const QString& path)
{
    const int descriptor = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool flushed = fsync(descriptor) == 0;
    close(descriptor);
    return flushed;
}

} // namespace

void ReplaceFile(const QString& finished, const QString& target)
{
    BeforeFileStep(FileStep::Flush, target);
    if (!FlushToDisk(finished))
        FailOnFile(target, "written", qt_error_string(errno));
    // A file that another program holds open is no obstacle here: it keeps reading the earlier one.
    BeforeFileStep(FileStep::Rename, target);
    if (std::rename(QFile::encodeName(finished).constData(), QFile::encodeName(target).constData()) != 0)
        FailOnFile(target, "written", qt_error_string(errno));
    // Not every file system can flush a folder, and the file is in place either way.
    FlushToDisk(QFileInfo(target).absolutePath());
}

} // namespace duzo
