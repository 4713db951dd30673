#pragma once

#include "reports/documents/modJobLines.h"
#include "reports/documents/modStationery.h"

// What a quotation says.

namespace duzo::reports {

struct QuoteLine {
    QString service;
    QString description;
    Charge charge; ///< its tax is worked out only where prices exclude tax
};

struct QuoteContent {
    Prices prices;
    Letterhead letterhead;
    QDate issued;
    QString client;               ///< name and address; empty when there is no such client
    std::vector<QuoteLine> lines; ///< a quote without any has one that is empty
    Charge total = Charge::Zero();
    QString summary;    ///< the lines in words
    QString acceptance; ///< the sentence to which the client agrees
    Omissions omissions;
};

/// Refuses a quote that has been deleted.
QuoteContent LoadQuoteContent(QuoteID quote, ClientID client, Prices prices);

} // namespace duzo::reports
