#pragma once

#include "core/Keys.h"
#include "platform/values/Dates.h"
#include "platform/values/Money.h"

#include <vector>

// Written quotes: each a dated list of priced services.

namespace duzo::quotes {

struct QuoteLine {
    QuoteServiceID id;   ///< none until it is saved
    ServiceID service;   ///< none while no service is chosen
    QString serviceName; ///< empty too when the service has been deleted
    Money price;         ///< tax included
    QString notes;
};

struct Quote {
    QuoteID id; ///< none until it is saved
    QDate day;
    std::vector<QuoteLine> lines;
};

struct QuoteSummary {
    QuoteID id;
    DateTime written;
    QString description;
};

/// The earliest first.
std::vector<QuoteSummary> QuotesOf(ClientID client);

/// With all of its lines, in the order they were added.
std::optional<Quote> FindQuote(QuoteID quote);

/// Writes the quote and its lines, and gives them back with their keys. No line is deleted. A quote whose
/// only line is new and has no service is not worth keeping, and is given back as it came.
Quote SaveQuote(ClientID client, Quote quote);

void DeleteQuote(QuoteID quote);
/// The quote's description follows at its next save.
void DeleteQuoteLine(QuoteServiceID line);

} // namespace duzo::quotes
