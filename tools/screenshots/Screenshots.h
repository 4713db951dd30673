#pragma once

#include "support/harness/Harness.h"

// A subject adds a file to this folder. A scene is written as a test that drives the program and takes
// pictures; `scripts/screenshots diary` runs those with "diary" in their names, and prints where the pictures
// are.
//
//     using DiaryScenes = Scene;
//
//     TEST_F(DiaryScenes, TheDay)
//     {
//         const Window diary = Menu("Diary...");
//         Shoot(diary, "diary-day");
//         Shoot(diary.Grid("grdSchedule").DoubleClick(0), "diary-job");
//     }
//
// The pictures go to screenshots/ in the build folder, or where --out says. --font 13 tries a larger font.

namespace duzo {
class Document;
}

namespace duzo::screenshots {

inline constexpr QSize kScreen(1280, 800);
inline QString gOutputFolder;

/// The program is running on a fresh small book (see samplebook/SampleBook.h), on Wednesday 12 March 2025.
/// Scenes of the first run use FirstRunTest instead.
class Scene : public FirstRunTest {
protected:
    Scene();
};

/// Saves <name>.png; a tab is shown with the main window round it. One that does not fit the screen fails.
void Shoot(const Window& window, const QString& name);
void Shoot(QWidget& widget, const QString& name);

/// Saves the first pages as <name>.png, <name>-page2.png and so on.
void ShootPages(const Document& document, const QString& name, int pages = 1);
void ShootPdf(const QString& path, const QString& name, int pages = 1);

} // namespace duzo::screenshots
