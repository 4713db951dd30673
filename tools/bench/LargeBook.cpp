#include "Bench.h"

#include "core/Holidays.h"
#include "core/Options.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "samplebook/SampleBook.h"

#include <QDateTime>

#include <iostream>

namespace duzo::bench {
namespace {

/// A kept book is good for as long as the code that made it has not changed.
void RemoveStaleBooks(const QDir& folder)
{
    const QDateTime changed =
        std::max(QFileInfo(SAMPLEBOOK_LIBRARY).lastModified(), QFileInfo(CORE_LIBRARY).lastModified());
    for (const QFileInfo& book : folder.entryInfoList(QDir::Files)) {
        if (book.lastModified() < changed)
            RemoveFile(book.filePath());
    }
}

void Generate(int years, const QString& path)
{
    std::cerr << "Generating the large book of " << years << " year(s)...\n";
    OpenNewBook();
    samplebook::FillSampleBook(samplebook::LargeBook(years));
    ReleaseDatabase();
    CopyFileSafely(gDatabasePath, path);
}

} // namespace

void OpenLargeBook(int years)
{
    const QDir folder(LARGE_BOOKS_FOLDER);
    EnsureFolder(folder.path());
    RemoveStaleBooks(folder);

    const QString copy = ProgramFolder() + '/' + kDatabaseFileName;
    ReleaseDatabase();
    RemoveFile(copy);
    const QString kept =
        folder.filePath(QString("%1-years-to-%2.mdb").arg(years).arg(Today().toString(Qt::ISODate)));
    if (!QFileInfo::exists(kept))
        Generate(years, kept);
    CopyFileSafely(kept, copy);

    OpenDatabase(copy);
    LoadOptions();
    LoadBusinessDetails();
    LoadDefaults();
    LoadHolidaysIntoArray();
}

} // namespace duzo::bench
