// A test program fails when a kept checksum was found stale while it ran: the check reports and
// goes on, as every assertion does, and a report alone fails no test.
#include "Core/Type/KeptChecksum.h"

#include <gtest/gtest.h>

namespace
{
class StaleKeptChecksumEnvironment final : public testing::Environment
{
public:
    void TearDown() override
    {
        EXPECT_EQ(KeptChecksum::StaleCount(), 0) << "a change of a kept checksum's state was left unmarked";
    }
};

[[maybe_unused]] const testing::Environment* const g_staleKeptChecksumEnvironment =
    testing::AddGlobalTestEnvironment(new StaleKeptChecksumEnvironment);
} // namespace
