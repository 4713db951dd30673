#include "platform/system/Files.h"

#include "platform/values/Failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace duzo {
namespace {

constexpr qint64 kCopyChunk = 1 << 20;

[[noreturn]] void Fail(const QString& path, const char* action, const QString& reason)
{
    throw Failure(QString("%1 could not be %2: %3").arg(path, action, reason));
}

void OpenToRead(QFile& file)
{
    BeforeFileStep(FileStep::Read, file.fileName());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        Fail(file.fileName(), "read", file.errorString());
}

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

Seam<void(FileStep, const QString&)> BeforeFileStep([](FileStep, const QString&) {});

PendingFile::PendingFile(const QString& target, Readers readers)
    : mTarget(target), mFile(QFileInfo(target).dir().filePath(
                           QString("~%1.tmp").arg(QRandomGenerator::system()->generate(), 0, 16)))
{
    BeforeFileStep(FileStep::Create, mTarget);
    const auto mode = QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
    const bool opened = readers == Readers::OwnerOnly ? mFile.open(mode, QFile::ReadOwner | QFile::WriteOwner)
                                                      : mFile.open(mode);
    if (!opened)
        Fail(mTarget, "written", mFile.errorString());
}

PendingFile::~PendingFile()
{
    mFile.remove();
}

void PendingFile::Write(QByteArrayView bytes)
{
    BeforeFileStep(FileStep::Write, mTarget);
    // A disk that fills up first takes what fits, and tells why only when it is given the rest.
    while (!bytes.isEmpty()) {
        const qint64 written = mFile.write(bytes.data(), bytes.size());
        if (written <= 0)
            Fail(mTarget, "written", mFile.errorString());
        bytes = bytes.sliced(written);
    }
}

void PendingFile::PutInPlace()
{
    mFile.close();
    ReplaceFile(mFile.fileName(), mTarget);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    OpenToRead(file);
    QByteArray contents = file.readAll();
    if (file.error() != QFile::NoError)
        Fail(path, "read", file.errorString());
    return contents;
}

void WriteFileSafely(const QString& path, QByteArrayView contents, Readers readers)
{
    PendingFile file(path, readers);
    file.Write(contents);
    file.PutInPlace();
}

void CopyFileSafely(const QString& from, const QString& to, Readers readers)
{
    QFile source(from);
    OpenToRead(source);
    PendingFile copy(to, readers);
    QByteArray chunk(kCopyChunk, Qt::Uninitialized);
    while (const qint64 length = source.read(chunk.data(), chunk.size())) {
        if (length < 0)
            Fail(from, "read", source.errorString());
        copy.Write(QByteArrayView(chunk).first(length));
    }
    copy.PutInPlace();
}

void ReplaceFile(const QString& finished, const QString& target)
{
    BeforeFileStep(FileStep::Flush, target);
    if (!FlushToDisk(finished))
        Fail(target, "written", qt_error_string(errno));
    BeforeFileStep(FileStep::Rename, target);
    if (std::rename(QFile::encodeName(finished).constData(), QFile::encodeName(target).constData()) != 0)
        Fail(target, "written", qt_error_string(errno));
    // Not every file system can flush a folder, and the file is in place either way.
    FlushToDisk(QFileInfo(target).absolutePath());
}

void RemoveFile(const QString& path)
{
    BeforeFileStep(FileStep::Remove, path);
    QFile file(path);
    if (file.exists() && !file.remove())
        Fail(path, "deleted", file.errorString());
}

void EnsureFolder(const QString& path)
{
    BeforeFileStep(FileStep::MakeFolder, path);
    if (!QDir().mkpath(path))
        throw Failure("The folder " + path + " could not be created.");
}

} // namespace duzo
