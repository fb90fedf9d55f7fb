// A key that starts an ability: Normal enters targeting with the cursor, Quick uses it at once
// where the cursor points (or, when the player asks for it, on the key's release), Smart lets the
// host pick the target. Its ability is looked up on every press, release and sync from its source:
// the hero's special, emote or recall ability, or the item on an item or glyph button or in the
// quest slots. A Preference input follows the player's casting preferences for the ability in its
// slot, kept for the ability itself and for the one it swaps to. Commands leave only through
// WorldClient::SendCommand; a refused use is answered with input feedback.
#pragma once

#include "Game/Input/GameInput.h"
#include "Game/Input/UseAbilityInputCastBehavoir.h"

#include <cstdint>

class Entity;
class GameInputPreferences;

class UseAbilityInput : public GameInput
{
public:
    enum class Source : int32_t
    {
        SpecialAbility,
        ItemButton,
        GlyphButton,
        QuestItem,
        QuestRewardItem,
        EmoteAbility,
        RecallAbility,
    };

    // index: the slot or button; -1 where the source has none.
    UseAbilityInput(GameInputId id, UseAbilityInputCastBehavoir castBehavoir, Source source, int32_t index);

    UseAbilityInputCastBehavoir GetCastBehavoir() const { return castBehavoir; }
    Source GetSource() const { return source; }

    // A Preference input takes the stored behaviour and move flag of the ability in its slot and
    // of the one it swaps to, logging each change.
    void SyncToPreferences(const GameInputPreferences& preferences);
    // A press or release under the standard check; anything else does nothing.
    void OnInputChanged(const Input& input) override;
    void OnPressed() override;
    void OnReleased();

    // What the last sync took for the ability itself and for its swap.
    UseAbilityInputCastBehavoir GetPreferredCastBehavoir(bool forSwap) const;
    bool GetPreferredMoveWithinRange(bool forSwap) const;

private:
    // The pairing of one ability: itself (0) or the one it swaps to (1).
    struct Preferred
    {
        UseAbilityInputCastBehavoir castBehavoir = UseAbilityInputCastBehavoir::Normal;
        bool shouldMoveWithinRange = false;
    };

    // The ability of the source, or null: while a recording plays back, without an active player
    // or hero, or with nothing in the slot.
    Entity* ResolveAbility() const;
    // The ability the resolved one currently swaps to; pairing tells which preferences apply.
    Entity* ResolveActiveAbility(int32_t& pairing) const;
    UseAbilityInputCastBehavoir BehavoirOf(int32_t pairing) const;
    // Adopts the preferences of one definition into a pairing.
    void SyncPairing(const GameInputPreferences& preferences, const Entity& proxy, Preferred& preferred);
    void SendUseCommand(const Entity& ability, bool shouldMoveToWithinRange, bool isSmart) const;
    void UseAtCursor(Entity& ability, bool shouldMoveToWithinRange) const;
    // The player's switch as it stands: the fixed Quick keys follow it as well as the Preference
    // ones, which a copy taken at the Preference keys' sync would not give them.
    bool ShouldQuickCastOnKeyUp() const;

    const UseAbilityInputCastBehavoir castBehavoir;
    const Source source;
    Preferred preferred[2];
};
