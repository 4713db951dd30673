#pragma once

#include "platform/values/Dates.h"

#include <QString>

#include <vector>

namespace duzo::webservice {

// The documents that can be sent, and who sends and receives them.

struct Document {
    QString name;
    QString path;
    DateTime written;
};

/// The files in "Report Doc", the newest first.
std::vector<Document> ListDocuments();

struct Correspondent {
    QString name;
    QString address;
};

/// The active clients and billing addresses that have an e-mail address, by display name.
std::vector<Correspondent> ClientsWithEmail();

Correspondent OwnBusiness();

/// The text that the options offer for every message.
QString DefaultEmailMessage();

} // namespace duzo::webservice
