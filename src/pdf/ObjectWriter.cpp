#include "pdf/ObjectWriter.h"

namespace duzo::pdf {
namespace {

constexpr qsizetype kBufferSize = 1 << 18;

QByteArray PadOffset(qint64 offset)
{
    return QByteArray::number(offset).rightJustified(10, '0');
}

} // namespace

ObjectWriter::ObjectWriter(const QString& path) : mFile(path)
{
    mBuffer.AppendLine("%PDF-1.3");
}

Reference ObjectWriter::Write(const Lines& body, Comments comments)
{
    const int number = NextNumber();
    if (comments.before)
        mBuffer.AppendLine(kObjectBeginComment);
    mOffsets.push_back(Length());
    mBuffer.AppendLine(number, " 0 obj");
    mBuffer.Append(body.Bytes());
    mBuffer.AppendLine("endobj");
    if (comments.after)
        mBuffer.AppendLine(kObjectEndComment);
    mBuffer.AppendLine();
    if (mBuffer.Bytes().size() >= kBufferSize)
        Flush();
    return {number};
}

void ObjectWriter::Finish(Reference catalog, Reference info)
{
    const qint64 tableOffset = Length();
    mBuffer.AppendLine("xref");
    mBuffer.AppendLine("0 ", NextNumber());
    mBuffer.AppendLine("0000000000 65535 f");
    for (const qint64 offset : mOffsets)
        mBuffer.AppendLine(PadOffset(offset), " 00000 n");
    mBuffer.AppendLine("trailer");
    mBuffer.AppendLine("<< /Size ", NextNumber());
    mBuffer.AppendLine("/Root ", catalog);
    mBuffer.AppendLine("/Info ", info);
    mBuffer.AppendLine(">>");
    mBuffer.AppendLine("startxref");
    mBuffer.AppendLine(QByteArray::number(tableOffset));
    mBuffer.AppendLine();
    mBuffer.AppendLine("%%EOF");
    Flush();
    mFile.PutInPlace();
}

void ObjectWriter::Flush()
{
    mFile.Write(mBuffer.Bytes());
    mWritten = Length();
    mBuffer.Clear();
}

} // namespace duzo::pdf
