/*
 * Holds a plain pointer to the selected unit, which it does not own, and signals each change if
 * the client raises game signals. Update checks visibility on every call, and the pointer must be
 * null again before destruction.
 */
#include "Game/WorldClient/WorldClientSelection.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Entity/Damage/UnitCombatValues.h"
#include "Game/Entity/Unit/UnitTrait.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientActivePlayer.h"

WorldClientSelection::WorldClientSelection(WorldClient& client_)
    : client(client_)
{
}

WorldClientSelection::~WorldClientSelection()
{
    AssertEmpty();
}

void WorldClientSelection::SendSelectedUnitChanged() const
{
    if (client.ShouldSendGameSignals())
        SendGameSignal(GameSignal(GameSignalType::SelectedUnitChanged));
}

void WorldClientSelection::SetSelectedUnit(Entity* unit)
{
    if (unit == _selectedUnit)
        return;
    // Stored before the signal goes out, so a listener that asks for SelectedUnit gets the new
    // one.
    _selectedUnit = unit;
    SendSelectedUnitChanged();
}

void WorldClientSelection::Deselect()
{
    if (_selectedUnit == nullptr)
        return;
    _selectedUnit = nullptr;
    SendSelectedUnitChanged();
}

void WorldClientSelection::Update()
{
    ProfilerScope scope("WorldClientSelection::Update");
    // Both conditions must fail the unit: an AlwaysVisible unit stays selected even while the
    // active player does not detect it.
    if (_selectedUnit != nullptr && !client.GetActivePlayer().IsUnitDetected(_selectedUnit) &&
        !UnitHasTrait(_selectedUnit, UnitTrait::AlwaysVisible))
        Deselect();
}

void WorldClientSelection::AssertEmpty() const
{
    ASSERT_AS(_selectedUnit == nullptr, "_selectedUnit == NULL");
}
