/*
 * Tallies stale kept sums in one process-wide atomic counter, which ReportStale raises and
 * StaleCount reads.
 */
#include "Core/Type/KeptChecksum.h"

#include "Core/Utility/Output.h"

#include <atomic>

namespace
{
std::atomic<int32_t> g_staleKeptChecksumCount{0};
} // namespace

int32_t KeptChecksum::StaleCount()
{
    return g_staleKeptChecksumCount.load();
}

void KeptChecksum::ReportStale(uint32_t kept, uint32_t fresh)
{
    g_staleKeptChecksumCount.fetch_add(1);
    REPORT_ERROR("A kept checksum (%u) differs from the state it sums (%u): a change of that state left it unmarked.",
                 kept, fresh);
    // KeptChecksum::Get calls this only when the sums differ, so the condition fails here.
    ASSERT_AS(kept == fresh, "kept checksum == fresh checksum");
}
