#pragma once

#include "core/PrintChoices.h"
#include "platform/paper/Typeface.h"

#include <QColor>
#include <QImage>

// What every client document takes from the business: its letterhead, its note, and a name for the file.

namespace duzo::reports {

/// What a document has to do without, in words for the user. The document is still made.
using Omissions = QStringList;

/// The business's details, without the labels, which each document words in its own way.
struct Letterhead {
    QString company;
    QString contact;
    QString street; ///< with its number
    QString suburb; ///< with its post code
    QString phones;
    QString email;
    QString fax;
    QString provider;
    QString acn;
    QString registration; ///< the business number after its country's label: "ABN 12 345 678 901"
    QString accountName;
    QString bsb;

    QString logoPath;
    QImage logo; ///< null when there is none

    /// On two lines, for a slip.
    QString PlainAddress() const { return street + " \n" + suburb; }
};

Letterhead ReadLetterheadDetails(Omissions& omissions);

/// The label and the detail; nothing when there is no detail.
QString Labelled(const QString& label, const QString& detail);

/// The general note, in the user's font for it.
struct Notes {
    QString text; ///< empty when it is blank
    DocumentFont font;
    QColor colour;
};

/// The two renderings read the font's size differently.
Notes ReadNotes(Rendering rendering, Omissions& omissions);

/// The time of day in the regional form, fit for a file name: "10-05-07 am".
QString TimeInFileName();
/// A client's text, cleaned and cut to a length that any file system takes, and then the time of day.
QString NameAndTime(const QString& text);

} // namespace duzo::reports
