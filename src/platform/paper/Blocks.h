#pragma once

#include "platform/paper/Table.h"

#include <variant>

/// What was drawn into a document, in order and without regard to pages: what an export writes.
namespace duzo::block {

struct Paragraph {
    QString text;
    DocumentFont font;
};

struct Rule {
    RuleStyle style;
};

/// Empty room down the page.
struct Gap {
    Twips height;
};

struct PageBreak {};

struct RawRtf {
    QByteArray rtf;
};

using Any = std::variant<Paragraph, Table, Rule, Gap, PageBreak, RawRtf>;

} // namespace duzo::block
