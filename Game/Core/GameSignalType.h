// The kinds of game signals: the program's synchronous broadcast between the simulation, the
// client world and the user interface. The numbers are fixed; values no sender uses keep their
// places so that the others keep theirs.
#pragma once

#include <cstdint>

enum class GameSignalType : int32_t
{
    // The world constants were set up or one of their files was loaded again.
    WorldConstLoaded = 7,
    // A world package has been loaded.
    WorldLoaded = 10,
    // An entity of a client world was released (the entity).
    EntityReleased = 11,
    // A client world took a unit out of its entity lists (the unit).
    UnitRemoved = 12,
    // One entity definition was read again (the definition).
    EntityDefReloaded = 13,
    // The entity definitions were set up or reloaded.
    EntityDefsLoaded = 14,
    // A unit switched its ability set.
    AbilitySetChanged = 29,
    // An ability of the active player's hero changed (a swap to or from its secondary).
    ActiveHeroAbilityChanged = 30,
    // An ability of a client world was released (the ability).
    AbilityReleased = 31,
    // The client's active player got a hero or lost it (the player).
    HeroChanged = 42,
    // A buff of the active player's hero started, ended or changed what its window shows (the hero).
    ActiveHeroBuffsChanged = 44,
    // The client's active player's items changed (the player, the kind, the slot and a flag).
    ItemsChanged = 43,
    // A detection switch of a world's debug state changed, so the detection displays refresh.
    DebugDetectionSettingChanged = 46,
    // A side marked a hero as its target (the team index and the unit).
    TeamTargetHeroMarked = 57,
    // A quest started (the quest).
    QuestStarted = 58,
    // A quest ended (the quest and its winning team index, -1 for none).
    QuestEnded = 59,
    // Show a major alert (the alert's definition).
    ShowMajorAlert = 60,
};
constexpr int32_t kGameSignalTypeCount = 83;
