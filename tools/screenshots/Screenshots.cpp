#include "Screenshots.h"

#include "platform/paper/Document.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "samplebook/Logo.h"
#include "samplebook/SampleBook.h"
#include "support/sandbox/PdfReaders.h"

#include <QApplication>
#include <QPainter>

#include <iostream>

namespace duzo::screenshots {
namespace {

constexpr int kPixelsPerInch = 100;
constexpr int kTwipsInAnInch = 1440;

QString PathOf(const QString& name)
{
    EnsureFolder(gOutputFolder);
    return gOutputFolder + '/' + name + ".png";
}

void Save(const QImage& picture, const QString& name)
{
    const QString path = PathOf(name);
    EXPECT_TRUE(picture.save(path)) << "Cannot write " << path;
    std::cout << qPrintable(path) << std::endl;
}

QString PageName(const QString& name, int page)
{
    return page == 1 ? name : name + "-page" + QString::number(page);
}

} // namespace

Scene::Scene()
{
    OpenNewBook();
    samplebook::FillSampleBook(samplebook::kSmallBook);
    samplebook::InstallLogo(ProgramFolder());
    SkipStartUpQuestions();
    Launch();
}

void Shoot(const Window& window, const QString& name)
{
    Shoot(*window.Get().window(), name);
}

void Shoot(QWidget& widget, const QString& name)
{
    // A change asks for a layout, and the layout may ask for another.
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    const QSize size = widget.size().expandedTo(widget.minimumSizeHint());
    if (size.boundedTo(kScreen) != size)
        ADD_FAILURE() << name << " does not fit the screen: " << size.width() << " x " << size.height();
    Save(widget.grab().toImage(), name);
}

void ShootPages(const Document& document, const QString& name, int pages)
{
    constexpr qreal kScale = qreal(kPixelsPerInch) / kTwipsInAnInch;
    for (int page = 1; page <= std::min(pages, document.PageCount()); ++page) {
        QImage sheet(document.SheetSize() * kScale, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(kScale, kScale);
        PaintPage(painter, document.Pages()[page - 1]);
        painter.end();
        Save(sheet, PageName(name, page));
    }
}

void ShootPdf(const QString& path, const QString& name, int pages)
{
    const QTemporaryDir scratch;
    OutputOf("pdftoppm", {"-png", "-r", QString::number(kPixelsPerInch), "-l", QString::number(pages), path,
                          scratch.filePath("page")});
    const QFileInfoList sheets = QDir(scratch.path()).entryInfoList(QDir::Files, QDir::Name);
    EXPECT_FALSE(sheets.isEmpty()) << path << " has no pages.";
    for (int page = 0; const QFileInfo& sheet : sheets)
        Save(QImage(sheet.filePath()), PageName(name, ++page));
}

} // namespace duzo::screenshots
