/*
 * Checks that window margins are written and read back as one value of four integers.
 */
#include "Core/Window/WindowMargins.h"

#include "Support/ArchiveRoundTrip.h"
#include "Support/OneFieldRecord.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

namespace
{
TEST(WindowMarginsTest, StoresLeftTopRightBottomAsOneValue)
{
    OneFieldRecord<WindowMargins> record;
    record.field.left = 4;
    record.field.top = -2;
    record.field.right = 300;
    record.field.bottom = 0;
    // Four little-endian bytes each: -2 is feffffff and 300 is 2c010000.
    ExpectWrittenForms(record, {"field 4, -2, 300, 0"}, "04000000feffffff2c01000000000000");
    ExpectRoundTrip(record);
}
} // namespace
