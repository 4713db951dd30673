#include "quotes/modQuotes.h"

#include "core/Connection.h"

namespace duzo::quotes {
namespace {

std::vector<QuoteLine> LinesOf(QuoteID quote)
{
    return ExecuteSQL("SELECT Quote_Services.*, Service FROM Quote_Services "
                      "LEFT JOIN Services USING (Service_ID) WHERE Quote_ID = ? ORDER BY Quote_Service_ID",
                      quote)
        .Map([](const Record& row) {
            return QuoteLine{.id = row["Quote_Service_ID"].As<QuoteServiceID>(),
                             .service = row["Service_ID"].As<ServiceID>(),
                             .serviceName = row["Service"].Text(),
                             .price = row["Price"].Amount(),
                             .notes = row["Notes"].Text()};
        });
}

bool IsBlank(const Quote& quote)
{
    return quote.lines.size() == 1 && !quote.lines.front().id && !quote.lines.front().service;
}

QString DescriptionOf(const Quote& quote)
{
    QString description;
    for (const QuoteLine& line : quote.lines)
        description += line.serviceName + "; ";
    return description;
}

void SaveLine(QuoteID quote, QuoteLine& line)
{
    if (!line.id)
        line.id = ExecuteSQL("INSERT INTO Quote_Services (Quote_ID) VALUES (?)", quote)
                      .InsertedKey<QuoteServiceID>();
    RequireChange(ExecuteSQL(
        "UPDATE Quote_Services SET Service_ID = ?, Price = ?, Notes = ? WHERE Quote_Service_ID = ?",
        line.service, line.price, line.notes, line.id));
}

} // namespace

std::vector<QuoteSummary> QuotesOf(ClientID client)
{
    return ExecuteSQL("SELECT * FROM Quotes WHERE Client_ID = ? ORDER BY Quote_Date, Quote_ID",
                      NullIfNone(client))
        .Map([](const Record& row) {
            return QuoteSummary{.id = row["Quote_ID"].As<QuoteID>(),
                                .written = row["Quote_Date"].Moment(),
                                .description = row["Description"].Text()};
        });
}

std::optional<Quote> FindQuote(QuoteID quote)
{
    const auto row = ExecuteSQL("SELECT Quote_Date FROM Quotes WHERE Quote_ID = ?", quote).First();
    if (!row)
        return std::nullopt;
    return Quote{quote, (*row)["Quote_Date"].Date(), LinesOf(quote)};
}

Quote SaveQuote(ClientID client, Quote quote)
{
    if (IsBlank(quote))
        return quote;
    Transaction transaction;
    if (!quote.id)
        quote.id = ExecuteSQL("INSERT INTO Quotes (Client_ID) VALUES (?)", client).InsertedKey<QuoteID>();
    RequireChange(ExecuteSQL("UPDATE Quotes SET Description = ?, Quote_Date = ? WHERE Quote_ID = ?",
                             DescriptionOf(quote), quote.day, quote.id));
    for (QuoteLine& line : quote.lines)
        SaveLine(quote.id, line);
    transaction.Commit();
    return quote;
}

void DeleteQuote(QuoteID quote)
{
    Transaction transaction;
    ExecuteSQL("DELETE FROM Quote_Services WHERE Quote_ID = ?", quote);
    ExecuteSQL("DELETE FROM Quotes WHERE Quote_ID = ?", quote);
    transaction.Commit();
}

void DeleteQuoteLine(QuoteServiceID line)
{
    ExecuteSQL("DELETE FROM Quote_Services WHERE Quote_Service_ID = ?", line);
}

} // namespace duzo::quotes
