/*
 * Checks that WriteTextureIdMetaLine gives a meta archive one line, "TextureId," and the bare file
 * name, skips references that reduce to nothing, and asserts without writing when the archive is
 * not meta.
 */
#include "Core/Render/Texture/TextureId.h"

#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"
#include "Support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(TextureIdTest, AMetaArchiveGetsTheReducedNameOfEachNonEmptyReference)
{
    OutputCapture capture;
    ScopedDataFolder data;
    RecordingArchive archive;
    archive.SetMeta(true);
    WriteTextureIdMetaLine(archive, "Texture/Units/ember_diffuse.dds");
    WriteTextureIdMetaLine(archive, "stone");
    WriteTextureIdMetaLine(archive, "");
    // Without its folder and extension this name is empty, so it is skipped like the empty string
    // above: four calls leave two lines.
    WriteTextureIdMetaLine(archive, "Texture/.dds");
    EXPECT_EQ((std::vector<std::string>{"TextureId,ember_diffuse", "TextureId,stone"}), archive.RawLines());
    EXPECT_TRUE(capture.IsClean());
}

TEST(TextureIdTest, AnArchiveThatIsNotMetaIsReportedAndGetsNothing)
{
    OutputCapture capture;
    ScopedDataFolder data;
    RecordingArchive archive;
    WriteTextureIdMetaLine(archive, "stone");
    EXPECT_TRUE(archive.RawLines().empty());
    ASSERT_EQ(1u, capture.Asserts().size());
    EXPECT_NE(std::string::npos, capture.Asserts()[0].find("archive->IsMeta()"));
}
