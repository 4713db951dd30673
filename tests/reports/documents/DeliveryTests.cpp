#include "DocumentTest.h"

#include "platform/system/Paths.h"
#include "platform/system/Programs.h"
#include "standin/StandInServer.h"
#include "support/documents/Previews.h"
#include "webservice/modServer.h"

namespace duzo::reports {
namespace {

class DocumentDelivery : public DocumentTest {
protected:
    DocumentDelivery()
    {
        const ClientID client = AddClient("Ng", {{"Email", "ng@example.com"}, {"Street", "Elm St"}});
        SetInvoicesToPrint({AddInvoice(client, {AddDoneJob(client, "2025-03-04", 55_dollars)}),
                            AddInvoice(AddClient("Lee"), {})});
    }

    void Connect()
    {
        server.WriteSettingsFile(ProgramFolder() + "/kj.ini");
        ASSERT_TRUE(webservice::ConnectToServer());
    }

    standin::Request SendToFirst(const Window& addresses)
    {
        addresses.Grid("grdEmails").Select(0).Click("cmdOK");
        EXPECT_TRUE(ReadMessage().startsWith("Email has been sent."));
        return server.Requests("KestrosDuzo/Send_Email").value(0);
    }

    standin::StandInServer server;
};

TEST_F(DocumentDelivery, AMissingLogoIsReportedOnceARunAndALargeOneIsScaledDown)
{
    gDivisionName = "Mowing";
    for (const Command& command : {Invoices(), Statements(), Reminders()}) {
        EXPECT_EQ(Previewed(command).PageCount(), 2);
        EXPECT_EQ(warning.count(ShownPath("/Files/Mowing.jpg")), 1);
        Written(command);
        EXPECT_EQ(warning.count(ShownPath("/Files/Mowing.jpg")), 1);
    }

    QImage logo(3000, 1500, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    EnsureFolder(ProgramFolder() + "/Files");
    ASSERT_TRUE(logo.save(ProgramFolder() + "/Files/MOWING.JPG"));

    const Document document = Previewed(Invoices());
    EXPECT_LT(document.Pages().at(1).pictures.at(0).area.right(),
              document.Pages()[1].texts.front().start.x());
    // The client who is sent the exported file has only the copy in it. The picture is named as it was found,
    // or as it was asked for where the system ignores case.
    const QByteArray exported = ReadFile(ReportDocFolder() + '/' + Files().first());
    EXPECT_EQ(QString(exported).count("MOWING.JPG", Qt::CaseInsensitive), 2);
    EXPECT_EQ(exported.count(R"(\picwgoal2200\pichgoal1100 ffd8)"), 2);
    // 5.5 cm by 2.75 cm, on both pages.
    EXPECT_EQ(ReadFile(Written(Invoices())).count("155.91 0 0 77.95 "), 2);
    EXPECT_EQ(warning, "");
}

TEST_F(DocumentDelivery, TheTransparentPartsOfALogoAreWhiteInTheFiles)
{
    gDivisionName = "Mowing";
    QImage logo(40, 40, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    EnsureFolder(ProgramFolder() + "/Files");
    ASSERT_TRUE(logo.save(LogoPath(), "PNG"));

    const QByteArray pdf = ReadFile(Written(Reminders()));
    EXPECT_EQ(QImage::fromData(pdf.mid(pdf.indexOf("\xFF\xD8\xFF"))).pixelColor(20, 20), QColor(Qt::white));
}

TEST_F(DocumentDelivery, TheInvoiceListPrintsItsTickedInvoicesInTheChosenRendering)
{
    const Window list = Menu("Financial", "Invoices, Statements, & Reminders");
    list.Tick("chkTickUntickAll").Tick("chkPriceExcludesGST");

    for (const auto& [button, heading] : {std::pair{"cmdPrintInvoices", "WORK DONE"},
                                          {"cmdPrintStatement", "STATEMENT FROM"},
                                          {"cmdPrintReminder", "REMINDER"}}) {
        gInvoicePrintingFormat = PrintingFormat::Word;
        const Window viewer = list.Click(button);
        EXPECT_TRUE(Reads(TextOf(DocumentIn(viewer)), {heading, "$50.00"}));
        viewer.Click("cmdClose");

        gInvoicePrintingFormat = PrintingFormat::Pdf;
        list.Click(button);
        EXPECT_EQ(ReadMessage(), "PDF file generated.");
        EXPECT_TRUE(
            Reads(TextOf(startedPrograms.at(startedPrograms.size() - 1).last()), {heading, "$50.00"}));
    }
}

TEST_F(DocumentDelivery, AFileNamedAfterAClientStaysInItsFolderAndWithinTheLengthLimit)
{
    Both(Invoices(Prices::IncludeTax, "../../x\n" + QString("é😀").repeated(200)));
    ASSERT_EQ(Files().size(), 2);
    EXPECT_TRUE(Files().first().startsWith("Invoice - x é😀"));

    // A name that one system takes and another refuses is made the same on both.
    RemoveFile(ReportDocFolder() + '/' + Files().first());
    Both(Invoices(Prices::IncludeTax, "Pat \"Ace\" Lawns"));
    EXPECT_TRUE(Files().first().startsWith("Invoice - Pat _Ace_ Lawns ")) << Files().first();
}

TEST_F(DocumentDelivery, APdfInvoiceIsEmailedUnannouncedUnderTheLastAddressOnIt)
{
    Connect();
    const standin::Request email = SendToFirst(
        Do([] { Navigate().PrintInvoices("Ng", Prices::IncludeTax, Rendering::Pdf, Delivery::Email); }));

    EXPECT_EQ(email.Field("Subject").simplified(), "Invoice - Elm St");
    EXPECT_EQ(email.File("FileContent"), ReadFile(ReportDocFolder() + '/' + Files().first()));
}

TEST_F(DocumentDelivery, AFailedPdfLeavesNoFileAndNothingToEmail)
{
    for (const FileStep failing : {FileStep::Create, FileStep::Write, FileStep::Rename}) {
        const QString earlier = Written(Reminders());
        const Replacement fullDisk = BeforeFileStep.Replace([&](FileStep step, const QString&) {
            if (step == failing)
                throw Failure("The disk is full.");
        });

        Do([] { Invoices()(Rendering::Pdf); });
        EXPECT_TRUE(ReadError().contains("The disk is full."));
        EXPECT_THAT(Files(), ElementsAre(GetFileNameFromPath(earlier)));
        Do([] { Navigate().EmailLastDocument(); });
        EXPECT_TRUE(ReadMessage().contains("nothing to e-mail"));
    }
}

TEST_F(DocumentDelivery, APdfCanBeEmailedAlthoughItsReaderDoesNotStart)
{
    Connect();
    gAdobePath = "reader";
    const Replacement noReader =
        StartProgram.Replace([](const QString&, const QStringList&) { return false; });
    Do([] { Reminders()(Rendering::Pdf); });
    EXPECT_EQ(ReadMessage(), "PDF file generated.");
    EXPECT_TRUE(ReadError().contains("could not be started"));

    EXPECT_EQ(SendToFirst(Do([] { Navigate().EmailLastDocument(); })).Field("Subject"), "Reminder");
}

} // namespace
} // namespace duzo::reports
