#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>

// What every fuzz target shares: a Qt application object made once before
// the first input, work kept on the calling thread, and the number settings
// the input runs under.
namespace fuzzing {

// The first byte of the input picks the system number settings (French,
// American, C, German, Swiss) and is taken off the input.
QByteArray TakeLocale(const uint8_t* data, size_t size);

// Stops the run with a message: libFuzzer records the input as a finding.
[[noreturn]] void Fail(const char* what, const QByteArray& detail);

} // namespace fuzzing
