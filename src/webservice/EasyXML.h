#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QXmlStreamAttributes>

#include <optional>

namespace duzo::webservice {

/// An XML document read as a record set: the root's children are the rows, and a row's attributes
/// are its fields. Until the first `Read`, a root that carries attributes is its own current row.
///
///     while (reply.Read())
///         names.append(reply.Field("Name"));
class EasyXML {
public:
    /// An empty record set, every field of which reads as the empty text.
    EasyXML() = default;

    /// Throws WebFailure unless `document` is a whole, well-formed record set.
    explicit EasyXML(const QByteArray& document);

    /// Moves to the next row, or to the one at `position` (from 0). False when there is none.
    bool Read(std::optional<qsizetype> position = std::nullopt);

    /// A field of the current row; when that is empty, the one whose name is `name` in lower case.
    /// The empty text when there is no such field, or no current row.
    QString Field(const QString& name) const;
    QString Field(qsizetype number) const;

    /// A row as a record set of its own: the current one, the one at `index` (from 0), or the first
    /// whose element is called `name`. An empty record set when there is no such row.
    EasyXML Row() const;
    EasyXML Row(qsizetype index) const;
    EasyXML Row(const QString& name) const;

    /// The record set as XML text.
    QString XML() const;

private:
    struct Element {
        QString name;
        QXmlStreamAttributes fields;
    };

    static EasyXML Holding(const Element* root);
    const Element* RowAt(qsizetype index) const;
    const Element* CurrentRow() const;

    Element mRoot;
    QList<Element> mRows;
    std::optional<qsizetype> mCursor; ///< empty before the first Read
};

} // namespace duzo::webservice
