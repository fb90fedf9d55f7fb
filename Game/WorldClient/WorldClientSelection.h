// The one unit the local player has selected in the world view. The view's input sets it; the
// client drops it when the active player can no longer see it (unless it is always visible) and
// when it leaves the world. Every change raises SelectedUnitChanged.
#pragma once

class Entity;
class WorldClient;

class WorldClientSelection
{
public:
    explicit WorldClientSelection(WorldClient& client);
    // Asserts that nothing is selected any more.
    ~WorldClientSelection();
    WorldClientSelection(const WorldClientSelection&) = delete;
    WorldClientSelection& operator=(const WorldClientSelection&) = delete;

    // The view's choice; null deselects. Signalled only when it changes.
    void SetSelectedUnit(Entity* unit);
    Entity* SelectedUnit() const { return _selectedUnit; }
    // Forgets the selection and signals; nothing while none is selected.
    void Deselect();
    // Every client tick: a selected unit the active player does not detect and that is not
    // AlwaysVisible is deselected.
    void Update();
    // At teardown the selection must be gone, which the units' release saw to.
    void AssertEmpty() const;

private:
    void SendSelectedUnitChanged() const;

    WorldClient& client;
    Entity* _selectedUnit = nullptr;
};
