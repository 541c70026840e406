/*
 * Implements the fuzz helpers: a headless Qt application made once, a property check that aborts,
 * and a little-endian reader that consumes input bytes.
 */
#include "fuzzsupport.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

void startFuzzApplication()
{
    // Returns early when an application already exists, so repeated calls make only one.
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because Qt keeps referring to argc and argv for the application's whole life.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

void fuzzCheck(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

quint32 takeNumber(QByteArrayView& bytes, int size)
{
    // Too short: returns 0 and leaves bytes unconsumed.
    if (bytes.size() < size)
        return 0;
    quint32 number = 0;
    // Reads from the last byte to the first, so byte 0 ends lowest: bytes 01 02 with size 2 give
    // 0x0201, 513.
    for (int i = size - 1; i >= 0; --i)
        number = number << 8 | quint8(bytes[i]);
    bytes = bytes.sliced(size);
    return number;
}
