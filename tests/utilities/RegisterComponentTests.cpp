#include "controls/component/ComponentRegistry.h"
#include "controls/component/ProgIDs.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/Paths.h"
#include "platform/system/Programs.h"
#include "platform/values/Failure.h"
#include "support/sandbox/Sandbox.h"

#include <QDir>
#include <QLibrary>
#include <QLibraryInfo>

namespace duzo::controls {
namespace {

class RegisterCommand : public SandboxTest {
protected:
    static ProgramResult Run(const QStringList& arguments)
    {
        return RunProgram(InstallFolder() + "/" + ProgramFileName("RegisterComponent"), arguments,
                          std::chrono::seconds(30));
    }

    QString CopyOf(const QString& library, const QString& name)
    {
        EXPECT_TRUE(QFile::copy(InstallFolder() + "/" + library, Path(name)));
        return QFileInfo(Path(name)).canonicalFilePath();
    }
};

TEST_F(RegisterCommand, RegistersAndUnregistersByTheProgIDInTheFile)
{
    const QString library = CopyOf("droplist.ocx", "my list; v=2");
    EXPECT_THROW(FactoryOf(kDroplistProgID), Failure);

    const ProgramResult silent = Run({library, "/S"});
    EXPECT_EQ(silent.exitCode, 0);
    EXPECT_EQ(silent.output + silent.errors, "");
    EXPECT_EQ(RegisteredLibrary(kDroplistProgID), library);

    EXPECT_TRUE(Run({"/u", library}).output.startsWith("Unregistered"));
    EXPECT_THROW(FactoryOf(kDroplistProgID), Failure);
    EXPECT_EQ(Run({library, "/u"}).exitCode, 0);
}

TEST_F(RegisterCommand, RefusesWhatIsNoComponent)
{
    WriteFileSafely(Path("notes.ocx"), "Not a library");
    WriteFileSafely(Path("cut.ocx"), ReadFile(InstallFolder() + "/droplist.ocx").left(2000));
    // A library that is a plugin, but of Qt's own.
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
    const QStringList offscreen = platforms.entryList({"*qoffscreen.*"}, QDir::Files);
    ASSERT_EQ(offscreen.size(), 1) << offscreen.join(", ").toStdString();
    const QString otherPlugin = platforms.filePath(offscreen.front());
    ASSERT_TRUE(QLibrary::isLibrary(otherPlugin));

    for (const QString& file : {Path("notes.ocx"), Path("cut.ocx"), Path("gone.ocx"), Path(), otherPlugin}) {
        const ProgramResult result = Run({file});
        EXPECT_EQ(result.exitCode, 2) << file;
        EXPECT_TRUE(QString::fromUtf8(result.errors).contains(ShownPath(file) + " is not a component"))
            << file;
    }
    EXPECT_EQ(Run({"/s"}).exitCode, 1);
    EXPECT_EQ(Run({Path("notes.ocx"), "/x"}).exitCode, 1);
    EXPECT_THAT(QDir(SettingsFolder()).entryList(QDir::Files), testing::IsEmpty());
}

TEST_F(RegisterCommand, TellsWhenTheRegistryCannotBeWritten)
{
    QDir(SettingsFolder()).mkdir("components.ini");
    EXPECT_EQ(Run({InstallFolder() + "/droplist.ocx"}).exitCode, 3);
}

TEST_F(RegisterCommand, ALibraryThatHasGoneSinceIsAnError)
{
    const QString library = CopyOf("cellview.ocx", "cellview.ocx");
    RegisterComponent(library);
    QFile::remove(library);
    EXPECT_THROW(FactoryOf(kCellviewProgID), Failure);
}

} // namespace
} // namespace duzo::controls
