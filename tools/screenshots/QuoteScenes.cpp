#include "Screenshots.h"
#include "quotes/windows/dlgQuotePostponed.h"

namespace duzo::screenshots {
namespace {

using QuoteScenes = Scene;

TEST_F(QuoteScenes, AWrittenQuote)
{
    const Window window = Menu("Clients", "Quotes");
    Shoot(window, "quotes-empty");

    window.Pick("cmbClients",
                Stored("SELECT Display_Name FROM Quotes JOIN Clients USING (Client_ID)").Text());
    window.Grid("fgExistingQuotes").Select(0);
    window.Click("cmdAddAService");
    window.Pick("cmbService", 0);
    window.Enter("txtPrice", "120");
    Shoot(window.Type("txtServiceNotes", "Both sides of the drive"), "quotes-written");
}

TEST_F(QuoteScenes, AnAppointment)
{
    const auto appointment = Stored("SELECT MIN(Diary_ID) FROM Diary WHERE Status = 'Q'").As<DiaryID>();
    const Window window = Do([=] { Navigate().OpenQuoteAppointment(appointment); });
    Shoot(window.Click("cmdExtraWork").Click("cmdExtraWork"), "quotes-appointment");
    Shoot(Do([] { quotes::dlgQuotePostponed::GetDate({}); }), "quotes-postponed");
}

} // namespace
} // namespace duzo::screenshots
