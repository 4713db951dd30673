#include "support/sandbox/Links.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace duzo {

FolderLink::FolderLink(const QString& folder, const QString& link) : mLink(link)
{
    EXPECT_TRUE(QFile::link(folder, link)) << link.toStdString();
}

FolderLink::~FolderLink()
{
    QFile::remove(mLink);
}

FileLink::FileLink(const QString& file, const QString& link) : mFile(file), mLink(link)
{
    mIsMade = QFile::link(file, link);
    EXPECT_TRUE(mIsMade) << link.toStdString();
}

FileLink::~FileLink()
{
    QFile::remove(mLink);
}

bool FileLink::LeadsToItsFile() const
{
    const QFileInfo link(mLink);
    return link.isSymLink() && link.symLinkTarget() == QFileInfo(mFile).absoluteFilePath();
}

} // namespace duzo
