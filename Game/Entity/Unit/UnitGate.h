// The gate part of every unit (its `gate`). A gate (a unit with the trait Gate) notices the allied
// units that can move and stand at it and is open while there is one; both sides keep the
// relation: the gate lists the units in it, each such unit the gates it is in. The relation changes
// only at a scan, every 50 ticks, and when an entity is released.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/EntityList.h"

#include <cstdint>

class Entity;

class UnitGate : public Archivable, public Checksummable
{
public:
    // The scan reaches this many collision radii of the gate.
    static constexpr float kScanRadiusScale = 1.1f;

    explicit UnitGate(Entity* thisEntity);
    // Both lists are empty by now; a unit still in a gate, or a gate still holding units, is reported.
    virtual ~UnitGate();
    UnitGate(const UnitGate&) = delete;
    UnitGate& operator=(const UnitGate&) = delete;

    // One scan of this unit's gate; nothing for a unit that is no gate.
    void Update();
    // This unit is in gate from now on.
    void AddGate(Entity* gate);
    // entity is released: the relation forgets it on both sides.
    void RemoveEntity(Entity* entity);
    // Every unit of the world goes: every reference to a unit is let go of, without telling anyone.
    void ForgetUnits();

    bool IsOpen() const { return isOpen; }
    const EntityList& UnitsInGate() const { return unitsInGate; }
    const EntityList& Gates() const { return gates; }

    // "isOpen", "unitsInGate", "gates".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(
            relationSum.Get([this] { return (isOpen ? 1u : 0u) + unitsInGate.IdChecksum() + gates.IdChecksum(); }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return relationSum; }

private:
    bool Qualifies(Entity* unit) const;
    void RemoveGate(Entity* gate);

    Entity* thisEntity;
    bool isOpen = false;
    EntityList unitsInGate;
    EntityList gates;
    // Marked wherever the flag or either list changes or is read.
    PartKeptChecksum relationSum;

    template <typename Io>
    void Visit(Io& io);
};
