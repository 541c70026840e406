// The bytes of any text file through the reader and writer of the phone's text files: line ends
// of every kind, a byte 0, and every byte of the Windows-1251 code page.

#include "common/textfile.h"
#include "fuzzsupport.h"

#include <cstddef>
#include <cstdint>

namespace {

// Whether bytes are written as the writer writes them: CR LF after every line and no byte 0.
bool writtenByTheWriter(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (byte == '\0' || (byte == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) ||
            (byte == '\n' && (i == 0 || bytes[i - 1] != '\r')))
            return false;
    }
    return bytes.isEmpty() || bytes.endsWith("\r\n");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = splitTextLines(bytes);
    for (const QString& line : lines) {
        fuzzCheck(!line.contains(u'\r') && !line.contains(u'\n') && !line.contains(QChar(0)),
                  "a line holds no line end and no byte 0");
    }
    const QByteArray written = joinTextLines(lines);
    fuzzCheck(splitTextLines(written) == lines, "lines written and read again are the same");
    if (writtenByTheWriter(bytes))
        fuzzCheck(written == bytes, "a file as the writer writes it is written back byte for byte");
    return 0;
}
