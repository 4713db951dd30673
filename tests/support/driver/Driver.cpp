#include "support/driver/Driver.h"

#include "platform/widgets/AskForFolder.h"

#include "platform/values/Failure.h"

namespace duzo {
namespace {

Driver* currentDriver = nullptr;

template <class T>
T TakeFirst(std::deque<T>& queue)
{
    if (queue.empty())
        return {};
    T first = queue.front();
    queue.pop_front();
    return first;
}

// Showing a window posts events, whose handlers post more.
void Settle()
{
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

Driver::Driver() : mFiber([this] { ServeUntil([this] { return mStopping; }); })
{
    currentDriver = this;
    ApplyLook();
    mFormerReporter = SetFailureReporter(
        [](const QString& window, const QString& procedure, const std::exception& failure) {
            Current().NoteError(window, procedure, ErrorText(failure));
        });
    mReplacements = {
        ShowMessage.Replace([this](const Message& message) { return Show(message); }),
        AskForText.Replace([this](const TextQuestion& question) { return NextText(question.prompt); }),
        AskForFile.Replace([this](const FileQuestion& question) { return NextText(question.title); }),
        AskForFolder.Replace([this](const QString& title) { return NextText(title); }),
        WaitUntilClosed.Replace([this](const Form& form) {
            onWaiting();
            ++mModalWindows;
            ServeUntil([&form] { return !form.IsOpen(); });
            --mModalWindows;
        }),
    };
    mFiber.Resume();
}

Driver::~Driver()
{
    Unwind();
    Perform([this] { mStopping = true; });
    Form::UnloadAll();
    Settle();
    for (const QString& message : messages)
        ADD_FAILURE() << "Unexpected message: " << message;
    for (const QString& error : errors)
        ADD_FAILURE() << "Unexpected error report: " << error;
    EXPECT_TRUE(answers.empty() && texts.empty()) << "An expected question was never asked";
    SetFailureReporter(mFormerReporter);
    currentDriver = nullptr;
}

Driver& Driver::Current()
{
    if (!currentDriver)
        throw std::logic_error("There is no Driver");
    return *currentDriver;
}

void Driver::Perform(std::function<void()> action)
{
    mAction = std::move(action);
    mFiber.Resume();
}

void Driver::ServeUntil(const std::function<bool()>& finished)
{
    while (!finished()) {
        Settle();
        mFiber.Pause();
        const std::function<void()> action = std::exchange(mAction, {});
        Guarded(nullptr, "Do", action);
    }
}

void Driver::Unwind()
{
    mUnwinding = true;
    while (mModalWindows > 0)
        Perform([] { Form::Front()->Close(); });
    mUnwinding = false;
}

void Driver::NoteError(const QString& window, const QString& procedure, const QString& errorText)
{
    errors.push_back(window + "." + procedure + ": " + errorText);
}

Answer Driver::Show(const Message& message)
{
    onWaiting();
    if (message.buttons == Buttons::Ok) {
        if (!mUnwinding)
            messages.push_back(message.text);
        return Answer::Ok;
    }
    lastQuestion = message.text;
    if (!answers.empty())
        return TakeFirst(answers);
    EXPECT_TRUE(mUnwinding) << "Unexpected question: " << message.text;
    return message.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

std::optional<QString> Driver::NextText(const QString& prompt)
{
    onWaiting();
    lastQuestion = prompt;
    EXPECT_TRUE(mUnwinding || !texts.empty()) << "Unexpected question: " << prompt;
    return TakeFirst(texts);
}

Window Do(std::function<void()> action)
{
    Driver::Current().Perform(std::move(action));
    return Window(Form::Front());
}

Window Front(const QString& name)
{
    const Window front(Form::Front());
    if (!name.isEmpty() && front.Name() != name)
        Fail("In front is \"" + front.Name() + "\", not " + name);
    return front;
}

bool IsOpen(const QString& name)
{
    return std::ranges::find(Form::Open(), name, &Form::objectName) != Form::Open().end();
}

void AnswerNext(Answer answer)
{
    Driver::Current().answers.push_back(answer);
}

void AnswerNextText(std::optional<QString> text)
{
    Driver::Current().texts.push_back(std::move(text));
}

QString LastQuestion()
{
    return Driver::Current().lastQuestion;
}

QString ReadMessage()
{
    return TakeFirst(Driver::Current().messages);
}

QString ReadError()
{
    return TakeFirst(Driver::Current().errors);
}

} // namespace duzo
