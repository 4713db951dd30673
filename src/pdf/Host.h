#pragma once

#include <QString>

#include <functional>

namespace duzo::pdf {

/// Something that the writer has to tell the user. The work goes on afterwards.
struct Message {
    enum class Kind { Notice, Refusal };

    Kind kind;
    QString title;
    QString text;
};

/// What the writer needs of the program that uses it. Any member may be left empty.
struct Host {
    std::function<void(const Message&)> showMessage;
    std::function<void(const QString&)> log;
    /// The program that shows finished files; blank for the desktop's own choice.
    std::function<QString()> readerPath;
    /// Called once the file is complete, which it stays even if the reader then fails to start.
    std::function<void()> fileWritten;
};

} // namespace duzo::pdf
