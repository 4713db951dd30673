#include "Screenshots.h"

#include "core/ProgramFiles.h"
#include "platform/system/Files.h"
#include "webservice/windows/dlgVerifyFSECode.h"

namespace duzo::screenshots {
namespace {

using WebServiceScenes = Scene;

TEST_F(WebServiceScenes, LogIn)
{
    gFSECode = "HILL1";
    Shoot(Do([] { webservice::dlgVerifyFSECode().ShowModal(); }), "webservice-log-in");
}

TEST_F(WebServiceScenes, SendDocuments)
{
    EnsureFolder(ReportDocFolder());
    for (const char* name : {"Client List.doc", "Diary.doc", "Statement-9-41-12 am.pdf",
                             "Invoice - M Ng 4 Wattle Street 10-05-07 am.pdf"})
        WriteFileSafely(ReportDocFolder() + '/' + name, "");

    const Window documents = Menu("Reports", "Send Documents").Grid("grdDocuments").Select(0);
    Shoot(documents, "webservice-send-documents");
    Shoot(documents.Click("cmdEmail").Grid("grdEmails").Select(1), "webservice-email-list");
}

} // namespace
} // namespace duzo::screenshots
