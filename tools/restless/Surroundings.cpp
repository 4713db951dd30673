#include "Surroundings.h"

#include "Confinement.h"
#include "Journal.h"
#include "core/Balances.h"
#include "core/Globals.h"
#include "platform/paper/windows/Printing.h"
#include "platform/sql/Database.h"
#include "platform/system/Files.h"
#include "platform/widgets/AskForFolder.h"
#include "webservice/ServerSettings.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QRegularExpression>

namespace duzo::restless {
namespace {

/// A real message box keeps the windows behind it painting, and their timers running.
void WaitForTheUser()
{
    RequireNoOpenTransaction();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void RequireWritingInside(FileStep step, const QString& path)
{
    if (step != FileStep::Read && !LiesIn(path, QDir::tempPath()))
        ReportFault("about to write outside the sandbox: " + path);
}

void Heed(const QString& message)
{
    if (message.startsWith("Kestro's Duzo could not start") || message.startsWith("Error"))
        ReportFault("failure told in a message: " + message);
    // Sorting out and deleting a year's records leave the balances to the user, and end with this advice.
    if (message.contains("You might need to"))
        RecomputeBilledClients();
}

/// The first lets the command go on.
std::vector<Answer> AnswersOn(Buttons buttons)
{
    using enum Answer;
    static const std::map<Buttons, std::vector<Answer>> answers{
        {Buttons::Ok, {Ok}},
        {Buttons::OkCancel, {Ok, Cancel}},
        {Buttons::YesNo, {Yes, No}},
        {Buttons::YesNoCancel, {Yes, No, Cancel}},
        {Buttons::RetryCancel, {Retry, Cancel}},
    };
    return answers.at(buttons);
}

} // namespace

void RequireNoOpenTransaction()
{
    if (gConnection && gConnection->InTransaction())
        ReportFault("a transaction is open while the program waits for the user");
}

Surroundings::Surroundings(Dice& dice, const QString& home, bool withServer) : mDice(dice)
{
    mReplacements = {
        ShowMessage.Replace([this](const Message& message) { return AnswerTo(message); }),
        AskForText.Replace([this](const TextQuestion& question) {
            return Reply(question.prompt, mDice.Percent(50) ? AnyText(mDice) : WholeNumberText(mDice));
        }),
        AskForFolder.Replace([this, home](const QString& title) { return Reply(title, home); }),
        PrintDocument.Replace(
            [](const Document&, const QString& name, PrinterChoice) { Note("prints " + Quoted(name)); }),
        BeforeFileStep.Replace(RequireWritingInside),
    };
    if (withServer)
        StartServers();
    qApp->installEventFilter(this);
}

void Surroundings::StartServers()
{
    mMailServer.emplace();
    mServer.emplace();
    mServer->WriteSettingsFile(webservice::ServerSettingsFile());
    mServer->Answer("KestrosDuzo/Get_Mail_Server",
                    standin::Reply::Fields({{"SMTP_Server", mMailServer->Address()}}));
}

bool Surroundings::eventFilter(QObject* watched, QEvent* event)
{
    static const QRegularExpression windowName("^(frm|dlg)");
    if (event->type() == QEvent::Show && watched->isWidgetType() &&
        watched->objectName().contains(windowName))
        NoteWindow(watched->objectName());
    return false;
}

Answer Surroundings::AnswerTo(const Message& message)
{
    const std::vector<Answer> answers = AnswersOn(message.buttons);
    const Answer answer = mDice.Percent(40) ? answers.front() : mDice.OneOf(answers);
    constexpr std::array kCaptions{"OK", "Cancel", "Yes", "No", "Retry"};
    Note("says " + Quoted(message.text) + ": " + kCaptions.at(static_cast<std::size_t>(answer)));
    WaitForTheUser();
    Heed(message.text);
    return answer;
}

std::optional<QString> Surroundings::Reply(const QString& question, const QString& answer)
{
    const bool cancels = mDice.Percent(20);
    Note("asks " + Quoted(question) + ": " + (cancels ? "Cancel" : Quoted(answer)));
    WaitForTheUser();
    return cancels ? std::nullopt : std::optional(answer);
}

} // namespace duzo::restless
