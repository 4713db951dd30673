// make-sample-book FILE [small | large [YEARS]]: writes a new database that holds a sample book.
// The business's logo goes into "Files" beside it, so DUZO_HOME can name that folder.

#include "core/Connection.h"
#include "core/Globals.h"
#include "samplebook/Logo.h"
#include "samplebook/SampleBook.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <iostream>

using namespace duzo;

namespace {

std::optional<samplebook::BookSize> SizeAskedFor(const QStringList& words)
{
    if (words.isEmpty() || words == QStringList{"small"})
        return samplebook::kSmallBook;
    const int years = words.size() == 2 ? words[1].toInt() : samplebook::LargeBook().years;
    if (words[0] != "large" || words.size() > 2 || years < 1)
        return std::nullopt;
    return samplebook::LargeBook(years);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const auto size = SizeAskedFor(arguments.mid(2));
    if (arguments.size() < 2 || !size) {
        std::cerr << "Usage: make-sample-book FILE [small | large [YEARS]]\n";
        return 2;
    }
    try {
        CreateDatabase(arguments[1]);
        // Not OpenDatabase, which would make this the file that the program opens next.
        gConnection = std::make_unique<Database>(arguments[1], Database::Mode::ReadWrite);
        samplebook::FillSampleBook(*size);
        samplebook::InstallLogo(QFileInfo(arguments[1]).absolutePath());
        CloseDatabase();
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
    return 0;
}
