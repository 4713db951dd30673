#include "maintenance/windows/UploadCommand.h"

#include "core/Options.h"
#include "maintenance/modUpload.h"
#include "maintenance/windows/modShrinker.h"
#include "webservice/modServer.h"
#include "webservice/windows/dlgVerifyFSECode.h"

namespace duzo::maintenance {
namespace {

using webservice::LogActivity;

QString Title()
{
    return kSystemTitle + QString(gCompactDatabaseBeforeUpload ? " (Upload with Compaction)"
                                                               : " (Upload without Compaction)");
}

bool ConfirmUpload()
{
    const Message again{"You have previously uploaded your database to the XRV 4 Server\n\n"
                        "Are you sure you want upload your database again?\n\n"
                        "Doing so will overwrite your previous upload !!",
                        Icon::Exclamation, Buttons::YesNo, Title()};
    return (!gDatabaseUploaded || ShowMessage(again) == Answer::Yes) &&
           Confirm("Are you sure you want to upload your database to the XRV 4 Server ", Title());
}

/// The server's staff know the failures by these numbers.
void LogFailure(int number)
{
    LogActivity("Upload Database File Failed: " + QString::number(number));
}

void ReportFailure(const UploadReply& reply)
{
    const auto report = [](int number, const QString& text) {
        Alert(text, Title());
        LogFailure(number);
    };
    const QString reason = reply.errorMessage + "\n\nContact Norquill";
    if (reply.result.isEmpty())
        report(4, "Upload failed. Web Service did not respond.\n This is usually due to one of two problems\n"
                  "1. The XRV4 Web Method is not available.\n"
                  "2. Your database file size is too large. In this case Check your 'Compact database before "
                  "database upload' in Miscellaneous Settings and try again.\n\n"
                  "If this still fails contact Norquill");
    else if (reply.result == "unauthorized")
        report(5, "Upload failed. There was an authorization problem : " + reason);
    else if (reply.result == "failed")
        report(6, "Upload failed. Error Message : " + reason);
    else
        report(7, "Upload failed - Error Message : " + reason);
}

void ReportSuccess(const UploadReply& reply)
{
    const QString upload = "Upload of Database File : " + reply.fileName;
    ShowMessage({upload + " succeeded.", Icon::Exclamation, Buttons::Ok, Title()});
    NoteDatabaseUploaded();
    LogActivity(upload + " Completed");
}

} // namespace

void UploadDatabase()
{
    if (!ConfirmUpload())
        return;
    webservice::dlgVerifyFSECode logIn;
    logIn.ShowModal();
    if (logIn.Cancelled())
        return;
    if (!gEnableWebServices || !HasFSECode())
        return Refuse("Please ensure your FSE Code is set in your Personal Information.");

    const BusyPointer busy;
    LogActivity("Upload Database File Start");
    const auto file = gCompactDatabaseBeforeUpload ? CompactDatabase() : gDatabasePath;
    if (!file)
        return LogFailure(1);
    const UploadReply reply = UploadFile(logIn.UserName(), *file);
    if (reply.result == "success")
        ReportSuccess(reply);
    else
        ReportFailure(reply);
}

} // namespace duzo::maintenance
