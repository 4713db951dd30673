#pragma once

#include "platform/system/Seam.h"
#include "support/sandbox/Printers.h"

#include <QTemporaryDir>

#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace duzo {

/// Day("2025-03-04"), Moment("2025-03-04 13:05:00").
QDate Day(const QString& text);
DateTime Moment(const QString& text);

/// To be called before the QApplication is made: the screen is 1280 x 800, and no display is used.
void PrepareHeadlessProcess();

/// A world of its own, for as long as it lives: an empty home with the program folder and the settings,
/// Australian formats, the clock stopped on Wednesday 12 March 2025 at 10:30, and no other program started
/// and no document opened.
///
/// A test program that is run again, to repeat a test's work in a child process, makes that test's world in
/// the home that kHomeToMake names, which its parent has cleared for it, and keeps its settings as a sandbox
/// in the home that kSettingsOfHome names would: see KillAtRandomMoment.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    static constexpr auto kHomeToMake = "DUZO_SANDBOX_HOME";
    static constexpr auto kSettingsOfHome = "DUZO_SANDBOX_SETTINGS_OF";

    /// A path in the home.
    QString Path(const QString& name = {}) const { return name.isEmpty() ? mHome : mHome + u'/' + name; }

    /// What would have been started: each program, followed by its arguments; a document opened with the
    /// program that the system associates with it as "open" and its whole path.
    std::vector<QStringList> startedPrograms;
    /// How many messages the user's mail client was given: on Linux each start of xdg-email, on Windows each
    /// one that the stand-in mail client wrote down in MailClientRecord().
    std::size_t MessagesForMailClient() const;
    /// Where the tests' stand-in mail client on Windows writes down what it is given, a line of JSON each.
    QString MailClientRecord() const { return Path("mail-client.json"); }

private:
    std::optional<QTemporaryDir> mTemporaryHome;
    QString mHome;
    /// The home after which the settings are named.
    QString mSettingsHome;
    std::map<QByteArray, QByteArray> mFormerEnvironment;
    Replacement mHomeFolder;
    Replacement mStartProgram;
    Replacement mOpenDocument;
};

/// The home of the sandbox made last of those that live.
QString CurrentSandboxHome();

/// The fixture of tests that need a home but no database.
class SandboxTest : public testing::Test, public Sandbox {};

} // namespace duzo
