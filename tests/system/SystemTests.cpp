#include "platform/system/Files.h"
#include "platform/system/IniFile.h"
#include "platform/system/Programs.h"
#include "platform/values/Failure.h"
#include "support/sandbox/Sandbox.h"

namespace duzo {
namespace {

using namespace std::chrono_literals;
using System = SandboxTest;

TEST_F(System, ACopyThatFailsAtAnyStepLeavesTheEarlierFileAndNoOther)
{
    WriteFileSafely(Path("new"), QByteArray(3'000'000, 'n'));
    WriteFileSafely(Path("target"), "earlier");
    for (const FileStep failing :
         {FileStep::Read, FileStep::Create, FileStep::Write, FileStep::Flush, FileStep::Rename}) {
        {
            const auto fault = BeforeFileStep.Replace([failing](FileStep step, const QString&) {
                if (step == failing)
                    throw Failure("No space left on device");
            });
            EXPECT_THROW(CopyFileSafely(Path("new"), Path("target")), Failure);
        }
        EXPECT_EQ(ReadFile(Path("target")), "earlier");
        EXPECT_EQ(QDir(Path()).entryList(QDir::Files), (QStringList{"new", "target"}));
    }
    CopyFileSafely(Path("new"), Path("target"));
    EXPECT_TRUE(ReadFile(Path("target")) == ReadFile(Path("new")));
}

TEST_F(System, AnIniFileKeepsWhatAPersonWroteInIt)
{
    WriteFileSafely(Path("a.ini"), "; note\r\n[Server]\r\nPassword = a=b;c,\\d\r\n[Other]\r\nName=x\r\n");
    const IniFile file(Path("a.ini"));
    EXPECT_EQ(file.Read("SERVER", "password"), "a=b;c,\\d");
    EXPECT_EQ(file.Read("Server", "Name", "none"), "none");

    file.Write("server", "Name", "y");
    file.Write("New", "Key", "1");
    file.Remove("Other", "name");
    EXPECT_THROW(file.Write("New", "Key", "1\n[Server]"), Failure);

    EXPECT_EQ(ReadFile(file.Path()),
              "; note\n[Server]\nPassword = a=b;c,\\d\nName=y\n[Other]\n[New]\nKey=1\n");
    EXPECT_FALSE(QFile::permissions(file.Path()) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(System, AProgramGetsItsArgumentsAsTheyAreAndIsStoppedWhenItHangs)
{
    EXPECT_EQ(RunProgram("echo", {"a  b; $HOME"}, 30s).output, "a  b; $HOME\n");
    EXPECT_THROW(RunProgram("sleep", {"60"}, 50ms), Failure);
    EXPECT_THROW(RunProgram(Path("missing"), {}, 30s), Failure);
}

} // namespace
} // namespace duzo
