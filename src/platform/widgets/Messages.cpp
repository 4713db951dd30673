#include "platform/widgets/Messages.h"

#include "platform/widgets/BusyPointer.h"
#include "platform/widgets/Focus.h"
#include "platform/widgets/TitleWidth.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

namespace duzo {
namespace {

QMessageBox::Icon QtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton QtButton(Answer answer)
{
    constexpr std::array buttons{QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No,
                                 QMessageBox::Retry};
    return buttons.at(static_cast<std::size_t>(answer));
}

/// The last is also what Esc and the close box give.
std::vector<Answer> AnswersOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OkCancel:
        return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo:
        return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::RetryCancel:
        return {Answer::Retry, Answer::Cancel};
    case Buttons::Ok:
        break;
    }
    return {Answer::Ok};
}

/// A short text alone would make the box too narrow for its title.
void MakeRoomForTitle(QMessageBox& box)
{
    constexpr int kTitleBarExtras = 180;
    box.findChild<QDialogButtonBox*>()->setMinimumWidth(
        box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarExtras);
}

/// Qt makes a box no wider than its text, and takes no notice of a least width that is simply set.
void GiveRoom(QMessageBox& box)
{
    constexpr int kLeastLines = 22;
    if (auto* table = qobject_cast<QGridLayout*>(box.layout())) {
        const int width = std::max(TitleWidth(box), kLeastLines * box.fontMetrics().height());
        table->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), table->rowCount(),
                       0, 1, table->columnCount());
        table->setColumnStretch(table->columnCount() - 1, 1);
    }
}

Answer ShowMessageBox(const Message& message)
{
    const UsualPointer pointer;
    const std::vector<Answer> answers = AnswersOf(message.buttons);
    QMessageBox box(QtIcon(message.icon), message.title, message.text, {}, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    for (const Answer answer : answers)
        box.addButton(QtButton(answer));
    box.setDefaultButton(QtButton(message.defaultAnswer.value_or(answers.front())));
    box.setEscapeButton(QtButton(answers.back()));
    GiveRoom(box);
    MakeRoomForTitle(box);

    const int pressed = box.exec();
    const auto given = std::ranges::find(answers, pressed, QtButton);
    return given == answers.end() ? answers.back() : *given;
}

std::optional<QString> ShowInputBox(const TextQuestion& question)
{
    const UsualPointer pointer;
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(question.title);
    box.setLabelText(QString(question.prompt).replace(u'&', "&&")); // or it would mark an access key
    box.setTextValue(question.proposal);

    // On one line, a long prompt would make the box wider than the screen.
    constexpr int kCharactersAcross = 60;
    auto* prompt = box.findChild<QLabel*>();
    prompt->setTextFormat(Qt::PlainText);
    prompt->setWordWrap(true);
    prompt->setMinimumWidth(kCharactersAcross * prompt->fontMetrics().averageCharWidth());
    return box.exec() == QDialog::Accepted ? std::optional(box.textValue()) : std::nullopt;
}

std::optional<QString> ShowFileChooser(const FileQuestion& question)
{
    const UsualPointer pointer;
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), question.title,
                                                      question.folder, question.filter);
    return path.isEmpty() ? std::nullopt : std::optional(path);
}

} // namespace

Seam<Answer(const Message&)> ShowMessage(ShowMessageBox);
Seam<std::optional<QString>(const TextQuestion&)> AskForText(ShowInputBox);
Seam<std::optional<QString>(const FileQuestion&)> AskForFile(ShowFileChooser);

void Refuse(const QString& text, QWidget* field)
{
    ShowMessage({text, Icon::Exclamation});
    if (field)
        SetFocus(field);
}

void Inform(const QString& text, const QString& title)
{
    ShowMessage({text, Icon::Information, Buttons::Ok, title});
}

void Alert(const QString& text, const QString& title)
{
    ShowMessage({text, Icon::Critical, Buttons::Ok, title});
}

bool Confirm(const QString& question, const QString& title)
{
    return ShowMessage({question, Icon::Question, Buttons::YesNo, title}) == Answer::Yes;
}

} // namespace duzo
