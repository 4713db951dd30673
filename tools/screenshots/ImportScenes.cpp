#include "Screenshots.h"

#include "platform/widgets/FileLists.h"
#include "support/oldbook/OldBook.h"

namespace duzo::screenshots {
namespace {

using ImportScenes = Scene;

TEST_F(ImportScenes, Conversion)
{
    OldBook old;
    old.Add("tblMyCompany (Company_Title, Company_Name)", "('Kew Lawns', 'Kew Lawns Pty Ltd')");
    const Window source = Launch({"-i"}).Click("cmdPortData");
    Shoot(source, "import-data-source");

    const Window conversion = source.Click("optKestrosOne").Click("cmdOK");
    conversion.Control<FileList>("file").SelectFile("FSEData.MDB");
    Shoot(conversion, "import-conversion");

    const auto whileRunning = AskForText.Replace([&](const TextQuestion& question) {
        Shoot(conversion.Get(), "import-conversion-running");
        return question.proposal;
    });
    AnswerNext(No);
    Shoot(conversion.Click("cmdStart"), "import-assistant");
}

TEST_F(ImportScenes, CleanUpAndDownload)
{
    Shoot(Menu("Functions", "Data editing", "Fix client details"), "import-client-details");
    Shoot(Menu("Functions", "Data editing", "Schedule clients"), "import-client-schedules");
    Shoot(Menu("Functions", "Download data from Kestro's Online..."), "import-download");
}

} // namespace
} // namespace duzo::screenshots
