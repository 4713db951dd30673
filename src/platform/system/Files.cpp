#include "platform/system/Files.h"

#include "platform/system/Paths.h"
#include "platform/values/Failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace duzo {

[[noreturn]] void FailOnFile(const QString& path, const char* action, const QString& reason)
{
    throw Failure(QString("%1 could not be %2: %3").arg(ShownPath(path), action, reason));
}

namespace {

constexpr qint64 kCopyChunk = 1 << 20;

void OpenToRead(QFile& file)
{
    BeforeFileStep(FileStep::Read, file.fileName());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        FailOnFile(file.fileName(), "read", file.errorString());
}

} // namespace

Seam<void(FileStep, const QString&)> BeforeFileStep([](FileStep, const QString&) {});

PendingFile::PendingFile(const QString& target, const Readers& readers)
    : mTarget(target), mTemporary(QFileInfo(target).absoluteDir().filePath(
                           QString("~%1.tmp").arg(QRandomGenerator::system()->generate(), 0, 16))),
      mFile(mTemporary)
{
    BeforeFileStep(FileStep::Create, mTarget);
    if (const QString refused = OpenNewFile(mFile, readers); !refused.isEmpty())
        FailOnFile(mTarget, "written", refused);
}

PendingFile::~PendingFile()
{
    mFile.close();
    QFile::remove(mTemporary);
}

void PendingFile::Write(QByteArrayView bytes)
{
    BeforeFileStep(FileStep::Write, mTarget);
    // A disk that fills up first takes what fits, and tells why only when it is given the rest.
    while (!bytes.isEmpty()) {
        const qint64 written = mFile.write(bytes.data(), bytes.size());
        if (written <= 0)
            FailOnFile(mTarget, "written", mFile.errorString());
        bytes = bytes.sliced(written);
    }
}

void PendingFile::PutInPlace()
{
    mFile.close();
    ReplaceFile(mTemporary, mTarget);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    OpenToRead(file);
    QByteArray contents = file.readAll();
    if (file.error() != QFile::NoError)
        FailOnFile(path, "read", file.errorString());
    return contents;
}

void WriteFileSafely(const QString& path, QByteArrayView contents, const Readers& readers)
{
    PendingFile file(path, readers);
    file.Write(contents);
    file.PutInPlace();
}

void CopyFileSafely(const QString& from, const QString& to, const Readers& readers)
{
    QFile source(from);
    OpenToRead(source);
    PendingFile copy(to, readers);
    QByteArray chunk(kCopyChunk, Qt::Uninitialized);
    while (const qint64 length = source.read(chunk.data(), chunk.size())) {
        if (length < 0)
            FailOnFile(from, "read", source.errorString());
        copy.Write(QByteArrayView(chunk).first(length));
    }
    copy.PutInPlace();
}

void RemoveFile(const QString& path)
{
    BeforeFileStep(FileStep::Remove, path);
    QFile file(path);
    if (file.exists() && !file.remove())
        FailOnFile(path, "deleted", file.errorString());
}

void EnsureFolder(const QString& path)
{
    BeforeFileStep(FileStep::MakeFolder, path);
    if (!QDir().mkpath(path))
        throw Failure("The folder " + ShownPath(path) + " could not be created.");
}

} // namespace duzo
