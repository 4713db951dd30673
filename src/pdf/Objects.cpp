#include "pdf/Objects.h"

#include "pdf/Strings.h"

namespace duzo::pdf {
namespace {

void AppendAnnotation(Lines& page, const LinkRecord& link)
{
    page.Append("<</Type /Annot /Subtype /Link /Rect [", ShortestPdfNumber(link.x), " ",
                ShortestPdfNumber(link.y), " ", ShortestPdfNumber(link.x + link.width), " ",
                ShortestPdfNumber(link.y - link.height), "] /Border [0 0 0] ");
    if (!link.target.isEmpty())
        page.Append("/A <</S /URI /URI ", PdfString(link.target), ">>");
    page.AppendLine(">>");
}

QByteArray OpeningView(int zoom)
{
    switch (zoom) {
    case Zoom::FitPage:
        return "/Fit";
    case Zoom::FitWidth:
        return "/FitH null";
    case Zoom::RealSize:
        return "/XYZ null null 1";
    default:
        return "/XYZ null null " + FormatPdfNumber(zoom / 100.0);
    }
}

void AppendLayout(Lines& catalog, Layout layout)
{
    switch (layout) {
    case Layout::SinglePage:
        return catalog.AppendLine("/PageLayout /SinglePage");
    case Layout::OneColumn:
        return catalog.AppendLine("/PageLayout /OneColumn");
    case Layout::TwoColumns:
        return catalog.AppendLine("/PageLayout /TwoColumnLeft");
    case Layout::ReadersChoice:
        return;
    }
}

void AppendViewerPreferences(Lines& catalog, int preferences)
{
    static constexpr std::pair<int, const char*> entries[] = {
        {Viewer::HideMenubar, "/HideMenubar true"},   {Viewer::HideToolbar, "/HideToolbar true"},
        {Viewer::HideWindowUI, "/HideWindowUI true"}, {Viewer::DisplayDocTitle, "/DisplayDocTitle true"},
        {Viewer::CenterWindow, "/CenterWindow true"}, {Viewer::FitWindow, "/FitWindow true"},
    };
    catalog.AppendLine("/ViewerPreferences<<");
    for (const auto& [digit, entry] : entries) {
        if (HasDigit(preferences, digit))
            catalog.AppendLine(entry);
    }
    catalog.AppendLine(">>");
}

} // namespace

Lines InfoObject(const DocumentInfo& info, const DateTime& created)
{
    Lines object = Line("<<");
    object.AppendLine("/Producer ", PdfString(info.producer));
    object.AppendLine("/Author ", PdfString(info.author));
    object.AppendLine("/CreationDate (D:",
                      (created.day.toString("yyyyMMdd") + created.time.toString("HHmmss")).toLatin1(), ")");
    object.AppendLine("/Creator ", PdfString(info.creator));
    object.AppendLine("/Keywords ", PdfString(info.keywords));
    object.AppendLine("/Subject ", PdfString(info.subject));
    object.AppendLine("/Title ", PdfString(info.title));
    object.AppendLine("/ModDate ()");
    object.AppendLine(">>");
    return object;
}

Lines ContentStreamObject(const Lines& content, Reference length)
{
    Lines object = Line("<< /Length ", length);
    object.AppendLine(" >>");
    object.AppendLine("stream");
    object.AppendLine(content.Bytes(), "endstream");
    return object;
}

Lines FontObject(const QString& name, int fontNumber)
{
    Lines object = Line("<< /Type /Font");
    object.AppendLine("/Subtype /Type1");
    object.AppendLine("/Name /F", fontNumber);
    object.AppendLine("/BaseFont ", PdfName(name));
    // These two have no Latin letters: under that encoding a reader would draw nothing for them.
    if (name != u"Symbol" && name != u"ZapfDingbats")
        object.AppendLine("/Encoding /WinAnsiEncoding");
    object.AppendLine(">>");
    return object;
}

Lines PageTreeObject(const std::vector<Reference>& pages)
{
    Lines object = Line("<< /Type /Pages");
    object.AppendLine("/Kids [");
    for (const Reference page : pages)
        object.AppendLine(page);
    object.AppendLine("]");
    object.AppendLine("/Count ", int(pages.size()));
    object.AppendLine(">>");
    return object;
}

Lines ResourcesObject(const std::vector<Reference>& images, const std::vector<Reference>& fonts)
{
    Lines object = Line("<< /ProcSet [ /PDF /Text /ImageC]");
    object.AppendLine("/XObject << ");
    for (int number = 1; const Reference image : images)
        object.AppendLine("/ImgJPEG", number++, " ", image);
    object.AppendLine(">>");
    object.AppendLine("/Font << ");
    for (int number = 1; const Reference font : fonts)
        object.AppendLine("/F", number++, " ", font, " ");
    object.AppendLine(">>");
    object.AppendLine(">>");
    return object;
}

Lines ImageObject(const ImageRecord& image, int imageNumber)
{
    Lines object = Line("<</Type /XObject");
    object.AppendLine("/Subtype /Image");
    object.AppendLine("/Filter [/DCTDecode ]");
    object.AppendLine("/Width ", image.width);
    object.AppendLine("/Height ", image.height);
    object.AppendLine("/ColorSpace /", image.colorSpace);
    object.AppendLine("/BitsPerComponent 8");
    object.AppendLine("/Length ", QByteArray::number(image.data.size()));
    object.AppendLine("/Name /ImgJPEG", imageNumber, ">>");
    object.AppendLine("stream");
    object.AppendLine(image.data);
    object.AppendLine("endstream");
    return object;
}

Lines PageObject(PageParts parts, PageSize size, const std::vector<LinkRecord>& links)
{
    Lines object = Line("<< /Type /Page");
    object.AppendLine("/Parent ", parts.parent);
    object.AppendLine("/MediaBox [ 0 0 ", ShortestPdfNumber(size.width), " ", ShortestPdfNumber(size.height),
                      "]");
    object.AppendLine("/Resources ", parts.resources);
    if (!links.empty()) {
        object.Append("/Annots [");
        for (const LinkRecord& link : links)
            AppendAnnotation(object, link);
        object.AppendLine("]");
    }
    object.AppendLine("/Contents ", parts.contents);
    object.AppendLine(">>");
    return object;
}

Lines CatalogObject(Reference pageTree, Reference firstPage, Reference outlines, const ViewerSettings& viewer)
{
    Lines object = Line("<<");
    object.AppendLine("/Type /Catalog");
    object.AppendLine("/Pages ", pageTree);
    object.AppendLine("/OpenAction [", firstPage, " ", OpeningView(viewer.zoom.value_or(Zoom::FitPage)), "]");
    AppendLayout(object, viewer.layout.value_or(Layout::SinglePage));
    if (viewer.useOutlines) {
        object.AppendLine("/Outlines ", outlines);
        object.AppendLine("/PageMode /UseOutlines");
    } else if (viewer.useThumbs) {
        object.AppendLine("/PageMode /UseThumbs");
    }
    if (viewer.preferences)
        AppendViewerPreferences(object, *viewer.preferences);
    object.AppendLine(">>");
    return object;
}

} // namespace duzo::pdf
