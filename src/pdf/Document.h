#pragma once

#include "pdf/ObjectWriter.h"
#include "pdf/Objects.h"
#include "pdf/Outline.h"

#include <QStringList>

#include <vector>

namespace duzo::pdf {

struct Bookmark {
    QString title;
    int level;
    int page; ///< counted from 1
    double y; ///< in user units from the page's top edge
};

/// What may change until the last moment of a document.
struct Ending {
    const std::vector<PageSize>& pageSizes;
    const QStringList& fontNames;
    const std::vector<Bookmark>& bookmarks;
    double scaleFactor; ///< points per user unit
    const ViewerSettings& viewer;
};

/// One document on its way into a file. Each page's content is written when the page is closed,
/// and everything else at the end. Destroyed before that, it leaves no file.
class Document {
public:
    /// Starts the file and opens page 1.
    Document(const QString& path, const DocumentInfo& info);

    /// The operators that draw the open page.
    Lines& Content() { return mContent; }

    /// Returns the number by which page content draws the picture.
    int AddImage(ImageRecord image);

    /// Adds a link to the open page.
    void AddLink(LinkRecord link);

    void NewPage();
    void Finish(const Ending& ending);

private:
    struct Page {
        Reference contents{};
        std::vector<LinkRecord> links;
    };

    void ClosePage(ObjectWriter::Comments aroundLength);
    std::vector<Reference> WriteFonts(const QStringList& names);
    void WriteImages();
    void WritePages(Reference pageTree, Reference resources, const std::vector<PageSize>& sizes);
    Reference WriteBookmarks(const Ending& ending, const std::vector<Reference>& pages);

    ObjectWriter mFile;
    Reference mInfo;
    Lines mContent;
    std::vector<Page> mPages{1};
    std::vector<ImageRecord> mImages;
};

} // namespace duzo::pdf
