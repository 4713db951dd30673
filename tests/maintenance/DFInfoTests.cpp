#include "MaintenanceTest.h"
#include "maintenance/windows/clsDFInfo.h"

#include <QDateTime>

namespace duzo::maintenance {
namespace {

class DFInfo : public WindowTest {
protected:
    void Plant(const QStringList& files)
    {
        for (const QString& file : files) {
            EnsureFolder(QFileInfo(Path(file)).path());
            WriteFileSafely(Path(file), "12345");
        }
    }
};

TEST_F(DFInfo, Texts)
{
    const std::pair<QString, const char*> cases[] = {
        {clsDFInfo::Create_Temp_Name(0), ""},
        {clsDFInfo::Create_Temp_Name(20).replace(QRegularExpression("[A-Z]"), "X"), "XXXXXXX_"},
        {clsDFInfo::Add_Trailing_Slash(" /home/ann "), "/home/ann/"},
        {clsDFInfo::Remove_Trailing_Slash("/home//"), "/home/"},
        {clsDFInfo::Remove_Nulls(QString("ab") + QChar::Null + "c"), "ab"},
        {clsDFInfo::Remove_Nulls("abc"), "abc"},
        {clsDFInfo::Attribute_String(55), "DRHSA"},
        {clsDFInfo::Attribute_String(21), ""},
        {clsDFInfo::Shrink_2_Fit(" /home/data.mdb ", 14), "/home/data.mdb"},
        {clsDFInfo::Shrink_2_Fit("/home/ann/Office/Data/Backups/data.mdb", 31),
         "/home/.../Data/Backups/data.mdb"},
        {clsDFInfo::Shrink_2_Fit("/a long name.mdb", 5), ".../a long name.mdb"},
    };
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(given, expected);
}

TEST_F(DFInfo, DrivesAndFiles)
{
    Plant({"a/Data.mdb"});
    EXPECT_FALSE(clsDFInfo::Get_Disk_Space(" "));
    EXPECT_GT(clsDFInfo::Get_Disk_Space(Path("not made yet")).value().Used(), 0);
    EXPECT_EQ(clsDFInfo::Get_Volume_Info(Path()).value().serialNumber.size(), 9);
    EXPECT_EQ(clsDFInfo::Type_Of_Drive("relative"), clsDFInfo::DriveType::NoRootFolder);
    EXPECT_TRUE(clsDFInfo::File_Exist(Path("a/*.MDB")));
    EXPECT_FALSE(clsDFInfo::File_Exist(Path("a/*.txt")));
    EXPECT_TRUE(clsDFInfo::IsThisRestricted(Path("missing")));
    EXPECT_FALSE(clsDFInfo::IsThisRestricted(Path("a")));
    EXPECT_THAT(FilesIn(Path("a")), ElementsAre("Data.mdb"));

    const QString made = clsDFInfo::Create_A_Temp_File(Path("a"), "kj");
    EXPECT_TRUE(made.startsWith(Path("a/kj")) && clsDFInfo::File_Exists(made));
}

TEST_F(DFInfo, DeletingATreeFollowsNoLink)
{
    Plant({"tree/deep/.hidden", "precious/data.mdb"});
    QFile::link(Path("precious"), Path("tree/link"));

    EXPECT_FALSE(clsDFInfo::DelTree32(Path("tree/link/")));
    EXPECT_TRUE(clsDFInfo::DelTree32(Path("tree/")));
    EXPECT_FALSE(QFileInfo::exists(Path("tree")));
    EXPECT_THAT(FilesIn(Path("precious")), ElementsAre("data.mdb"));
}

TEST_F(DFInfo, TheSearchGoesOneFolderDown)
{
    Plant({"top/One.MDB", "top/other.txt", "top/sub/two.mdb.old", "top/sub/deeper/three.mdb"});
    QFile first(Path("top/One.MDB"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    first.setFileTime(QDateTime({2004, 3, 5}, {15, 7}, Qt::UTC), QFile::FileModificationTime);

    clsDFInfo info;
    info.Do_Pattern_Search(Path("top"), "mdb");
    ASSERT_EQ(info.FoundFiles().size(), 2u);
    EXPECT_EQ(info.FoundFiles()[0].FileName, "one.mdb");
    EXPECT_EQ(info.FoundFiles()[0].LastWritten, "05-Mar-2004 3:07 pm");
    EXPECT_TRUE(info.FoundFiles()[1].FolderPath.endsWith("top/sub"));
    EXPECT_THAT(info.FoundFolders(), ElementsAre(Path("top/sub"), Path("top/sub/deeper")));

    AnswerNext(No);
    info.Do_Pattern_Search("");
    EXPECT_TRUE(info.FoundFiles().empty());
}

} // namespace
} // namespace duzo::maintenance
