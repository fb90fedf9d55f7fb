/*
 * Checks how gold is written, read back, checksummed, tested for a negative amount and cleared,
 * with the round trip done through a small record that gives the assets a label.
 */
#include "Game/Entity/Player/Assets.h"

#include "Core/Type/Checksum.h"
#include "Support/ArchiveRoundTrip.h"

#include <gtest/gtest.h>

namespace
{
// A record holding assets under a label of its own, as definitions and states do.
struct AssetsRecord : Archivable
{
    void Read(Archive& archive) override { archive.ReadField("assets", assets); }
    void Write(Archive& archive) override { archive.WriteField("assets", assets); }
    bool operator==(const AssetsRecord& rhs) const { return assets == rhs.assets; }

    Assets assets;
};
}

TEST(AssetsTest, GoldIsArchivedAsOneFloatAndChecksummedByItsBits)
{
    AssetsRecord record;
    record.assets = Assets(125.5f);
    ExpectRoundTrip(record);
    EXPECT_EQ("assets 125.5\r\n", RoundTrip::Write(RoundTrip::Form::Text, record));

    int32_t checksum = 0;
    record.assets.GetChecksum(checksum);
    EXPECT_EQ(static_cast<int32_t>(ComputeFletcher32(125.5f)), checksum);
    // Zero and negative zero compare equal as floats but differ in the sign bit, so a checksum
    // over the bits tells them apart where a comparison by value would not.
    Assets(-0.0f).GetChecksum(checksum);
    EXPECT_NE(static_cast<int32_t>(ComputeFletcher32(0.0f)), checksum);
}

TEST(AssetsTest, OnlyAmountsWithoutNegativeGoldMayChangeAnEconomy)
{
    EXPECT_TRUE(Assets().AreAllNotNegative());
    EXPECT_TRUE(Assets(3.0f).AreAllNotNegative());
    EXPECT_FALSE(Assets(-0.5f).AreAllNotNegative());
    Assets assets(40.0f);
    assets.Clear();
    EXPECT_EQ(0.0f, assets.GetGold());
}
