/*
 * Reads and writes a sound definition, tells whether it may start now and picks the file for a
 * start. Read ties the shuffle bag to the file names, and PickFileName fills it with their indexes
 * when it runs empty and draws one at random. CanPlay judges by instanceCount and lastStartTime,
 * which these methods only read.
 */
#include "Core/Sound/SoundDef.h"

#include "Core/Math/RandomStream.h"
#include "Core/Time/RealTime.h"
#include "Core/Type/EnumNames.h"
#include "Core/Utility/Output.h"

void SoundDef::Read(Archive& archive)
{
    archive.ReadStringOrEmpty("id", id.GetBuffer(), id.Capacity());
    ReadEnum(archive, "type", type);
    archive.ReadFloat("startVolume", startVolume);
    ASSERT(startVolume >= 0.f && startVolume <= 1.f);
    archive.ReadInt("maxInstances", maxInstances);
    archive.ReadFloat("minRestartTime", minRestartTime);
    archive.ReadBool("is3d", is3d);
    // The flag decides whether the two distances are in the data at all, so it is read before
    // them, and Write tests it the same way.
    if (is3d)
    {
        archive.ReadFloat("startFadeDistance", startFadeDistance);
        archive.ReadFloat("stopFadeDistance", stopFadeDistance);
    }

    ReadDynamicVector(archive, "fileNameCount", "fileName", fileNames);
    // Indexes left from an earlier read could lie past the end of the new list.
    shuffleBag.SetMaxCount(fileNames.Count(), false);

    if (type == SoundType::VoiceGroup && !is3d)
        REPORT_ERROR("SoundId %s is type VoiceGroup but is not 3d", id.GetBuffer());
}

void SoundDef::Write(Archive& archive)
{
    archive.WriteString("id", id.GetBuffer(), id.Capacity());
    WriteEnum(archive, "type", type);
    archive.WriteFloat("startVolume", startVolume);
    archive.WriteInt("maxInstances", maxInstances);
    archive.WriteFloat("minRestartTime", minRestartTime);
    archive.WriteBool("is3d", is3d);
    if (is3d)
    {
        archive.WriteFloat("startFadeDistance", startFadeDistance);
        archive.WriteFloat("stopFadeDistance", stopFadeDistance);
    }
    WriteDynamicVector(archive, "fileNameCount", "fileName", fileNames);
}

bool SoundDef::CanPlay() const
{
    const float now = RealTime::GetSeconds();
    // A definition not started yet holds -FLT_MAX, so the time test passes. With minRestartTime 2
    // and a start at second 10, the next is allowed only after second 12.
    return instanceCount < maxInstances && lastStartTime < now - minRestartTime;
}

const char* SoundDef::PickFileName()
{
    const int32_t fileCount = fileNames.Count();
    if (!ASSERT(fileCount > 0))
        return "";

    if (shuffleBag.IsEmpty())
    {
        for (int32_t i = 0; i < fileCount; ++i)
            shuffleBag.PushBack(i);
    }

    int32_t pick = 0;
    const int32_t bagCount = shuffleBag.Count();
    if (bagCount > 1 && ASSERT(g_randomStream != nullptr))
    {
        const int32_t scaled = static_cast<int32_t>(g_randomStream->NextFloat() * static_cast<float>(bagCount));
        // Keeps the index inside the bag: with 4 entries, 0.6 gives 2, while a product of 4 would
        // be cut to 3.
        pick = scaled < bagCount - 1 ? scaled : bagCount - 1;
    }
    const int32_t fileIndex = shuffleBag[pick];
    shuffleBag.RemoveAt(pick);
    return fileNames[fileIndex].GetBuffer();
}
