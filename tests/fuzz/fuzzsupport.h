#pragma once

#include <QByteArrayView>

// Helpers shared by the fuzz targets. Each target defines LLVMFuzzerInitialize and
// LLVMFuzzerTestOneInput; libFuzzer calls them, and so does the replay program (replaymain.cpp)
// that ctest runs over the seed corpus kept beside the targets.

// Starts the Qt application that fonts and pictures need, without a display. Once a run.
void startFuzzApplication();

// Ends the run with a message when a property of the code under test does not hold: to the
// fuzzer and to the replay alike, that is a crash to report.
void fuzzCheck(bool holds, const char* what);

// Reads a little-endian number from the start of bytes, and moves past it; 0 when too short.
quint32 takeNumber(QByteArrayView& bytes, int size);
