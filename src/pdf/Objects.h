#pragma once

#include "pdf/Jpeg.h"
#include "pdf/Lines.h"
#include "pdf/Types.h"
#include "platform/values/Dates.h"

#include <vector>

/// The source of each kind of object in a document, without its number.
namespace duzo::pdf {

/// An area of a page that leads to a web address. In points; y is its top edge, from the page's bottom.
struct LinkRecord {
    double x, y, width, height;
    QString target;
};

/// What a page's object refers to.
struct PageParts {
    Reference parent, resources, contents;
};

Lines InfoObject(const DocumentInfo& info, const DateTime& created);
Lines ContentStreamObject(const Lines& content, Reference length);
Lines FontObject(const QString& name, int fontNumber);
Lines PageTreeObject(const std::vector<Reference>& pages);
Lines ResourcesObject(const std::vector<Reference>& images, const std::vector<Reference>& fonts);
Lines ImageObject(const ImageRecord& image, int imageNumber);
Lines PageObject(PageParts parts, PageSize size, const std::vector<LinkRecord>& links);
Lines CatalogObject(Reference pageTree, Reference firstPage, Reference outlines,
                    const ViewerSettings& viewer);

} // namespace duzo::pdf
