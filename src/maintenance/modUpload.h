#pragma once

#include <QString>

// Sending the database to the franchise server.

namespace duzo::maintenance {

struct UploadReply {
    QString result; ///< in lower case; empty when the server did not answer
    QString errorMessage;
    QString fileName;
};

/// Sends a whole file, as the user who has just logged in.
UploadReply UploadFile(const QString& userName, const QString& path);

void NoteDatabaseUploaded();

/// False when some other application is in the middle of using the live database. Our own programs are kept
/// out by its lock file.
bool HasExclusiveAccess();

} // namespace duzo::maintenance
