#include "support/sandbox/Sandbox.h"

#include "platform/system/Clock.h"
#include "platform/system/Folders.h"
#include "platform/system/Programs.h"
#include "platform/values/Formats.h"
#include "support/sandbox/OwnSettings.h"
#include "support/sandbox/SystemFaces.h"

#include <QDir>

namespace duzo {
namespace {

std::vector<const Sandbox*> gLiving;

/// Whether this sandbox is the first of a test that a child process runs again, which makes its world where
/// the parent says.
bool MakesHomeForParent()
{
    static bool made = false;
    if (made || !testing::UnitTest::GetInstance()->current_test_info() ||
        !qEnvironmentVariableIsSet(Sandbox::kHomeToMake))
        return false;
    made = true;
    return true;
}

} // namespace

QDate Day(const QString& text)
{
    return Moment(text).day;
}

DateTime Moment(const QString& text)
{
    const DateTime moment = DateTime::FromStoredText(text);
    EXPECT_FALSE(moment.IsNull()) << "Not a date: " << text;
    return moment;
}

void PrepareHeadlessProcess()
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREEN_FILE);
    // No locale, which the formats take for Australian English, in every part of the process: the controls'
    // libraries keep formats of their own. Qt on Windows takes the locale's name from LANG.
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C");
    OfferSystemFaces();
    // Regular expressions keep a compiled matcher's stack for each thread, which MinGW's runtime frees with a
    // stale pointer when the thread ends: the stand-in servers' threads would fault as they end.
    qputenv("QT_ENABLE_REGEXP_JIT", "0");
    // The offscreen platform remarks on everything that only a window manager can do.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
}

Sandbox::Sandbox()
{
    if (MakesHomeForParent()) {
        mHome = qEnvironmentVariable(kHomeToMake);
        mSettingsHome = qEnvironmentVariable(kSettingsOfHome);
        QDir().mkpath(mHome);
    } else {
        mTemporaryHome.emplace();
        mHome = mTemporaryHome->path();
        mSettingsHome = mHome;
    }
    gLiving.push_back(this);
    const std::pair<const char*, QString> environment[] = {
        {"HOME", Path()},
        {"DUZO_HOME", Path("program")},
        {"DUZO_OLDER_PROGRAM_HOME", Path("KestrosFSE")},
        {"XDG_CONFIG_HOME", Path("config")},
        {"XDG_DATA_HOME", Path("data")},
        {"DUZO_SETTINGS_KEY", OwnSettingsName(mSettingsHome)},
        {"DUZO_STANDIN_MAIL_RECORD", QDir::toNativeSeparators(MailClientRecord())},
    };
    for (const auto& [name, value] : environment) {
        mFormerEnvironment[name] = qgetenv(name);
        qputenv(name, QFile::encodeName(value));
    }
    SetUserLocale(QLocale(QLocale::English, QLocale::Australia));
    SetClock(Moment("2025-03-12 10:30:00"));
    // Windows keeps the user's home apart from HOME, and no test may start in the user's own.
    mHomeFolder = HomeFolder.Replace([this] { return Path(); });
    mStartProgram = StartProgram.Replace([this](const QString& program, const QStringList& arguments) {
        startedPrograms.push_back(QStringList{program} + arguments);
        return true;
    });
    // Each system opens a document in its own way; none of them may reach the user's own programs.
    mOpenDocument = OpenDocument.Replace([this](const QString& path) {
        startedPrograms.push_back({"open", QFileInfo(path).absoluteFilePath()});
        return true;
    });
}

Sandbox::~Sandbox()
{
    ForgetOwnSettings(mSettingsHome);
    for (const auto& [name, value] : mFormerEnvironment)
        qputenv(name.constData(), value);
    std::erase(gLiving, this);
}

QString CurrentSandboxHome()
{
    return gLiving.empty() ? QString() : gLiving.back()->Path();
}

} // namespace duzo
