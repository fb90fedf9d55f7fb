/*
 * Loads the tuning constants section by section and keeps them current while their files change.
 * GetSections builds the one table that setup, reload, validation, teardown and lookup all walk,
 * so a section added there joins them together. Setup finds and loads each section's file and
 * registers it with the file watcher, whose OnFileChanged later leads back to the same LoadData.
 * Both paths end in the signal WorldConstLoaded. A Setup must be followed by Teardown before the
 * object is destroyed, or the destructor's assertion fires.
 */
#include "Game/World/WorldConst.h"

#include "Core/Data/DataSystem.h"
#include "Core/Data/FileWatcher.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/File/FileSystem.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSlots.h"

WorldConst* g_worldConst = nullptr;

namespace
{
constexpr const char* kWorldConstFolder = "WorldConst";
constexpr const char* kWorldConstExtension = ".worldConst";
// Every section's archive is opened with this one number.
constexpr int32_t kWorldConstVersion = 0;
} // namespace

WorldConst::~WorldConst()
{
    ASSERT(!isSetup);
}

void WorldConst::GetSections(SectionTable& sections)
{
    // The encyclopedia's section keeps its place with no record: only the front end's encyclopedia
    // screens would read it, and the front end has none, so no file of it is shipped or read.
    const SectionTable table = {
        {"attack", &attack},
        {"buff", &buff},
        {"damage", &damage},
        {"experience", &experience},
        {"economy", &economy},
        {"unit", &unit},
        {"terrain", &terrain},
        {"userInterface", &userInterface},
        {"hero", &hero},
        {"heroKits", &heroKits},
        {"camera", &camera},
        {"render", &render},
        {"settings", &settings},
        {"worldStatistics", &worldStatistics},
        {"lobby", &lobby},
        {"item", &item},
        {"quest", &quest},
        {"miniMap", &miniMap},
        {"goods", &goods},
        {"bounties", &bounties},
        {"loreBooks", &loreBooks},
        {"goodRewards", &goodRewards},
        {"music", &music},
        {"sound", &sound},
        {"dayNight", &dayNight},
        {"useAbilityOrdersBehavior", &useAbilityOrdersBehavior},
        {"steamStats", &steamStats},
        {"tutorial", &tutorial},
        {"challenge", &challenge},
        {"afk", &afk},
        {"rudizozovu", nullptr},
    };
    // Built-in arrays cannot be assigned whole, so the entries are copied one by one; their data
    // pointers lead into this object.
    for (int32_t i = 0; i < kSectionCount; ++i)
        sections[i] = table[i];
}

void WorldConst::Setup()
{
    ProfilerScope scope("Setup:WorldConst");
    OUTPUT_PRINT("Setup:WorldConst");
    ASSERT(!isSetup);
    SectionTable sections;
    GetSections(sections);
    for (const Section& section : sections)
    {
        if (section.data != nullptr)
            SetupData(*section.data, section.label);
    }
    // Set before the signal, so that a receiver asking IsSetup gets true.
    isSetup = true;
    SendGameSignal(GameSignal(GameSignalType::WorldConstLoaded));
}

void WorldConst::SetupData(WorldConstData& section, const char* label)
{
    if (!ASSERT(g_dataSystem != NULL))
        return;
    section.address =
        g_dataSystem->GetAddress(kWorldConstFolder, kWorldConstExtension, label, "WorldConst::SetupData", true);
    // A section without a file is neither loaded nor watched. FindSection tests the same address
    // later.
    if (!section.address.IsValid())
        return;
    LoadData(section);
    // Registered even when the load could not open the file, so a later change can still fill the
    // section. The pointer handed over is the WorldConstData base, the same one OnFileChanged
    // compares with.
    if (g_fileWatcher != nullptr)
        g_fileWatcher->Register(this, &section, section.address.path);
}

void WorldConst::LoadData(WorldConstData& section)
{
    // Comes first so that a reload does not mix new values with what the previous load built.
    section.Reset();
    Stream* stream = g_dataSystem != nullptr ? g_dataSystem->OpenStreamToReadInternal(section.address) : nullptr;
    Archive* archive =
        stream != nullptr ? g_dataSystem->OpenArchiveToRead(stream, false, kWorldConstVersion, true) : nullptr;
    if (archive != nullptr)
    {
        section.Read(*archive);
        section.OnRead();
        g_dataSystem->CloseDefinitionArchive(archive);
    }
    section.OnLoadFinished();
}

void WorldConst::ReloadData(WorldConstData& section)
{
    // The section object stays in place and only its contents change, read from the address
    // SetupData stored.
    LoadData(section);
    SendGameSignal(GameSignal(GameSignalType::WorldConstLoaded));
}

void WorldConst::OnFileChanged(void* item, const char*)
{
    SectionTable sections;
    GetSections(sections);
    for (const Section& section : sections)
    {
        if (section.data != nullptr && section.data == item)
        {
            ReloadData(*section.data);
            return;
        }
    }
    ASSERT(false);
}

void WorldConst::ValidateEntityDefIds()
{
    SectionTable sections;
    GetSections(sections);
    for (const Section& section : sections)
    {
        if (section.data != nullptr)
            section.data->ValidateEntityDefIds(section.data->address.GetPath());
    }
}

void WorldConst::Teardown()
{
    SectionTable sections;
    GetSections(sections);
    for (const Section& section : sections)
    {
        if (section.data == nullptr)
            continue;
        section.data->Reset();
        if (g_fileWatcher != nullptr)
            g_fileWatcher->Unregister(this, section.data);
    }
    // Lets Setup run again and the destructor's assertion pass.
    isSetup = false;
}

WorldConstData* WorldConst::FindSection(const char* fileName)
{
    if (fileName == nullptr || g_fileSystem == nullptr)
        return nullptr;
    SectionTable sections;
    GetSections(sections);
    for (const Section& section : sections)
    {
        if (section.data == nullptr || !section.data->address.IsValid())
            continue;
        FilePath sectionName;
        // The name comes from the file's path, not from the label: "WorldConst/attack.worldConst"
        // gives "attack".
        g_fileSystem->GetFileNameNoPathNoExtension(sectionName, section.data->address.path);
        if (AreStringsEqual(sectionName, fileName))
            return section.data;
    }
    return nullptr;
}
