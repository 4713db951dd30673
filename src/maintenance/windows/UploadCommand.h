#pragma once

namespace duzo::maintenance {

/// Has the user log in to the franchise server, sends it the database, compacted if the options say so, and
/// reports the server's verdict.
void UploadDatabase();

} // namespace duzo::maintenance
