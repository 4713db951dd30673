#include "Screenshots.h"
#include "platform/system/Folders.h"
#include "standin/StandInServer.h"

namespace duzo::screenshots {
namespace {

using SetupScenes = Scene;

TEST_F(SetupScenes, Editors)
{
    const std::array<const char*, 3> editors[] = {
        {"setup-business-details", "Business details"},
        {"setup-services", "Services"},
        {"setup-employees", "Employees"},
        {"setup-ledger-accounts", "Financial settings", "General Ledger Accounts"},
        {"setup-payment-methods", "Miscellaneous lists", "Payment methods"},
        {"setup-banks", "Miscellaneous lists", "Banks to list"},
        {"setup-countries", "Miscellaneous lists", "Countries"},
        {"setup-options", "Miscellaneous settings"},
    };
    for (const auto& [picture, item, subitem] : editors) {
        const Window editor = Menu("Setup", item, subitem);
        Shoot(editor, picture);
        editor.CloseBox();
    }
}

TEST_F(SetupScenes, ServiceDownload)
{
    const standin::StandInServer server;
    server.WriteSettingsFile(ProgramFolder() + "/kj.ini");
    Launch();
    AnswerNext(Yes);
    Shoot(Menu("Setup", "Services").Click("cmdDownload").Pick("cboDivisions", 0), "setup-service-download");
}

TEST_F(SetupScenes, Assistant)
{
    Shoot(Launch({"-i"}), "setup-assistant");
}

} // namespace
} // namespace duzo::screenshots
