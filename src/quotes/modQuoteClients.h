#pragma once

#include "quotes/modQuotes.h"

// The people who are quoted for, and making them active clients.

namespace duzo::quotes {

/// As much of a client's row as a quote needs.
struct ContactDetails {
    QString firstName;
    QString surname;
    QString displayName;
    QString streetNumber;
    QString street;
    QString suburb; ///< read and written in upper case
    QString postCode;
    QString map;
    QString phone;
    QString email;
    QString notes;
};

std::optional<ContactDetails> FindContactDetails(ClientID client);

/// Whether its status is "Quote only", or another that begins with "quote".
bool IsQuoteClient(ClientID client);

/// A client and the quote that is being written for it. They are saved together.
struct QuoteRecords {
    ClientID client; ///< none for a new quote client
    ContactDetails details;
    ContactDetails loaded; ///< a detail that is still as it was loaded keeps its stored value
    Quote quote;
};

// Each of these is one command. It gives the records back as they were stored, with their keys and with a
// blank display name made up from the other names, and throws RecordGone when the client has been deleted.

QuoteRecords SaveRecords(QuoteRecords records);

/// Saves, and replaces all the client's services by the lines of the quote, or by none without a quote.
/// They have no job type yet, so nothing is scheduled.
QuoteRecords MakeClientActive(QuoteRecords records);

} // namespace duzo::quotes
