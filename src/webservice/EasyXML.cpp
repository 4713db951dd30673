#include "webservice/EasyXML.h"

#include "platform/values/Text.h"
#include "webservice/WebFailure.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace duzo::webservice {

EasyXML::EasyXML(const QByteArray& document)
{
    QXmlStreamReader reader(document);
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isDTD()) {
            reader.raiseError("It has a document type declaration.");
        } else if (reader.isEndElement()) {
            --depth;
        } else if (reader.isStartElement()) {
            const Element element{reader.name().toString(), reader.attributes()};
            if (depth == 0)
                mRoot = element;
            else if (depth == 1)
                mRows.append(element);
            ++depth;
        }
    }
    // The sign-in page of a public hotspot may well be good XML, but its parts are no records.
    if (SameText(mRoot.name, "html"))
        reader.raiseError("It is a web page.");
    if (reader.hasError()) {
        throw WebFailure(WebFailure::Cause::BadReply,
                         "The server's reply could not be read. " + reader.errorString());
    }
}

bool EasyXML::Read(std::optional<qsizetype> position)
{
    mCursor = position.value_or(mCursor ? *mCursor + 1 : 0);
    return CurrentRow() != nullptr;
}

QString EasyXML::Field(const QString& name) const
{
    const Element* const row = CurrentRow();
    if (!row)
        return {};
    const QStringView value = row->fields.value(name);
    return (value.isEmpty() ? row->fields.value(name.toLower()) : value).toString();
}

QString EasyXML::Field(qsizetype number) const
{
    const Element* const row = CurrentRow();
    if (!row || number < 0 || number >= row->fields.size())
        return {};
    return row->fields[number].value().toString();
}

EasyXML EasyXML::Row() const
{
    return Holding(CurrentRow());
}

EasyXML EasyXML::Row(qsizetype index) const
{
    return Holding(RowAt(index));
}

EasyXML EasyXML::Row(const QString& name) const
{
    return Row(std::ranges::find(mRows, name, &Element::name) - mRows.begin());
}

QString EasyXML::XML() const
{
    QString text;
    if (mRoot.name.isEmpty())
        return text;
    QXmlStreamWriter writer(&text);
    writer.writeStartElement(mRoot.name);
    writer.writeAttributes(mRoot.fields);
    for (const Element& row : mRows) {
        writer.writeEmptyElement(row.name);
        writer.writeAttributes(row.fields);
    }
    writer.writeEndElement();
    return text;
}

EasyXML EasyXML::Holding(const Element* root)
{
    EasyXML recordSet;
    if (root)
        recordSet.mRoot = *root;
    return recordSet;
}

const EasyXML::Element* EasyXML::RowAt(qsizetype index) const
{
    return index >= 0 && index < mRows.size() ? &mRows[index] : nullptr;
}

const EasyXML::Element* EasyXML::CurrentRow() const
{
    if (mCursor)
        return RowAt(*mCursor);
    return mRoot.fields.isEmpty() ? nullptr : &mRoot;
}

} // namespace duzo::webservice
