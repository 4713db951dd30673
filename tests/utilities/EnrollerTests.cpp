#include "controls/component/ComponentRegistry.h"
#include "controls/component/ControlFactory.h"
#include "controls/component/ProgIDs.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "support/sandbox/Sandbox.h"
#include "utilities/enroller/windows/frmEnroller.h"

#include <QTest>

namespace duzo::utilities {
namespace {

using namespace controls;
using testing::ElementsAre;
using testing::IsEmpty;

class Enroller : public SandboxTest {
protected:
    Enroller() { window.ShowOrBringToFront(); }

    template <class Control = QWidget>
    Control* Find(const char* name)
    {
        return dynamic_cast<Control*>(window.findChild<QWidget*>(name));
    }

    void Click(const char* name) { Find<QAbstractButton>(name)->click(); }

    void Pick(const char* name, const QString& text)
    {
        auto* list = Find<QListWidget>(name);
        const auto items = list->findItems(text, Qt::MatchEndsWith);
        ASSERT_EQ(items.size(), 1) << text;
        list->scrollToItem(items.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.front()).center());
    }

    /// Makes the files below "tree", and turns the window to it.
    void Plant(const QStringList& files)
    {
        for (const QString& file : files) {
            EnsureFolder(QFileInfo(Path("tree/" + file)).path());
            WriteFileSafely(Path("tree/" + file), "Some text");
        }
        ASSERT_TRUE(Find<FolderList>("folder")->SetPath(Path("tree")));
    }

    QStringList Search(const QString& text)
    {
        Find<TextBox>("txtFile")->SetText(text);
        Click("cmdSearch");
        QStringList found;
        for (const auto* item : Find<QListWidget>("lstResult")->findItems("", Qt::MatchContains))
            found << item->text().section("/tree/", 1);
        return found;
    }

    /// Runs when the search first lets the window work.
    void DuringTheSearch(std::function<void()> action) { QTimer::singleShot(0, &window, std::move(action)); }

    QStringList messages;
    Replacement messageBoxes = ShowMessage.Replace([this](const Message& message) {
        messages << message.text;
        return Answer::Ok;
    });
    frmEnroller window;
};

TEST_F(Enroller, FindsAndRegistersEachGridByItsEntryInTheList)
{
    EXPECT_EQ(Find<QListWidget>("lstKJObject")->count(), 46);
    for (const auto& [entry, progID] :
         {std::pair{"cellwright.ocx", kCellwrightProgID}, std::pair{"cellview.ocx", kCellviewProgID}}) {
        ASSERT_EQ(RegisteredLibrary(progID), "");
        Pick("lstKJObject", entry);
        Click("cmdSearch");
        Pick("lstResult", entry);
        Click("cmdRegister");
        Click("cmdRegister"); // registering again leaves it registered
        EXPECT_TRUE(std::unique_ptr<QWidget>(FactoryOf(progID).Create(nullptr)));
    }
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(Enroller, SearchesFilesBeforeFoldersInAnyCaseAndFollowsNoLinks)
{
    Plant({"z.OCX", "a/Grid.ocx", "a/deep/grid.OCX", "b/grid.ocx.old", "b/ocx"});
    ASSERT_TRUE(QFile::link(Path("tree"), Path("tree/a/loop")));

    EXPECT_THAT(Search("GRID.OCX "), ElementsAre("a/Grid.ocx", "a/deep/grid.OCX"));
    EXPECT_THAT(Search("  "), testing::SizeIs(2)) << "an empty text starts no search";
    Click("chkSearchAnExt");
    EXPECT_THAT(Search("ocx"), ElementsAre("z.OCX", "a/Grid.ocx", "a/deep/grid.OCX", "b/ocx"));
    EXPECT_THAT(Search(".ocx"), IsEmpty());
}

TEST_F(Enroller, TheWindowWorksDuringASearch)
{
    Plant({"a/x", "a/y.x", "b/x"});
    DuringTheSearch([&] {
        EXPECT_FALSE(Find("cmdSearch")->isEnabled() || Find("folder")->isEnabled());
        Click("chkSearchAnExt");
    });
    EXPECT_THAT(Search("x"), ElementsAre("a/x", "a/y.x", "b/x"));

    Plant({"x"});
    DuringTheSearch([&] { Click("cmdCancel"); });
    EXPECT_THAT(Search("x"), ElementsAre("x"));
    EXPECT_THAT(Search("x"), testing::SizeIs(4));

    DuringTheSearch([&] { window.close(); });
    EXPECT_THAT(Search("x"), ElementsAre("x"));
}

TEST_F(Enroller, APathIsOneArgumentWhateverItHolds)
{
    Plant({"my $(files) /u /readme"});
    const QString library = Path("tree/my $(files) /u /droplist.ocx");
    ASSERT_TRUE(QFile::copy(InstallFolder() + "/droplist.ocx", library));
    Search("droplist.ocx");
    Pick("lstResult", "droplist.ocx");
    Click("cmdRegister");
    EXPECT_EQ(RegisteredLibrary(kDroplistProgID), QFileInfo(library).canonicalFilePath());
}

TEST_F(Enroller, SaysWhyNothingWasRegistered)
{
    Plant({"cellview.ocx"});
    Search("cellview.ocx");
    Click("cmdRegister");
    Pick("lstResult", "cellview.ocx");
    Click("cmdRegister");
    QFile::remove(Path("tree/cellview.ocx"));
    Click("cmdRegister");

    ASSERT_EQ(messages.size(), 3);
    EXPECT_TRUE(messages[0].startsWith("Select a file"));
    EXPECT_TRUE(messages[1].contains("could not be registered") && messages[1].contains("not a component"));
    EXPECT_EQ(messages[2], "File cannot be found.");
}

} // namespace
} // namespace duzo::utilities
