#include "webservice/windows/ServerCommands.h"

#include "platform/values/Failure.h"
#include "platform/widgets/BusyPointer.h"
#include "platform/widgets/Messages.h"
#include "webservice/modEmail.h"
#include "webservice/modServer.h"

namespace duzo::webservice {

void ReconnectToInternet()
{
    const BusyPointer busy;
    if (ConnectToServer())
        LoadMailServerDetails();
    if (gServerConnected)
        Inform("You are connected to the Kestro's server.");
    else
        Alert("The Kestro's server is not available.\n" + LastServerError());
}

void SendErrorReport(const QString& report)
{
    const BusyPointer busy;
    try {
        if (EmailErrorReport(report) == ErrorReportRoute::MailServer)
            Inform("The error report has been sent.");
    } catch (const Failure& failure) {
        Alert("The error report could not be sent.\n" + failure.Description());
    }
}

} // namespace duzo::webservice
