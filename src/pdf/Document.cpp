#include "pdf/Document.h"

#include "platform/system/Clock.h"
#include "platform/values/Failure.h"

namespace duzo::pdf {
namespace {

constexpr std::size_t kMostPagesWithLinks = 1000;
constexpr std::size_t kMostLinksOnAPage = 1000;

std::vector<Reference> ConsecutiveObjects(int first, std::size_t count)
{
    std::vector<Reference> objects(count);
    for (Reference& object : objects)
        object = {first++};
    return objects;
}

} // namespace

Document::Document(const QString& path, const DocumentInfo& info)
    : mFile(path), mInfo(mFile.Write(InfoObject(info, Now())))
{}

int Document::AddImage(ImageRecord image)
{
    // A letterhead places one logo on every page: hold its bytes once.
    if (!mImages.empty() && mImages.back().data == image.data)
        image.data = mImages.back().data;
    mImages.push_back(std::move(image));
    return int(mImages.size());
}

void Document::AddLink(LinkRecord link)
{
    std::vector<LinkRecord>& links = mPages.back().links;
    if (mPages.size() > kMostPagesWithLinks)
        throw Failure(
            QString("Only the first %1 pages of a PDF file can hold links.").arg(kMostPagesWithLinks));
    if (links.size() == kMostLinksOnAPage)
        throw Failure(QString("A page of a PDF file holds at most %1 links.").arg(kMostLinksOnAPage));
    links.push_back(std::move(link));
}

void Document::NewPage()
{
    ClosePage({.before = true, .after = true});
    mPages.emplace_back();
    mContent.AppendLine(kObjectEndComment);
    mContent.AppendLine(kObjectBeginComment);
}

void Document::Finish(const Ending& ending)
{
    if (ending.pageSizes.size() < mPages.size())
        throw Failure("A page of the PDF file was begun before the previous one was ended.");
    ClosePage({.before = false, .after = false});
    const auto fonts = WriteFonts(ending.fontNames);

    // The page tree and the resources refer to the pictures and the pages that follow them.
    const int firstImage = mFile.NextNumber() + 2;
    const auto images = ConsecutiveObjects(firstImage, mImages.size());
    const auto pages = ConsecutiveObjects(firstImage + int(images.size()), mPages.size());
    const Reference pageTree = mFile.Write(PageTreeObject(pages), {.before = true, .after = false});
    const Reference resources = mFile.Write(ResourcesObject(images, fonts));
    WriteImages();
    WritePages(pageTree, resources, ending.pageSizes);

    const Reference outlines = WriteBookmarks(ending, pages);
    mFile.Finish(mFile.Write(CatalogObject(pageTree, pages.front(), outlines, ending.viewer)), mInfo);
}

void Document::ClosePage(ObjectWriter::Comments aroundLength)
{
    const Reference length{mFile.NextNumber() + 1};
    mPages.back().contents = mFile.Write(ContentStreamObject(mContent, length));
    mFile.Write(Line(QByteArray::number(mContent.Bytes().size())), aroundLength);
    mContent.Clear();
}

std::vector<Reference> Document::WriteFonts(const QStringList& names)
{
    std::vector<Reference> fonts;
    for (int number = 1; const QString& name : names)
        fonts.push_back(mFile.Write(FontObject(name, number++)));
    return fonts;
}

void Document::WriteImages()
{
    for (int number = 1; const ImageRecord& image : mImages)
        mFile.Write(ImageObject(image, number++));
}

void Document::WritePages(Reference pageTree, Reference resources, const std::vector<PageSize>& sizes)
{
    for (std::size_t i = 0; i < mPages.size(); ++i) {
        mFile.Write(PageObject({pageTree, resources, mPages[i].contents}, sizes[i], mPages[i].links),
                    {.before = false, .after = true});
    }
}

Reference Document::WriteBookmarks(const Ending& ending, const std::vector<Reference>& pages)
{
    std::vector<OutlineEntry> entries;
    for (const Bookmark& bookmark : ending.bookmarks) {
        if (bookmark.page < 1 || bookmark.page > std::ssize(pages))
            throw Failure(QString("The bookmark \"%1\" is on no page of the PDF file.").arg(bookmark.title));
        const auto page = std::size_t(bookmark.page - 1);
        const double top = ending.pageSizes[page].height - bookmark.y * ending.scaleFactor;
        entries.push_back({bookmark.title, bookmark.level, pages[page], top});
    }
    // PDF reads a reference to object 0 as "none".
    return entries.empty() ? Reference{0} : WriteOutlines(mFile, entries);
}

} // namespace duzo::pdf
