#include "support/sandbox/Links.h"

#include <QFile>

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

} // namespace duzo
