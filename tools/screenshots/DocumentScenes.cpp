#include "Screenshots.h"

#include "billing/modInvoiceLists.h"
#include "platform/paper/windows/DocumentPreview.h"
#include "platform/system/Settings.h"

namespace duzo::screenshots {
namespace {

/// An estate agent who pays for two sites, and wants every section that a document can have.
class DocumentScenes : public Scene {
protected:
    DocumentScenes()
    {
        ExecuteSQL("UPDATE infPersonalDetails SET ACN = '123 456 789', Provider = 'P-20417'");
        const ClientID flats = AddSite("Hillview Flats", agent, Address("12", "Union Road"));
        const ClientID shop = AddSite("Café Renée", agent, Address("301", "Canterbury Road"));
        ExecuteSQL(
            "UPDATE Clients SET WorkCoverLabel = 'Order', Work_Cover_Number = '5521' WHERE Client_ID = ?",
            shop);
        AddJob(flats, "2025-03-17", 88_dollars);
        AddPayment(agent, 88_dollars, {AddDoneJob(flats, "2025-02-03", 88_dollars)});
        earlier = Invoice({AddDoneJob(flats, "2025-02-17", 88_dollars)}, "Second copy.");
        latest = Invoice(
            {AddDoneJob(flats, "2025-03-03", 88_dollars), AddDoneJob(flats, "2025-03-10", 88_dollars),
             AddDoneJob(shop, "2025-03-05", 49.50_dollars)},
            "The side gate at Union Road was locked on the 10th, so the strip behind the garages will "
            "be done at our next visit, at no extra charge.");
    }

    static ColumnValues Address(const QString& number, const QString& street)
    {
        return {
            {"Street_Number", number}, {"Street", street}, {"Suburb", "SURREY HILLS"}, {"Post_Code", "3127"}};
    }

    InvoiceID Invoice(const std::vector<DiaryID>& jobs, const QString& notes) const
    {
        return AddInvoice(agent, jobs,
                          {{"Made_Out_To", "O'Brien Property (Vic)\n8 Station Street\nBOX HILL 3128"},
                           {"Invoice_Notes", notes}});
    }

    static void ShootPreview(const QString& name, const std::function<void()>& command, int pages = 2)
    {
        const Window viewer = Do(command);
        ShootPages(viewer.Control<DocumentPreview>("pvwDocument").Shown(), "document-" + name, pages);
        viewer.Click("cmdClose");
    }

    void ShootBoth(const QString& name, const std::function<void(Rendering)>& command)
    {
        constexpr int kPages = 3;
        ShootPreview(
            name, [&] { command(Rendering::ReportWindow); }, kPages);
        Do([&] { command(Rendering::Pdf); });
        EXPECT_EQ(ReadMessage(), "PDF file generated.");
        ShootPdf(startedPrograms.back().last(), "document-" + name + "-pdf", kPages);
    }

    void ShootInvoice(const QString& name, InvoiceID invoice, Prices prices)
    {
        billing::SetInvoicesToPrint({invoice});
        ShootBoth(name,
                  [=](Rendering how) { Navigate().PrintInvoices("Agent", prices, how, Delivery::Show); });
    }

    void ShootAll(const QString& suffix, Prices prices)
    {
        ShootInvoice("invoice" + suffix, latest, prices);
        billing::SetInvoicesToPrint({earlier, latest});
        ShootBoth("statement" + suffix, [=](Rendering how) {
            Navigate().PrintStatements({Day("2025-02-01"), Today()}, prices, how);
        });
        ShootBoth("reminder" + suffix, [=](Rendering how) { Navigate().PrintReminders(prices, how); });

        const auto quote = Insert<QuoteID>("Quotes", {{"Client_ID", agent}, {"Quote_Date", Today()}});
        InsertRow("Quote_Services",
                  {{"Quote_ID", quote},
                   {"Service_ID", AddService("Hedge trimming")},
                   {"Price", 240_dollars},
                   {"Notes", "Cut the front hedge back to 1.8 metres, square the sides, and "
                             "take all the clippings away."}});
        InsertRow("Quote_Services", {{"Quote_ID", quote},
                                     {"Service_ID", AddService("Mulching")},
                                     {"Price", 165_dollars},
                                     {"Notes", "Three beds, pine bark."}});
        ShootPreview("quote" + suffix, [&] { Navigate().PrintQuote("Agent", quote, agent, prices); });
    }

    const ClientID agent = AddClient("O'Brien Property (Vic)", Address("8", "Station Street"));
    InvoiceID earlier;
    InvoiceID latest;
};

TEST_F(DocumentScenes, WithALogoAndEverySection)
{
    ExecuteSQL("UPDATE Clients SET InvoiceWithNextJob = 1, InvoiceWithUnpaidPastDuzo = 1, "
               "StatementWithPayments = 1");
    ShootAll("", Prices::IncludeTax);
}

TEST_F(DocumentScenes, WithoutALogoOrTax)
{
    gDivisionName.clear();
    ShootAll("-plain", Prices::ExcludeTax);
}

TEST_F(DocumentScenes, WithLargeNotes)
{
    ExecuteSQL("UPDATE infOptions SET Invoice_Notes = 'Thank you for your business. Payment is due within "
               "14 days.'");
    SaveSetting("Reports", "Notes Color", "Blue");
    billing::SetInvoicesToPrint({earlier, latest});
    const auto shootWith = [&](const QString& name, const QString& face, const QString& size, bool bold) {
        SaveSetting("Reports", "Notes Font", face);
        SaveSetting("Reports", "Notes Size", size);
        SaveSetting("Reports", "Notes Bold", bold ? "1" : "0");
        SaveSetting("Reports", "Notes Italic", bold ? "0" : "1");
        ShootPreview(
            "statement-" + name,
            [] {
                Navigate().PrintStatements({Day("2025-02-01"), Today()}, Prices::IncludeTax,
                                           Rendering::ReportWindow);
            },
            1);
        ShootPreview(
            "reminder-" + name,
            [] { Navigate().PrintReminders(Prices::IncludeTax, Rendering::ReportWindow); }, 1);
    };
    shootWith("serif-notes", "DejaVu Serif", "14", false);
    shootWith("bold-notes", "Arial", "20", true);
}

TEST_F(DocumentScenes, ALongInvoice)
{
    std::vector<DiaryID> jobs;
    for (int days = 80; days > 0; --days)
        jobs.push_back(AddDoneJob(agent, Today().addDays(-days).toString(Qt::ISODate), 165_dollars));
    ShootInvoice("invoice-long", Invoice(jobs, {}), Prices::IncludeTax);
}

} // namespace
} // namespace duzo::screenshots
