#include "maintenance/modUpload.h"

#include "core/Connection.h"
#include "platform/sql/DatabaseFiles.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "webservice/modServer.h"

namespace duzo::maintenance {

UploadReply UploadFile(const QString& userName, const QString& path)
{
    using namespace webservice;
    const EasyXML reply = CallWebMethod("KestrosDuzo", "Upload_File",
                                        {{"FSECode", userName},
                                         {"FileName", GetFileNameFromPath(path)},
                                         {"FileContent", Base64Encode(ReadFile(path))}})
                              .value_or(EasyXML());
    return {reply.Field("result").toLower(), reply.Field("error_message"), reply.Field("fileName")};
}

void NoteDatabaseUploaded()
{
    ExecuteSQL("UPDATE infOptions SET DatabaseUploaded = 1");
    gDatabaseUploaded = true;
}

bool HasExclusiveAccess()
{
    try {
        ExecuteSQL("BEGIN EXCLUSIVE");
        ExecuteSQL("ROLLBACK");
        return true;
    } catch (const DatabaseFailure& failure) {
        if (!IsBusy(failure))
            throw;
        return false;
    }
}

} // namespace duzo::maintenance
