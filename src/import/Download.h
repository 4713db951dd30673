#pragma once

#include "import/ForeignRows.h"
#include "webservice/KWS.h"

#include <map>

namespace duzo::importing {

/// The local key of each service, by the server's.
using ServiceMap = std::map<std::int64_t, ServiceID>;

struct DownloadChoices {
    bool personalDetails = true;
    bool services = true;
    bool clients = true;
};

/// Fetches what the franchise server holds of a starting franchisee, in a session of its own that lasts as
/// long as this does.
class Download {
public:
    /// With the server of kj.ini. When it gives false, LastError says why.
    bool LogIn(const QString& userName, const QString& password);
    QString LastError() const { return mKWS->LastError(); }

    /// Asks who the user is. False when the server names no business.
    bool GetBasicData(const QString& userName, const QString& password);

    /// Replaces what is chosen, in one transaction that begins when all replies are in. Gives what had to be
    /// left out.
    QStringList Copy(DownloadChoices choices);

private:
    webservice::EasyXML ExecuteKWS(const QString& method, const webservice::FormFields& fields);

    std::unique_ptr<webservice::KWS> mKWS;
    std::optional<std::int64_t> mFSEID;
    std::optional<std::int64_t> mServiceGroupID;
    ServiceMap mServiceMap; ///< kept for a later download of the clients alone
};

} // namespace duzo::importing
