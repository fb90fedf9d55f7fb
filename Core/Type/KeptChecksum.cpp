#include "Core/Type/KeptChecksum.h"

#include "Core/Utility/Output.h"

#include <cstdio>
#include <cstdlib>

void KeptChecksum::ReportStale(uint32_t kept, uint32_t fresh)
{
    REPORT_ERROR("A kept checksum (%u) differs from the state it sums (%u): a change of that state left it unmarked.",
                 kept, fresh);
    ASSERT_AS(kept == fresh, "kept checksum == fresh checksum");
    // Also where no output is set up, as in a test without one: the program stops here.
    std::fprintf(stderr, "Stale kept checksum: kept %u, state %u\n", kept, fresh);
    std::abort();
}
