// The import of comma-separated exchange files on arbitrary bytes.
#include "fuzz/FuzzSupport.h"
#include "fuzz/ImportChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::CheckImport(fuzzing::TakeLocale(data, size), fuzzing::ExchangeFormat::CSV);
    return 0;
}
