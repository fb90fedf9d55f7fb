#include "Core/Render/Brush/BrushAnimationId.h"

#include "Core/Render/Brush/BrushId.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The name is held and archived as a brush's name is; only the meta line names the other kind.
TEST(BrushAnimationIdTest, TheMetaLineNamesAnAnimationApartFromABrush)
{
    BrushAnimationId animation("MiniMap_Pulse");
    BrushId brush("MiniMap_Pulse");
    BrushAnimationId empty;
    RecordingArchive archive;
    archive.SetMeta(true);
    archive.WriteField("animatedIcon", animation);
    archive.WriteField("icon", brush);
    archive.WriteField("largeIcon", empty);
    EXPECT_EQ((std::vector<std::string>{"BrushAnimationId,MiniMap_Pulse", "BrushId,MiniMap_Pulse"}),
              archive.RawLines());

    archive.Rewind();
    BrushAnimationId read;
    archive.ReadField("animatedIcon", read);
    EXPECT_EQ(std::string(read.GetName()), "MiniMap_Pulse");
    EXPECT_TRUE(archive.Errors().empty());
}
