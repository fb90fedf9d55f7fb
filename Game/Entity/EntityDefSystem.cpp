/*
 * Loads the entity definitions of the manifest's files, owns them, and answers lookups by index,
 * name or kind. Setup takes each file through LoadFile, which has LoadEntity make a definition and
 * its proxy in g_entityPool, appends it to defs and adds to the combined checksum; OnLoaded runs
 * after the last file. ReloadEntityFile reads into the existing objects, so indices and pointers
 * stay as they are. DestroyDefs has to run before the destructor, which checks that both lists are
 * empty.
 */
#include "Game/Entity/EntityDefSystem.h"

#include "Core/Archive/Archive.h"
#include "Core/Core/DeterminilisticFloatingPointControl.h"
#include "Core/Data/DataManifest.h"
#include "Core/Data/DataSystem.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/File/FileSystem.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSlots.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityPool.h"
#include "Game/World/WorldConst.h"

EntityDefSystem* g_entityDefSystem = nullptr;

namespace
{
constexpr const char* kEntityFolder = "Entity";
constexpr const char* kManifestName = "_EntityManifest";
constexpr const char* kManifestExtension = ".entityManifest";
constexpr const char* kEntityExtension = ".entity";
constexpr int32_t kEntityFileVersion = 0;
constexpr const char* kChecksumRule = "-------------------------";

// RegisterSingleDef files only these kinds in singleDefs, so GetSingleDef gives null for every
// other kind.
bool IsSingleDefKind(EntityType entityType)
{
    return entityType == EntityType::Player || entityType == EntityType::Order || entityType == EntityType::Team;
}

const char* GetLocation(Archive& archive, char (&location)[kArchiveLocationCapacity])
{
    // Terminated up front, so the buffer is a valid empty string before the archive gets it.
    location[0] = '\0';
    return archive.GetLocation(location);
}

void VerifyFloatingPoint()
{
    // The control object is optional here: without it nothing is verified.
    if (g_determinilisticFloatingPointControl != nullptr)
        DeterminilisticFloatingPointControl::Verify();
}
} // namespace

EntityDefSystem::EntityDefSystem() = default;

EntityDefSystem::~EntityDefSystem()
{
    ASSERT(defs.Count() == 0);
    ASSERT(redirectBackupDefs.Count() == 0);
}

void EntityDefSystem::Setup()
{
    ASSERT_AS(g_worldConst != nullptr && g_worldConst->IsSetup(), "g_worldConst->IsSetup()");
    ProfilerScope scope("EntityDefSystem");
    OUTPUT_PRINT("Setup:EntityDefSystem");
    // Starts from zero because LoadFile only adds to it.
    combinedChecksum = 0;
    if (!ASSERT(g_dataSystem != NULL))
        return;
    DataManifest manifest;
    manifest.Load(kEntityFolder, kManifestExtension, kManifestName, "EntityDefSystem::Setup");
    // defs is only appended to, so the order of the manifest and of the entities within each file
    // fixes every definition's index. Reordering either changes what an index in a command or
    // message refers to.
    for (const DataManifest::Item& item : manifest.GetItems())
    {
        const DataAddress address =
            g_dataSystem->GetAddress(kEntityFolder, kEntityExtension, item, "EntityDefSystem::Setup", true);
        if (address.IsValid())
            LoadFile(address);
    }
    if (printChecksums)
    {
        OUTPUT_PRINT("%s", kChecksumRule);
        OUTPUT_PRINT("CombinedChecksum = %d", combinedChecksum);
        OUTPUT_PRINT("%s", kChecksumRule);
    }
    // Waits for the last file, so OnLoaded finds every definition in place with its final index,
    // also those of later files.
    CallOnLoaded();
    SendGameSignal(GameSignal(GameSignalType::EntityDefsLoaded));
}

void EntityDefSystem::LoadFile(const DataAddress& address)
{
    Stream* stream = g_dataSystem->OpenStreamToReadInternal(address);
    Archive* archive = g_dataSystem->OpenArchiveToRead(stream, false, kEntityFileVersion, true);
    if (archive == nullptr)
        return;
    int32_t entityCount = 0;
    archive->ReadElementCount("entityCount", entityCount, ElementCountOptions{});
    // The count itself stays out of the entities' checksums, so that an entity appended to a file
    // leaves the addends of the earlier ones as they were.
    int32_t countChecksum = 0;
    // Taken right after the count is read and subtracted from each running checksum below.
    archive->GetChecksum(countChecksum);
    for (int32_t i = 0; i < entityCount && !archive->HasFailed(); ++i)
    {
        EntityName name;
        archive->ReadStringOrEmpty("entityName", name.GetBuffer(), name.Capacity());
        EntityDef* def = LoadEntity(*archive, name);
        if (def != nullptr)
        {
            // Set before RegisterSingleDef, which prints the source paths of both definitions when
            // it finds a second one of a single kind.
            def->sourceAddress = address;
            defs.PushBack(def);
            RegisterSingleDef(def);
        }
        // The running read checksum: every value of the entities up to this one counts.
        int32_t running = 0;
        archive->GetChecksum(running);
        // The factor index + 1 ties a checksum to its entity's place in the file. With c = 10 for
        // the first entity and 25 for the second, the addends are 10 * 1 + 0 = 10 and 25 * 2 + 1 =
        // 51, together 61. The arithmetic is unsigned because it may wrap, which signed integers
        // must not do. A skipped entity adds its share too, since its bytes were read.
        const uint32_t c = static_cast<uint32_t>(running) - static_cast<uint32_t>(countChecksum);
        const uint32_t index = static_cast<uint32_t>(i);
        const uint32_t addend = c * (index + 1u) + index;
        combinedChecksum = static_cast<int32_t>(static_cast<uint32_t>(combinedChecksum) + addend);
        if (printChecksums)
            OUTPUT_PRINT("%s = %d", address.GetPath(), static_cast<int32_t>(addend));
    }
    g_dataSystem->CloseDefinitionArchive(archive);
}

// The kind is read before any check, because each refusal has to hand it to SkipEntityBody to get
// past the body. All refusals return null with the archive moved on or marked as failed, so the
// loop in LoadFile needs no case of its own for them.
EntityDef* EntityDefSystem::LoadEntity(Archive& archive, const EntityName& name)
{
    VerifyFloatingPoint();
    EntityType entityType = EntityType::Invalid;
    ReadEnum(archive, "entityType", entityType);
    char location[kArchiveLocationCapacity];
    // The search ignores case, so two names that differ only in case are duplicates; the one
    // loaded first stays. An empty name gives -1 and is not treated as a duplicate.
    const int32_t existingIndex = FindDefIndex(name);
    if (existingIndex != -1)
    {
        REPORT_ERROR("Duplicate Entity name found in EntityGroup.\n\nEntity: %s\nExisting: %s\nDuplicate: %s\n",
                     name.GetBuffer(), defs[existingIndex]->entityDefId.GetName(), GetLocation(archive, location));
        SkipEntityBody(archive, entityType, name);
        return nullptr;
    }
    // A name of exactly kMaxNameLength characters is refused as well; the longest accepted one is
    // a character shorter.
    if (name.Length() >= EntityDefId::kMaxNameLength)
    {
        REPORT_ERROR("EntityDefId is too long: %s", name.GetBuffer());
        SkipEntityBody(archive, entityType, name);
        return nullptr;
    }
    // CanCreateDef is asked first because CreateDef asserts on a kind without a definition class.
    // A missing pool ends in the same report as an unknown kind.
    EntityDef* def =
        g_entityPool != nullptr && EntityPool::CanCreateDef(entityType) ? g_entityPool->CreateDef(entityType) : nullptr;
    if (!ASSERT(def != NULL))
    {
        const char* typeName = ToString(entityType);
        REPORT_ERROR("Entity definition of an unknown kind skipped.\n\nEntity: %s\nEntityType: %s\nLocation: %s",
                     name.GetBuffer(), typeName != nullptr ? typeName : "", GetLocation(archive, location));
        SkipEntityBody(archive, entityType, name);
        return nullptr;
    }
    // The kind must be set before CreateProxy below, which picks the proxy's class and its cast by
    // it.
    def->entityType = entityType;
    def->entityDefId.SetName(name);
    def->Read(archive);
    // The archive's checksum runs on from the start of the file, so the stored value also covers
    // the entities before this one.
    archive.GetChecksum(def->checksum);
    def->proxyEntity = g_entityPool->CreateProxy(def);
    return def;
}

void EntityDefSystem::RegisterSingleDef(EntityDef* def)
{
    if (!IsSingleDefKind(def->entityType))
        return;
    // Refers to the slot itself, so the assignment at the end fills the array.
    EntityDef*& single = singleDefs[static_cast<int32_t>(def->entityType)];
    if (single != nullptr)
    {
        REPORT_ERROR("Duplicate entity definition found for '%s'. Check the manifest for copies.\n\nA: %s\nB: %s",
                     ToString(def->entityType), single->sourceAddress.GetPath(), def->sourceAddress.GetPath());
        // The first definition keeps the slot. The second stays in defs with its own index and can
        // still be found by name.
        return;
    }
    single = def;
}

// Leaves the archive at the next entity in one of two ways: by reading the body into a throwaway
// definition of the same kind, or by searching for the next "entityName" label. If neither works,
// the archive is marked as failed.
void EntityDefSystem::SkipEntityBody(Archive& archive, EntityType entityType, const EntityName& name)
{
    if (EntityPool::CanCreateDef(entityType) && g_entityPool != nullptr)
    {
        EntityDef* scratch = g_entityPool->CreateDef(entityType);
        if (scratch != nullptr)
        {
            // Read consumes the fields a kept definition would, which leaves the archive exactly
            // behind the body. The scratch object gets no proxy and never enters defs, so a plain
            // delete is enough.
            scratch->Read(archive);
            delete scratch;
            return;
        }
    }
    if (archive.SkipToLabel("entityName"))
        return;
    char location[kArchiveLocationCapacity];
    REPORT_ERROR("The entities after %s cannot be read: the file does not mark where its body ends.\n\nLocation: %s",
                 name.GetBuffer(), GetLocation(archive, location));
    // The loops in LoadFile and ReloadEntityFile test HasFailed and stop here, instead of taking
    // the middle of a body for an entity name. Definitions loaded earlier from the file are kept.
    archive.MarkFailed();
}

void EntityDefSystem::CallOnLoaded()
{
    for (EntityDef* def : defs)
        def->OnLoaded();
    for (EntityDef* def : redirectBackupDefs)
        def->OnLoaded();
}

// Collects the definitions that came from the file, reads the file over them, then runs OnLoaded
// and renews their resources. The path must end in ".entity", in any case.
void EntityDefSystem::ReloadEntityFile(const char* path)
{
    if (!ASSERT(path != NULL) || !ASSERT(g_fileSystem != NULL) || !ASSERT(g_dataSystem != NULL))
        return;
    FilePath extension;
    g_fileSystem->GetExtension(extension, path);
    if (StringCompareNoCase(extension, kEntityExtension) != 0)
    {
        ASSERT(false);
        return;
    }
    FilePath fileName;
    g_fileSystem->GetFileNameNoPathNoExtension(fileName, path);
    DynamicVector<EntityDef*> fileDefs;
    for (EntityDef* def : defs)
    {
        FilePath defFileName;
        g_fileSystem->GetFileNameNoPathNoExtension(defFileName, def->sourceAddress.path);
        // Files are matched by bare name without folder or extension, so definitions from a file
        // of the same name in another folder are collected as well.
        if (StringCompareNoCase(defFileName, fileName) == 0)
            fileDefs.PushBack(def);
    }

    // Held for the whole read and given back by the Unlock below. Nothing between the two may
    // return early, or the lock would stay taken.
    if (g_determinilisticFloatingPointControl != nullptr)
        g_determinilisticFloatingPointControl->Lock();
    DataAddress address;
    address.SetFileSystemPath(path);
    Stream* stream = address.IsValid() ? g_dataSystem->OpenStreamToReadInternal(address) : nullptr;
    Archive* archive =
        stream != nullptr ? g_dataSystem->OpenArchiveToRead(stream, false, kEntityFileVersion, true) : nullptr;
    if (ASSERT(archive != NULL))
    {
        int32_t entityCount = 0;
        archive->ReadElementCount("entityCount", entityCount, ElementCountOptions{});
        for (int32_t i = 0; i < entityCount && !archive->HasFailed(); ++i)
        {
            EntityName name;
            archive->ReadStringOrEmpty("entityName", name.GetBuffer(), name.Capacity());
            EntityDef* def = nullptr;
            for (EntityDef* fileDef : fileDefs)
            {
                // The loop does not stop at a match, so the last one would win; LoadEntity's
                // duplicate check leaves at most one.
                if (AreStringsEqual(fileDef->entityDefId.GetName(), name))
                    def = fileDef;
            }
            EntityType entityType = EntityType::Invalid;
            ReadEnum(*archive, "entityType", entityType);
            // A reload never creates a definition: an entity new to the file waits for a restart.
            if (def == nullptr || !ASSERT(entityType == def->entityType))
            {
                // An entity whose kind changed in the file ends here too: its object is of the old
                // kind's class and cannot take the new body.
                SkipEntityBody(*archive, entityType, name);
                continue;
            }
            // Reads into the object already in defs, so its index, its proxy and every pointer to
            // it remain valid.
            def->Read(*archive);
            archive->GetChecksum(def->checksum);
        }
        g_dataSystem->CloseDefinitionArchive(archive);
    }
    if (g_determinilisticFloatingPointControl != nullptr)
        g_determinilisticFloatingPointControl->Unlock();

    // Runs for all definitions, not just those of this file.
    CallOnLoaded();
    // fileDefs may hold definitions the file no longer lists. They keep their old values but still
    // get their resources renewed and a signal sent.
    for (EntityDef* def : fileDefs)
    {
        def->ReleaseResources();
        def->LoadResources();
        GameSignal signal(GameSignalType::EntityDefReloaded);
        signal.entityDef = def;
        SendGameSignal(signal);
    }
    SendGameSignal(GameSignal(GameSignalType::EntityDefsLoaded));
}

void EntityDefSystem::DestroyDefs()
{
    if (ASSERT(g_entityPool != NULL))
    {
        g_entityPool->DestroyDefs(defs);
        g_entityPool->DestroyDefs(redirectBackupDefs);
    }
    // The slots point at objects that were just deleted, so they are cleared along with the lists.
    for (int32_t i = 0; i < singleDefs.Count(); ++i)
        singleDefs[i] = nullptr;
}

void EntityDefSystem::ReleaseAllResources()
{
    for (EntityDef* def : defs)
        def->ReleaseResources();
    for (EntityDef* def : redirectBackupDefs)
        def->ReleaseResources();
}

// A linear search that returns the first match. LoadEntity calls it for each entity read, so the
// cost of a load grows with the square of the definition count.
int32_t EntityDefSystem::FindDefIndex(const char* name) const
{
    ProfilerScope scope("FindDefIndex");
    if (name == nullptr || name[0] == '\0')
        return -1;
    for (int32_t i = 0; i < defs.Count(); ++i)
    {
        if (StringCompareNoCase(defs[i]->entityDefId.GetName(), name) == 0)
            return i;
    }
    return -1;
}

EntityDef* EntityDefSystem::GetDef(int32_t index) const
{
    if (!ASSERT(IsEntityDefIndexValid(index)))
        return nullptr;
    return defs[index];
}

EntityDef* EntityDefSystem::GetSingleDef(EntityType entityType) const
{
    const int32_t index = static_cast<int32_t>(entityType);
    // A kind whose value lies outside the array is answered with null and no report.
    if (!singleDefs.IsIndexValid(index))
        return nullptr;
    return singleDefs[index];
}
