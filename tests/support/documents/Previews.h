#pragma once

#include "platform/paper/windows/DocumentPreview.h"
#include "support/documents/Documents.h"
#include "support/driver/Window.h"

namespace duzo {

/// Reads the paragraphs and table rows that the report window shows, and closes it.
inline std::string ReadReport(const Window& viewer)
{
    const Document& document = viewer.Control<DocumentPreview>("pvwDocument").Shown();
    const QStringList lines = Paragraphs(document) + TableRows(document);
    viewer.CloseBox();
    return lines.join('\n').toStdString();
}

} // namespace duzo
