#include "reports/documents/modQuoteContent.h"

#include "core/Connection.h"
#include "core/Tax.h"
#include "platform/values/Formats.h"
#include "reports/modGrouping.h"

namespace duzo::reports {

namespace {

QString NameAndAddress(ClientID client)
{
    const auto row = ExecuteSQL("SELECT Display_Name, Street_Number, Street, Suburb, Post_Code FROM Clients "
                                "WHERE Client_ID = ?",
                                client)
                         .First();
    if (!row)
        return {};
    return (*row)["Display_Name"].Text() + '\n' + StreetOf(*row) + " \n" + SuburbOf(*row);
}

Charge QuotedCharge(const Value& price, Prices prices)
{
    if (prices == Prices::IncludeTax)
        return {.amount = price.As<std::optional<Money>>()};
    const Money tax = GSTComponent(price.Amount());
    return {price.Amount() - tax, tax};
}

QString SummaryOf(const QuoteLine& line, Prices prices)
{
    return line.service + " for " + FormatCurrency(line.charge.amount) +
           (prices == Prices::ExcludeTax ? " plus GST" : "") + '\n';
}

QString AcceptanceOf(const Charge& total, Prices prices)
{
    // Without a remark to say that tax comes on top, the amount has to include it.
    const QString amount = gTaxName.isEmpty()
                               ? FormatCurrency(*total.amount + *total.tax)
                               : FormatCurrency(total.amount) + " (" + gTaxName +
                                     (prices == Prices::IncludeTax ? " included)" : " not included)");
    return "I/We accept the quotation of " + amount +
           " for the above job(s), and request the work to be done on date(s) to be agreed.";
}

} // namespace

QuoteContent LoadQuoteContent(QuoteID quote, ClientID client, Prices prices)
{
    const RecordSet rows = ExecuteSQL(R"(
        SELECT Quotes.Quote_Date, Services.Service, Quote_Services.Notes, Quote_Services.Price
        FROM Quotes LEFT JOIN Quote_Services ON Quotes.Quote_ID = Quote_Services.Quote_ID
        LEFT JOIN Services ON Quote_Services.Service_ID = Services.Service_ID
        WHERE Quotes.Quote_ID = ? ORDER BY Services.Service, Quote_Service_ID)",
                                      quote);
    if (rows.empty())
        throw Refusal("This quote no longer exists.");

    QuoteContent content{
        .prices = prices, .issued = rows[0]["Quote_Date"].Date(), .client = NameAndAddress(client)};
    content.letterhead = ReadLetterheadDetails(content.omissions);
    for (const Record& row : rows) {
        const QuoteLine line{row["Service"].Text(), row["Notes"].Text(), QuotedCharge(row["Price"], prices)};
        content.lines.push_back(line);
        content.total += line.charge;
        content.summary += SummaryOf(line, prices);
    }
    content.acceptance = AcceptanceOf(content.total, prices);
    return content;
}

} // namespace duzo::reports
