// Expects answersFresh() to hold while exactly one kept checksum is found stale, in a process of
// its own, since a stale sum fails every test program it happens in. Builds with assertions only.
#pragma once

#include "Core/Type/KeptChecksum.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>

inline void ExpectOneStaleReport(const std::function<bool()>& answersFresh)
{
    EXPECT_EXIT(
        {
            const int32_t before = KeptChecksum::StaleCount();
            const bool fresh = answersFresh();
            std::exit(fresh && KeptChecksum::StaleCount() == before + 1 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
