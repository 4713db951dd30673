#pragma once

namespace duzo::samplebook {

struct BookSize {
    int clients;
    int years; ///< of history, up to today
};

/// Enough of everything to look at, and quick to make.
inline constexpr BookSize kSmallBook{.clients = 100, .years = 2};

/// With ten years: about 260,000 jobs, 60,000 invoices and 100,000 payments.
constexpr BookSize LargeBook(int years = 10)
{
    return {.clients = 1000, .years = years};
}

/// Fills the open database, which must be new, with a lawn-mowing business as it stands today.
///
/// The same size on the same day gives the same book, and the clients do not depend on the years. Client 1 is
/// an active, monthly client with two services; clients 2 and 3 are invoiced with each job, and not at all;
/// client 10 is a billing address with the sites 11 to 13. Every client status occurs among the first 60.
/// The diary is scheduled up to the horizon, last month's invoices are made and this month's are not, the
/// latest payments are still to be banked, and the latest cheques to be reconciled.
void FillSampleBook(BookSize size);

} // namespace duzo::samplebook
