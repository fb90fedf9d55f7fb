// Finds and loads every entity definition at start-up: the manifest "_EntityManifest"
// (".entityManifest", folder "Entity") lists the ".entity" files, each holding "entityCount"
// entities of "entityName", "entityType" and the kind's part. A definition's position in the
// list is its index, which EntityDefId resolves names to. The combined checksum of every file
// read is what host and clients compare before a match.
//
// A bad entity never shifts the rest of its file: a duplicate name, a name too long for an id or
// a kind the program cannot make is reported with its file and entity, its body is read past,
// and the later entities load.
#pragma once

#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/EntityType.h"

#include <cstdint>

class Archive;
class EntityDef;
struct DataAddress;

class EntityDefSystem
{
public:
    EntityDefSystem();
    // The definitions were destroyed by DestroyDefs.
    virtual ~EntityDefSystem();
    EntityDefSystem(const EntityDefSystem&) = delete;
    EntityDefSystem& operator=(const EntityDefSystem&) = delete;

    // Loads every definition of the manifest; the world constants are set up first.
    void Setup();
    // Reads the definitions of one ".entity" file again in place; an entity the file did not
    // define before is skipped.
    virtual void ReloadEntityFile(const char* path);
    // Destroys every definition with its proxy and forgets the single definitions.
    void DestroyDefs();
    // ReleaseResources on every definition.
    void ReleaseAllResources();

    // Compared without regard to case; -1 for an empty name or one that names none.
    int32_t FindDefIndex(const char* name) const;
    bool IsEntityDefIndexValid(int32_t index) const { return index >= 0 && index < defs.Count(); }
    EntityDef* GetDef(int32_t index) const;
    int32_t GetDefCount() const { return defs.Count(); }
    // The one definition of a kind that may have only one (player, order, team), or null.
    EntityDef* GetSingleDef(EntityType entityType) const;
    int32_t GetCombinedChecksum() const { return combinedChecksum; }

    void SetPrintChecksums(bool print) { printChecksums = print; }
    bool IsPrintingChecksums() const { return printChecksums; }

private:
    using EntityName = FixedString<256>;

    void LoadFile(const DataAddress& address);
    // Reads the entity's kind and body; the new definition, or null when the entity was skipped.
    EntityDef* LoadEntity(Archive& archive, const EntityName& name);
    void RegisterSingleDef(EntityDef* def);
    // Reads past the body of an entity of the kind without keeping it. A kind the program
    // cannot make is passed over by its labels; an archive without labels stops there.
    void SkipEntityBody(Archive& archive, EntityType entityType, const EntityName& name);
    void CallOnLoaded();

    DynamicVector<EntityDef*> defs;
    DynamicVector<EntityDef*> redirectBackupDefs;
    FixedArray<EntityDef*, kEntityTypeCount> singleDefs;
    int32_t combinedChecksum = 0;
    bool printChecksums = false;
};

extern EntityDefSystem* g_entityDefSystem;
