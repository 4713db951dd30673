#include "controls/component/ComponentRegistry.h"
#include "controls/component/ControlFactory.h"
#include "controls/component/ProgIDs.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "support/driver/Driver.h"
#include "utilities/enroller/windows/frmEnroller.h"

#include <QTest>
#include <QTimer>

namespace duzo::utilities {
namespace {

using namespace controls;
using testing::ElementsAre;
using testing::IsEmpty;

class Enroller : public WindowTest {
protected:
    QListWidget& List(const char* name) { return window.Control<QListWidget>(name); }

    /// Clicks the one entry that ends in this text.
    void Pick(const char* name, const QString& text)
    {
        QListWidget& list = List(name);
        const auto items = list.findItems(text, Qt::MatchEndsWith);
        ASSERT_EQ(items.size(), 1) << text;
        list.scrollToItem(items.front());
        window.Use(list, [&] {
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                              list.visualItemRect(items.front()).center());
        });
    }

    /// Makes the files below "tree", and turns the window to it.
    void Plant(const QStringList& files)
    {
        for (const QString& file : files) {
            EnsureFolder(QFileInfo(Path("tree/" + file)).path());
            WriteFileSafely(Path("tree/" + file), "Some text");
        }
        ASSERT_TRUE(window.Control<FolderList>("folder").SetPath(Path("tree")));
    }

    QStringList Search(const QString& text)
    {
        window.Type("txtFile", text);
        window.Click("cmdSearch");
        QStringList found;
        for (const auto* item : List("lstResult").findItems("", Qt::MatchContains))
            found << item->text().section("/tree/", 1);
        return found;
    }

    /// The next search does this when it first lets the window work.
    void DuringTheSearch(std::function<void()> action)
    {
        const auto arm = [this, action] { QTimer::singleShot(0, &window.Get(), action); };
        QObject::connect(List("lstResult").model(), &QAbstractItemModel::modelReset, &window.Get(), arm,
                         Qt::SingleShotConnection);
    }

    frmEnroller form;
    Window window = Do([this] { form.ShowOrBringToFront(); });
};

TEST_F(Enroller, FindsAndRegistersEachGridByItsEntryInTheList)
{
    EXPECT_EQ(List("lstKJObject").count(), 46);
    for (const auto& [entry, progID] :
         {std::pair{"cellwright.ocx", kCellwrightProgID}, std::pair{"cellview.ocx", kCellviewProgID}}) {
        ASSERT_EQ(RegisteredLibrary(progID), "");
        Pick("lstKJObject", entry);
        window.Click("cmdSearch");
        Pick("lstResult", entry);
        window.Click("cmdRegister");
        window.Click("cmdRegister"); // registering again leaves it registered
        EXPECT_TRUE(std::unique_ptr<QWidget>(FactoryOf(progID).Create(nullptr)));
    }
}

TEST_F(Enroller, SearchesFilesBeforeFoldersInAnyCaseAndFollowsNoLinks)
{
    Plant({"z.OCX", "a/Grid.ocx", "a/deep/grid.OCX", "b/grid.ocx.old", "b/ocx"});
    ASSERT_TRUE(QFile::link(Path("tree"), Path("tree/a/loop")));

    EXPECT_THAT(Search("GRID.OCX "), ElementsAre("a/Grid.ocx", "a/deep/grid.OCX"));
    EXPECT_THAT(Search("  "), testing::SizeIs(2)) << "an empty text starts no search";
    window.Click("chkSearchAnExt");
    EXPECT_THAT(Search("ocx"), ElementsAre("z.OCX", "a/Grid.ocx", "a/deep/grid.OCX", "b/ocx"));
    EXPECT_THAT(Search(".ocx"), IsEmpty());
}

TEST_F(Enroller, TheWindowWorksDuringASearch)
{
    Plant({"a/x", "a/y.x", "b/x"});
    DuringTheSearch([&] {
        EXPECT_FALSE(window.IsEnabled("cmdSearch") || window.IsEnabled("folder"));
        window.Control<CheckBox>("chkSearchAnExt").click();
    });
    EXPECT_THAT(Search("x"), ElementsAre("a/x", "a/y.x", "b/x"));

    Plant({"x"});
    DuringTheSearch([&] { window.Control<Button>("cmdCancel").click(); });
    EXPECT_THAT(Search("x"), ElementsAre("x"));
    EXPECT_THAT(Search("x"), testing::SizeIs(4));

    DuringTheSearch([&] { window.Get().close(); });
    EXPECT_THAT(Search("x"), ElementsAre("x"));
}

TEST_F(Enroller, APathIsOneArgumentWhateverItHolds)
{
    Plant({"my $(files) /u /readme"});
    const QString library = Path("tree/my $(files) /u /droplist.ocx");
    ASSERT_TRUE(QFile::copy(InstallFolder() + "/droplist.ocx", library));
    Search("droplist.ocx");
    Pick("lstResult", "droplist.ocx");
    window.Click("cmdRegister");
    EXPECT_EQ(RegisteredLibrary(kDroplistProgID), QFileInfo(library).canonicalFilePath());
}

TEST_F(Enroller, SaysWhyNothingWasRegistered)
{
    Plant({"cellview.ocx"});
    Search("cellview.ocx");
    window.Click("cmdRegister");
    Pick("lstResult", "cellview.ocx");
    window.Click("cmdRegister");
    QFile::remove(Path("tree/cellview.ocx"));
    window.Click("cmdRegister");

    EXPECT_TRUE(ReadMessage().startsWith("Select a file"));
    EXPECT_TRUE(
        ReadMessage().endsWith("could not be registered.\n\nIt is not a component of Kestro's Duzo."));
    EXPECT_EQ(ReadMessage(), "File cannot be found.");
}

} // namespace
} // namespace duzo::utilities
