#include "Core/Window/WindowMargins.h"

#include "Support/ArchiveRoundTrip.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

namespace
{
struct MarginsRecord : public Archivable
{
    WindowMargins margins;

    void Read(Archive& archive) override { archive.ReadField("margins", margins); }
    void Write(Archive& archive) override { archive.WriteField("margins", margins); }
};

TEST(WindowMarginsTest, StoresLeftTopRightBottomAsOneValue)
{
    MarginsRecord record;
    record.margins.left = 4;
    record.margins.top = -2;
    record.margins.right = 300;
    record.margins.bottom = 0;
    ExpectWrittenForms(record, {"margins 4, -2, 300, 0"}, "04000000feffffff2c01000000000000");
    ExpectRoundTrip(record, [](const MarginsRecord& a, const MarginsRecord& b) { return a.margins == b.margins; });
}
} // namespace
