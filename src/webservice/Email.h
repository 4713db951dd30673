#pragma once

// A message, and the forms in which it leaves the program. Addresses, subjects and file names come
// from data, so nothing in them may turn into a header or into a command's argument.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace duzo::webservice {

struct Email {
    QString address; ///< one address, or several with ";" or "," between them
    QString name = {};
    QString subject = {};
    QString message = {};
    QString attachment = {}; ///< a file's full path, or empty
};

/// True for one plain address, with nothing around it.
bool IsEmailAddress(const QString& text);

/// The addresses in `text`; none for a blank text. Throws Failure for one that is not plain.
QStringList ParseAddresses(const QString& text);

/// `text` with a blank in place of every line break and control character.
QString OneLine(const QString& text);

/// A file name that keeps letters, digits and harmless marks, and has "_" for everything else.
QString PlainFileName(const QString& fileName);

/// `text` with CR LF for every line break.
QString WithCrLf(QString text);

/// The message, without its attachment, as the text that a mail server takes.
QByteArray InternetMessage(const Email& email, const QString& sender, const QDateTime& sent);

} // namespace duzo::webservice
