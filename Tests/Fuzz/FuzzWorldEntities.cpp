/*
 * Reads arbitrary bytes as a world's entity state and checks the outcome of both a refused and an
 * accepted read. The constants and definitions are set up before the world reads anything.
 * ReadState works on the Archive base type, so text and binary input share the same checks.
 * Whatever the outcome, the list is emptied and the world's state torn down at the end.
 */
#include "Fuzz/FuzzWorldEntities.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/Archive/TextStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzEntitySystems.h"
#include "Fuzz/FuzzInput.h"
#include "Fuzz/FuzzPlayerDefinitions.h"
#include "Game/Entity/Entity.h"
#include "Game/World/World.h"

namespace
{
// A state read succeeded: every entity has its own id, ascending below the next id, in this world.
void CheckEntities(const World& world, const WorldEntities& entities)
{
    const EntityList& players = entities.Players();
    // Starting at -1 makes 0 the lowest id that passes. Requiring each id to exceed the last also
    // rules out duplicates: 0, 3, 4 passes with a next id of 5, while 0, 3, 3 fails.
    int32_t previousId = -1;
    for (EntityList::ConstIterator i = players.Begin(); i != players.End(); ++i)
    {
        const Entity* entity = *i;
        if (!FUZZ_CHECK(entity->GetId() > previousId) || !FUZZ_CHECK(entity->GetId() < entities.NextEntityId()) ||
            !FUZZ_CHECK(entity->World() == &world))
            return;
        previousId = entity->GetId();
    }
    // With only the player definition present, every registered entity must also be in the player
    // list.
    FUZZ_CHECK(entities.EntityCount() == players.Count());
}

void ReadState(Archive& archive, World& world, EntityList& list)
{
    WorldEntities& entities = world.Entities();
    Entity* owner = nullptr;
    entities.BeginReadContent(archive);
    entities.Read(archive);
    // The references are skipped once the registry's part has failed, but EndReadContent is still
    // called, as it closes the read and gives the final verdict.
    if (!entities.HasReadFailed())
    {
        entities.ReadEntityReference(archive, "owner", &owner);
        entities.ReadEntityReferenceList(archive, "allies", list);
    }
    if (!entities.EndReadContent(archive))
    {
        // A refused read must not leave the caller a pointer to an entity.
        FUZZ_CHECK(owner == nullptr);
        return;
    }
    CheckEntities(world, entities);
    // A null owner is a valid result, whereas a null entry in the list is not.
    FUZZ_CHECK(owner == nullptr || owner->World() == &world);
    for (EntityList::ConstIterator i = list.Begin(); i != list.End(); ++i)
        FUZZ_CHECK(*i != nullptr && (*i)->World() == &world);
}
} // namespace

void FuzzWorldEntities(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const bool isBinary = (input.TakeByte() & 1) != 0;
    size_t stateSize = 0;
    const uint8_t* stateBytes = input.TakeBytes(input.Remaining(), stateSize);
    FuzzDataRoot root;
    if (!FUZZ_CHECK(WritePlayerDefinitions(root.Root())))
        return;
    FuzzEntitySystems systems;
    {
        FuzzOutputScope setupOutput;
        systems.SetupConstants();
        systems.DefSystem().Setup();
    }

    FuzzOutputScope output;
    World world("Server");
    EntityList list;
    MemoryStream stream(stateBytes, static_cast<uint32_t>(stateSize));
    if (isBinary)
    {
        BinaryStreamArchive archive(&stream);
        ReadState(archive, world, list);
    }
    else
    {
        TextStreamArchive archive(&stream, false);
        ReadState(archive, world, list);
    }
    // The list refers to entities of this world, so it is emptied before they are torn down.
    list.Clear();
    // The caller tears a state down, whole or partial.
    world.TeardownState();
}
