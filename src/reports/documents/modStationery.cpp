#include "reports/documents/modStationery.h"

#include "billing/modInvoiceOptions.h"
#include "core/Connection.h"
#include "core/ProgramFiles.h"
#include "platform/system/Clock.h"
#include "platform/system/Settings.h"
#include "platform/values/Formats.h"
#include "platform/values/Text.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>

namespace duzo::reports {

namespace {

constexpr double kUsualNotesPoints = 10;
constexpr double kBodyPoints = 9;
/// A larger size than this, or one below a point, is a slip of the finger.
constexpr double kMostNotesPoints = 200;

/// A picture may have transparent parts whatever its file is called, and its JPEG copies would make them
/// black.
QImage OnWhite(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return picture;
    QImage flat = picture.convertToFormat(QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, picture);
    return flat;
}

QImage ReadLogo(const QString& path, Omissions& omissions)
{
    if (gDivisionName.isEmpty())
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage logo = reader.read();
    if (logo.isNull())
        omissions << QString("The logo is left out, because the picture %1 is missing or cannot be read.")
                         .arg(QDir::toNativeSeparators(path));
    return OnWhite(logo);
}

QString NotesSetting(const QString& key, const QString& otherwise)
{
    return GetSetting("Reports", key, otherwise);
}

std::optional<double> NumberIn(const QString& text)
{
    bool isNumber = false;
    double number = QLocale::c().toDouble(QString(text).replace(UserLocale().decimalPoint(), "."), &isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<double> NotesNumber(const QString& key, double otherwise, Omissions& omissions)
{
    const QString text = NotesSetting(key, QString::number(otherwise));
    const auto number = NumberIn(text);
    if (!number)
        omissions << QString(R"(The setting "%1" is not used, because "%2" is not a number.)").arg(key, text);
    return number;
}

/// A PDF file takes the number with which the setting begins, in whole points.
double PdfNotesPoints()
{
    static const QRegularExpression start(R"(^\s*[0-9]*\.?[0-9]+)");
    return std::nearbyint(NumberIn(start.match(NotesSetting("Notes Size", {})).captured()).value_or(0));
}

double NotesPoints(Rendering rendering, Omissions& omissions)
{
    const double points = rendering == Rendering::Pdf
                              ? PdfNotesPoints()
                              : NotesNumber("Notes Size", kUsualNotesPoints, omissions).value_or(kBodyPoints);
    return points >= 1 && points <= kMostNotesPoints ? points : kUsualNotesPoints;
}

QColor ColourNamed(const QString& name)
{
    static const QHash<QString, Qt::GlobalColor> colours{{"White", Qt::white},   {"Red", Qt::red},
                                                         {"Yellow", Qt::yellow}, {"Green", Qt::green},
                                                         {"Cyan", Qt::cyan},     {"Blue", Qt::blue}};
    return colours.value(name, Qt::black);
}

} // namespace

Letterhead ReadLetterheadDetails(Omissions& omissions)
{
    const auto row = ExecuteSQL("SELECT * FROM infPersonalDetails "
                                "LEFT JOIN Countries ON infPersonalDetails.Country_ID = Countries.Country_ID")
                         .First();
    const auto text = [&](std::string_view column) { return row ? (*row)[column].Text() : QString(); };
    const QString logoPath = LogoPath();
    return {.company = text("Company_Name"),
            .contact = text("First_Name") + ' ' + text("Surname"),
            .street = text("Street_Number") + ' ' + text("Street"),
            .suburb = text("Suburb") + ' ' + text("Post_Code"),
            .phones = text("Phone_1") + Labelled(" or ", text("Phone_2")),
            .email = text("Email"),
            .fax = text("Fax"),
            .provider = text("Provider"),
            .acn = text("ACN"),
            .registration = text("Registration_Name") + ' ' + text("ABN"),
            .accountName = Trim(text("Account_Name")),
            .bsb = Trim(text("BSB_Account_Number")),
            .logoPath = logoPath,
            .logo = ReadLogo(logoPath, omissions)};
}

QString Labelled(const QString& label, const QString& detail)
{
    return detail.isEmpty() ? QString() : label + detail;
}

Notes ReadNotes(Rendering rendering, Omissions& omissions)
{
    const billing::NotesFont chosen = billing::StoredNotesFont();
    Omissions ofTheFont;
    Notes notes{.text = billing::GeneralNote(),
                .font = {.name = chosen.name,
                         .points = NotesPoints(rendering, ofTheFont),
                         .bold = NotesNumber("Notes Bold", 0, ofTheFont).value_or(0) != 0,
                         .italic = NotesNumber("Notes Italic", 0, ofTheFont).value_or(0) != 0},
                .colour = ColourNamed(chosen.colour)};
    if (Trim(notes.text).isEmpty())
        notes.text.clear();
    else
        omissions << ofTheFont;
    return notes;
}

QString TimeInFileName()
{
    // Only the long form has the seconds, but it also names the time zone.
    static const QRegularExpression zone(R"([(\[]?\bt+\b[)\]]?)");
    const QString pattern = UserLocale().timeFormat(QLocale::LongFormat).remove(zone);
    return UserLocale().toString(Now().time, pattern).simplified().replace(u':', u'-');
}

QString NameAndTime(const QString& text)
{
    // Of the 255 bytes that a name may have, the rest is for the document's kind, the time and the ending.
    constexpr qsizetype kMostBytes = 180;
    QString name = CleanFileName(text).left(kMostBytes);
    while (!name.isEmpty() && (name.back().isHighSurrogate() || name.toUtf8().size() > kMostBytes))
        name.chop(1);
    return name + ' ' + TimeInFileName();
}

} // namespace duzo::reports
