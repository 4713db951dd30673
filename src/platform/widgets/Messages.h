#pragma once

#include "platform/system/Seam.h"

#include <QString>

#include <optional>

class QWidget;

namespace duzo {

/// The title of most message boxes, and the program's own, which the others carry.
inline constexpr auto kSystemTitle = "Kestro's Duzo System";
inline constexpr auto kProgramTitle = "Kestro's Duzo";

enum class Icon { None, Information, Question, Exclamation, Critical };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

struct Message {
    QString text;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    QString title = kSystemTitle;
    std::optional<Answer> defaultAnswer; ///< the first button when not given
};

/// Every message box goes through here. Its text is always plain text.
extern Seam<Answer(const Message&)> ShowMessage;

/// Why a command will not be done; with a field, the focus goes there. `return Refuse("...");`
void Refuse(const QString& text, QWidget* field = nullptr);
void Inform(const QString& text, const QString& title = kSystemTitle);
/// Something went wrong that is no fault of the program's: the stop icon.
void Alert(const QString& text, const QString& title = kSystemTitle);
/// A question with Yes and No.
bool Confirm(const QString& question, const QString& title = kSystemTitle);

struct TextQuestion {
    QString prompt;
    QString proposal;
    QString title = kSystemTitle;
};

/// Asks for one line of text; nothing when cancelled.
extern Seam<std::optional<QString>(const TextQuestion&)> AskForText;

struct FileQuestion {
    QString title;
    QString folder;
    QString filter; ///< "Databases (*.mdb *.MDB)"
};

/// Asks for a file that exists; nothing when cancelled.
extern Seam<std::optional<QString>(const FileQuestion&)> AskForFile;

} // namespace duzo
