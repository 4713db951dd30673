#include "pdf/Outline.h"

#include "pdf/Strings.h"
#include "platform/values/Failure.h"

#include <optional>

namespace duzo::pdf {
namespace {

/// A node's relatives, as positions in the list of nodes.
struct Node {
    std::optional<std::size_t> parent, prev, next, first, last;
};

/// One node for each entry, and then the root.
std::vector<Node> LinkIntoTree(const std::vector<OutlineEntry>& entries)
{
    std::vector<Node> nodes(entries.size() + 1);
    std::vector<std::size_t> ancestors{entries.size()};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int level = entries[i].level;
        if (level < 0 || level >= std::ssize(ancestors))
            throw Failure(QString("The bookmark \"%1\" has no parent at its level.").arg(entries[i].title));
        ancestors.resize(std::size_t(level) + 1);
        Node& parent = nodes[ancestors.back()];
        nodes[i].parent = ancestors.back();
        nodes[i].prev = parent.last;
        if (parent.last)
            nodes[*parent.last].next = i;
        else
            parent.first = i;
        parent.last = i;
        ancestors.push_back(i);
    }
    return nodes;
}

} // namespace

Reference WriteOutlines(ObjectWriter& file, const std::vector<OutlineEntry>& entries)
{
    const std::vector<Node> nodes = LinkIntoTree(entries);
    const auto objectOf = [first = file.NextNumber()](std::size_t node) {
        return Reference{first + int(node)};
    };

    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Node& node = nodes[i];
        const std::pair<const char*, std::optional<std::size_t>> relatives[] = {{"/Parent ", node.parent},
                                                                                {"/Prev ", node.prev},
                                                                                {"/Next ", node.next},
                                                                                {"/First ", node.first},
                                                                                {"/Last ", node.last}};
        Lines item = Line("<</Title ", PdfString(entries[i].title));
        for (const auto& [key, relative] : relatives) {
            if (relative)
                item.AppendLine(key, objectOf(*relative));
        }
        item.AppendLine("/Dest [", entries[i].page, " /XYZ 0 ", entries[i].top, " null]");
        item.AppendLine("/Count 0>>");
        file.Write(item);
    }

    Lines root = Line("<</Type /Outlines /First ", objectOf(nodes.back().first.value()));
    root.AppendLine("/Last ", objectOf(nodes.back().last.value()), ">>");
    return file.Write(root);
}

} // namespace duzo::pdf
