#include "Fuzz/FuzzEntityDefinitions.h"

#include "Fuzz/FuzzBuffDefinitions.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzEntitySystems.h"
#include "Fuzz/FuzzInput.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/UnitAiDef.h"

#include <cstring>
#include <string>

// An entity of a kind the program cannot make, and one whose kind a reload finds changed,
// are reported with these assertions by design, as are the data faults of ability definitions
// and the gear of item definitions that names no ability or a value type outside the table, and
// the try-hero heroes of a hero definition that name no definition, and a quest creep that waits
// with one time only, and a unit without skins or whose skin groups do not match, and a skin's
// animator entry of no animation type, a skin with more flair effects than its wearer has room for,
// an add-on whose meshes are not all shaded alike, a unit that cuts the navigation mesh with a
// polygon of no vertices, and a dialog constraint of a type that makes no constraint.
#define ENTITY_DEFINITION_DATA_ASSERTS                                                                            \
    "def != NULL", "entityType == def->entityType", "ability.ProxyEntity() != NULL", "IsIndexValid(i)",           \
        "friendlyHero != NULL", "enemyHero != NULL", UnitAiDef::kWaitTimesAssertion, "skinGroupDefs.Count() > 0", \
        "skinIndexCount > 0", "currentSkin != NULL", "blacklistedAbilities.Count() == 0",                         \
        "type != UnitAnimationType::Invalid", "flairDefs.Count() <= MaxFlairCount",                               \
        "meshes.At(i).shaderType == shaderType", "navMeshPolygon.Vertices().Count() > 0", "_atomic != NULL",      \
        BUFF_DEFINITION_DATA_ASSERTS

namespace
{
constexpr const char* kManifest = "TXT\r\nversionNumber 0\r\nmanifestItemCount 1\r\nmanifestItem \"Fuzz\"\r\n";

// What every loaded definition holds, whatever the file: a short name found at its own index,
// its kind, and a proxy of that kind when it has one.
void CheckDefinitions(const EntityDefSystem& defSystem)
{
    for (int32_t i = 0; i < defSystem.GetDefCount(); ++i)
    {
        const EntityDef* def = defSystem.GetDef(i);
        const char* name = def->entityDefId.GetName();
        if (!FUZZ_CHECK(std::strlen(name) < EntityDefId::kMaxNameLength) ||
            !FUZZ_CHECK(name[0] == '\0' || defSystem.FindDefIndex(name) == i) ||
            !FUZZ_CHECK(EntityPool::CanCreateDef(def->entityType)))
            return;
        if (def->proxyEntity != nullptr &&
            (!FUZZ_CHECK(def->proxyEntity->IsProxy()) || !FUZZ_CHECK(def->proxyEntity->Def() == def)))
            return;
    }
}
}

void FuzzEntityDefinitions(const uint8_t* data, size_t size)
{
    FuzzOutputScope output({ENTITY_DEFINITION_DATA_ASSERTS});
    FuzzInput input(data, size);
    const uint8_t options = input.TakeByte();
    FuzzDataRoot root;
    size_t fileSize = 0;
    const uint8_t* fileBytes = input.TakeBytes(input.Remaining(), fileSize);
    if (!FUZZ_CHECK(!root.Write("Entity/_EntityManifest.entityManifest", reinterpret_cast<const uint8_t*>(kManifest),
                                std::strlen(kManifest))
                         .empty()))
        return;
    const std::string path = root.Write("Entity/Fuzz.entity", fileBytes, fileSize);
    if (!FUZZ_CHECK(!path.empty()))
        return;

    FuzzEntitySystems systems;
    systems.SetupConstants();
    EntityDefSystem& defSystem = systems.DefSystem();
    defSystem.Setup();
    CheckDefinitions(defSystem);
    const int32_t defCount = defSystem.GetDefCount();
    const int32_t checksum = defSystem.GetCombinedChecksum();

    // The same file gives the same definitions and checksum again. Reading the file is nearly all
    // an input costs, so only the inputs that ask read it twice.
    if ((options & 2) != 0)
    {
        defSystem.DestroyDefs();
        defSystem.Setup();
        FUZZ_CHECK(defSystem.GetDefCount() == defCount);
        FUZZ_CHECK(defSystem.GetCombinedChecksum() == checksum);
    }

    if ((options & 1) != 0)
    {
        // A reload never adds or drops a definition. It is a development facility: a file it can no
        // longer read is reported with an assertion by design.
        {
            FuzzOutputScope reloadOutput({ENTITY_DEFINITION_DATA_ASSERTS, "archive != NULL"});
            defSystem.ReloadEntityFile(path.c_str());
        }
        FUZZ_CHECK(defSystem.GetDefCount() == defCount);
        CheckDefinitions(defSystem);
    }
}
