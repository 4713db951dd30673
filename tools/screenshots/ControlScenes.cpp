#include "Screenshots.h"

#include "controlhost/window/frmControlHost.h"
#include "controls/component/ComponentRegistry.h"
#include "platform/system/Folders.h"
#include "utilities/enroller/windows/frmEnroller.h"

namespace duzo::screenshots {
namespace {

using ControlScenes = WindowTest;

TEST_F(ControlScenes, TheThreeControls)
{
    for (const char* library : {"cellview.ocx", "cellwright.ocx", "droplist.ocx"})
        controls::RegisterComponent(InstallFolder() + "/" + library);
    controls::frmControlHost host;
    host.show();
    Shoot(host, "controls-host");
}

TEST_F(ControlScenes, Enroller)
{
    const Window enroller = Do([] { utilities::frmEnroller().ShowModal(); });
    enroller.Tick("chkSearchAnExt").Type("txtFile", "ocx");
    Shoot(enroller.Click("cmdSearch"), "controls-enroller");
}

} // namespace
} // namespace duzo::screenshots
