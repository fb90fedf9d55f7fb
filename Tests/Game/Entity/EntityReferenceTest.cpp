/*
 * Writes an entity reference to a recording archive, reads it back and takes its checksum, for no
 * entity (-1), the lowest id and a large one.
 */
#include "Game/Entity/EntityReference.h"

#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

TEST(EntityReferenceTest, ArchivesThePlainIdUnderItsOwnersLabelAndChecksumsAsTheId)
{
    for (int32_t id : {-1, 0, 4711})
    {
        SCOPED_TRACE(id);
        EntityReference reference(id);
        RecordingArchive archive;
        reference.Write("targetId", archive);
        ASSERT_EQ(1u, archive.Entries().size());
        EXPECT_EQ("targetId", archive.Entries()[0].label);
        EXPECT_EQ(IntFormatType::Invalid, archive.Entries()[0].format.type);

        // Starts at an id outside the tested ones, so a read that changed nothing would fail.
        EntityReference read(123);
        read.Read("targetId", archive);
        EXPECT_EQ(id, read.id);
        int32_t checksum = 0;
        read.GetChecksum(checksum);
        EXPECT_EQ(id, checksum);
    }
    EXPECT_EQ(-1, EntityReference().id);
}
