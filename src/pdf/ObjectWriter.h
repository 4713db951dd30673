#pragma once

#include "pdf/Lines.h"
#include "platform/system/Files.h"

#include <vector>

namespace duzo::pdf {

inline constexpr char kObjectBeginComment[] = "%DEBUT_OBJ/%";
inline constexpr char kObjectEndComment[] = "%FIN_OBJ/%";

/// Writes the frame of a PDF file: the header, numbered objects, and the table that locates them.
/// The file appears under its name only when Finish succeeds.
class ObjectWriter {
public:
    /// Which of the two comment lines stand around an object in the file.
    struct Comments {
        bool before;
        bool after;
    };

    explicit ObjectWriter(const QString& path);

    /// The number that the next object will get.
    int NextNumber() const { return int(mOffsets.size()) + 1; }

    /// Writes the next object.
    Reference Write(const Lines& body, Comments comments = {false, false});

    void Finish(Reference catalog, Reference info);

private:
    qint64 Length() const { return mWritten + mBuffer.Bytes().size(); }
    void Flush();

    PendingFile mFile;
    Lines mBuffer;
    qint64 mWritten = 0;
    std::vector<qint64> mOffsets; ///< of each object's first line
};

} // namespace duzo::pdf
