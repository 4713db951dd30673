#pragma once

#include "platform/widgets/Messages.h"
#include "support/driver/Fiber.h"
#include "support/driver/Window.h"
#include "support/sandbox/Sandbox.h"

#include <deque>

// Driving windows as a person would. Each action returns when the program waits for the user again: when
// its handler has finished, or has opened a modal window. Message boxes do not wait: a question takes the
// answer given beforehand, and any other message must be read afterwards, or the test fails.

namespace duzo {

inline constexpr Answer Yes = Answer::Yes;
inline constexpr Answer No = Answer::No;

/// Runs anything in the program, as a handler would, and gives the window in front afterwards.
/// What it refers to must live until its modal windows have closed.
Window Do(std::function<void()> action);

/// The window in front; with a name, it must be that one.
Window Front(const QString& name = {});
bool IsOpen(const QString& name);

/// The answer to the next question that has none yet.
void AnswerNext(Answer answer);
/// What is typed at the next request for a text or a file; nothing is Cancel.
void AnswerNextText(std::optional<QString> text);
/// The text of the question that was asked last.
QString LastQuestion();
/// The text of the oldest message not yet read; empty when there is none.
QString ReadMessage();
/// The oldest error report not yet read, as "frmX.cmdSave_Click: Error: ..."; empty when there is none.
QString ReadError();

/// While one lives, the functions above work.
class Driver {
public:
    Driver();
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    static Driver& Current();

    void Perform(std::function<void()> action);
    /// Closes the modal windows, so that every handler that waits for one finishes.
    void Unwind();
    void NoteError(const QString& window, const QString& procedure, const QString& errorText);

    std::deque<Answer> answers;
    std::deque<std::optional<QString>> texts;
    std::deque<QString> messages;
    std::deque<QString> errors;
    QString lastQuestion;
    /// Called whenever the program stops to wait for the user.
    std::function<void()> onWaiting = [] {};

private:
    void ServeUntil(const std::function<bool()>& finished);
    Answer Show(const Message& message);
    std::optional<QString> NextText(const QString& prompt);

    Fiber mFiber;
    std::function<void()> mAction;
    std::vector<Replacement> mReplacements;
    FailureReporter mFormerReporter;
    int mModalWindows = 0;
    bool mUnwinding = false;
    bool mStopping = false;
};

/// The fixture of tests of windows that need no business.
class WindowTest : public SandboxTest {
protected:
    Driver driver;
};

} // namespace duzo
