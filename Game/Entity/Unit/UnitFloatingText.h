// The unit component ("floatingText") that gathers what the simulation reports for its unit as
// floating texts, kind by kind: values of a kind that arrive within the kind's throttle time add up
// into one text, a kind may ask for a smallest sum, and the player's "Display" settings choose
// which units (own, allied, enemy) show which kinds. A due text becomes one instance of the main
// view's floating text, only when the unit was drawn in the latest frame. It exists only for a
// world with a client that presents it; nothing of it is archived or summed. Main thread only.
#pragma once

#include "Core/String/FixedString.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/Unit/UnitFloatingTextEntry.h"
#include "Game/Render/MainViewFloatingTextEnums.h"

#include <cstdint>

class Entity;
class MainViewFloatingTextData;
class WorldClientRoles;
class WorldClientFloatingText;

class UnitFloatingText
{
public:
    static constexpr int32_t kTextCapacity = 256;
    static constexpr int32_t kNumberCapacity = 51;
    using Text = FixedString<kTextCapacity>;

    explicit UnitFloatingText(Entity* thisEntity);

    // Adds value to the kind's entry when the kind shows a number ("needsNumberValue"), else drops
    // it. True when the entry was idle and starts gathering now, until the world's time plus the
    // kind's "throttleTime"; false while it gathers already, and for a kind outside the table
    // (reported).
    bool AddValue(MainViewFloatingTextType type, float value);
    // AddValue, with the unit registered with the view's floating text when that started the
    // unit's first gathering. Nothing on a world without a presenting client.
    void Show(MainViewFloatingTextType type) { ShowValue(type, 0.0f); }
    void ShowValue(MainViewFloatingTextType type, float value);

    // Every step of the view while the unit is listed: each entry in kind order, then whether any
    // still gathers (the view drops the unit when not).
    bool Update();
    // An active entry: a due one becomes an instance when the unit was drawn in the latest frame
    // and goes idle either way; one not due goes idle only when its kind resets early
    // ("resetDataIfAddedToSoon"), else it keeps gathering.
    void UpdateEntry(UnitFloatingTextEntry& entry);
    // The sum reached the kind's "minValueThreshold", its throttle time is over and the kind's
    // "Display" setting shows it on this unit. False without a world client.
    bool IsDue(const UnitFloatingTextEntry& entry) const;
    // The number (the sum rounded, halves upward, "%.0f") put into the kind's "stringFormat", or
    // the number alone without one; the text of "stringFormat" for a kind without a number.
    Text GetText(const UnitFloatingTextEntry& entry) const;

    // The unit leaves the world: out of the view's list when it is there, every entry idle. Its
    // instances are the client's to remove (WorldClient::OnUnitReleased).
    void OnReleased();

    bool HasNewFloatingTextData() const { return hasNewFloatingTextData; }
    // The entry of the kind; null, reported, for a kind outside the table.
    const UnitFloatingTextEntry* Entry(MainViewFloatingTextType type) const;

    // Whether the "Display" setting value admits the kind on a unit of the given relation to the
    // active player. Values outside the setting's choices are reported and show nothing.
    static bool IsShownByRelationSetting(int32_t setting, bool isOwnedByActivePlayer, bool isOnActivePlayersTeam);
    static bool IsShownByPlayerIncreasesSetting(int32_t setting, MainViewFloatingTextType type);

private:
    WorldClientRoles* Client() const;
    WorldClientFloatingText* View() const;
    float Now() const;
    bool IsShownToActivePlayer(MainViewFloatingTextType type) const;
    bool WasDrawnThisFrame() const;
    static MainViewFloatingTextData* Data(MainViewFloatingTextType type);

    Entity* thisEntity;
    FixedArray<UnitFloatingTextEntry, kMainViewFloatingTextTypeCount> entries;
    bool hasNewFloatingTextData = false;
};
