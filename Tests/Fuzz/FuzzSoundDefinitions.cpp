#include "Fuzz/FuzzSoundDefinitions.h"

#include "Core/Data/DataManifest.h"
#include "Core/Sound/SoundDef.h"
#include "Core/Sound/SoundDefSet.h"
#include "Fuzz/FloatBits.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzInput.h"
#include "Fuzz/FuzzRecordArchives.h"
#include "Support/FakeSoundSystem.h"

#include <cstring>
#include <string>

namespace
{
const char* const kSetNames[] = {"Interface", "World", "Music"};

// Reads a set on its own as the system does, for comparison with a reload.
class FuzzSoundSystem : public FakeSoundSystem
{
public:
    using SoundSystem::ReadSoundDefSet;
};

bool AreDefsEqual(const SoundDef& a, const SoundDef& b)
{
    if (std::strcmp(a.id, b.id) != 0 || a.type != b.type || !HaveSameBits(a.startVolume, b.startVolume) ||
        a.maxInstances != b.maxInstances || !HaveSameBits(a.minRestartTime, b.minRestartTime) || a.is3d != b.is3d ||
        a.fileNames.Count() != b.fileNames.Count())
        return false;
    if (a.is3d && (!HaveSameBits(a.startFadeDistance, b.startFadeDistance) ||
                   !HaveSameBits(a.stopFadeDistance, b.stopFadeDistance)))
        return false;
    for (int32_t i = 0; i < a.fileNames.Count(); ++i)
    {
        if (std::strcmp(a.fileNames[i], b.fileNames[i]) != 0)
            return false;
    }
    return true;
}

// What the definitions read into hold, whatever the data: names terminated inside their
// fields and a shuffle bag with room for every file name.
bool AreDefsWellFormed(const SoundDefSet& set)
{
    for (int32_t i = 0; i < set.soundDefs.Count(); ++i)
    {
        const SoundDef& def = set.soundDefs[i];
        if (!FUZZ_CHECK(std::memchr(def.id.GetBuffer(), '\0', def.id.Capacity()) != nullptr) ||
            !FUZZ_CHECK(def.shuffleBag.MaxCount() >= def.fileNames.Count()) || !FUZZ_CHECK(def.shuffleBag.IsEmpty()))
            return false;
        for (const SoundDef::FileName& fileName : def.fileNames)
        {
            if (!FUZZ_CHECK(std::memchr(fileName.GetBuffer(), '\0', SoundDef::FileName::Capacity()) != nullptr))
                return false;
        }
    }
    return true;
}

// A set written in the binary form reads back equal to itself.
void CheckRoundTrip(SoundDefSet& set)
{
    SoundDefSet reread;
    if (CheckBinaryReread([&](Archive& archive) { set.Write(archive); },
                          [&](Archive& archive) { reread.Read(archive); }))
        CheckListsEqual(set.soundDefs, reread.soundDefs, AreDefsEqual);
}

// The manifest's items written in the binary form read back the same.
void CheckManifestRoundTrip(const DataManifest& manifest)
{
    DataManifest reread;
    const auto write = [&](Archive& archive) {
        archive.WriteElementCount("manifestItemCount", manifest.GetItems().Count(), ElementCountOptions());
        for (const DataManifest::Item& item : manifest.GetItems())
            archive.WriteString("manifestItem", item.GetBuffer(), DataManifest::kItemCapacity);
    };
    if (CheckBinaryReread(write, [&](Archive& archive) { reread.ReadItems(archive); }))
    {
        CheckListsEqual(manifest.GetItems(), reread.GetItems(),
                        [](const char* a, const char* b) { return std::strcmp(a, b) == 0; });
    }
}
}

void FuzzSoundDefinitions(const uint8_t* data, size_t size)
{
    // A start volume outside 0 to 1 is reported with this assertion by design.
    FuzzOutputScope output({"startVolume >= 0.f && startVolume <= 1.f"});
    FuzzInput input(data, size);
    const uint8_t options = input.TakeByte();
    FuzzDataRoot root;
    size_t manifestSize = 0;
    const uint8_t* manifestBytes = input.TakeBytes(input.TakeUInt16(), manifestSize);
    if (!FUZZ_CHECK(!root.Write("Sound/_SoundManifest.soundManifest", manifestBytes, manifestSize).empty()))
        return;
    for (int32_t i = 0; i < 3; ++i)
    {
        size_t fileSize = 0;
        const uint8_t* fileBytes = input.TakeBytes(i < 2 ? input.TakeUInt16() : input.Remaining(), fileSize);
        if (!FUZZ_CHECK(!root.Write(std::string("Sound/") + kSetNames[i] + ".sound", fileBytes, fileSize).empty()))
            return;
    }

    DataManifest manifest;
    manifest.Load("Sound", ".soundManifest", "_SoundManifest", "fuzz");
    for (const DataManifest::Item& item : manifest.GetItems())
    {
        if (!FUZZ_CHECK(std::memchr(item.GetBuffer(), '\0', DataManifest::kItemCapacity) != nullptr))
            return;
    }
    CheckManifestRoundTrip(manifest);

    FuzzSoundSystem sounds;
    sounds.Setup();
    // A set for each listed item whose file was found, and only files of the sound folder.
    FUZZ_CHECK(sounds.SoundDefSetCount() <= manifest.GetItems().Count());
    const std::string folder = root.Path("Sound/");
    for (int32_t i = 0; i < sounds.SoundDefSetCount(); ++i)
    {
        SoundDefSet& set = *sounds.GetSoundDefSet(i);
        const std::string path = set.address.path.GetBuffer();
        if (!FUZZ_CHECK(path.compare(0, folder.size(), folder) == 0) ||
            !FUZZ_CHECK(path.find('/', folder.size()) == std::string::npos) || !AreDefsWellFormed(set))
            break;
        CheckRoundTrip(set);
        // Every definition is found by its id: it, or an earlier one of the same id.
        for (int32_t k = 0; k < set.soundDefs.Count(); ++k)
        {
            const SoundDef* found = sounds.FindSound(set.soundDefs[k].id, "fuzz");
            if (!FUZZ_CHECK(found != nullptr && std::strcmp(found->id, set.soundDefs[k].id) == 0))
                break;
        }
    }
    if ((options & 1) != 0 && sounds.SoundDefSetCount() > 0)
    {
        // A reload reads the unchanged file to the same definitions.
        SoundDefSet& set = *sounds.GetSoundDefSet(0);
        SoundDefSet before;
        before.address = set.address;
        sounds.ReadSoundDefSet(before);
        sounds.ReloadSoundDefSet(&set);
        CheckListsEqual(set.soundDefs, before.soundDefs, AreDefsEqual);
    }
    sounds.Teardown();
}
