// The import of tab-separated exchange files on arbitrary bytes.
#include "fuzz/FuzzSupport.h"
#include "fuzz/ImportChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::CheckImport(fuzzing::TakeLocale(data, size), fuzzing::ExchangeFormat::TXT);
    return 0;
}
