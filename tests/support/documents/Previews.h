#pragma once

#include "platform/paper/windows/DocumentPreview.h"
#include "support/documents/Documents.h"
#include "support/driver/Window.h"

namespace duzo {

/// The document that the report window shows.
inline const Document& DocumentIn(const Window& viewer)
{
    return viewer.Control<DocumentPreview>("pvwDocument").Shown();
}

/// Reads the paragraphs and table rows that the report window shows, and closes it.
inline std::string ReadReport(const Window& viewer)
{
    const Document& document = DocumentIn(viewer);
    const QStringList lines = Paragraphs(document) + TableRows(document);
    viewer.CloseBox();
    return lines.join('\n').toStdString();
}

} // namespace duzo
