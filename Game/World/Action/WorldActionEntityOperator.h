// One operator a world action applies to each entity it picks: a kind and the atomic of that kind
// it owns. Definition data. Written as "operatorType" followed, one indent level deeper, by the
// atomic's keys; a record without a kind, or of a kind whose atomic is not in the program, has no
// atomic and does nothing.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"
#include "Game/World/Action/WorldActionKindEnums.h"

#include <cstddef>
#include <memory>

class WorldActionEntityOperator : public Archivable
{
public:
    WorldActionEntityOperator() = default;
    // Copies the atomic through its archived form.
    WorldActionEntityOperator(const WorldActionEntityOperator& source);
    WorldActionEntityOperator& operator=(const WorldActionEntityOperator& source);

    // Reads the kind, replaces the atomic by a new one of that kind and reads it one indent deeper.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The factory: the atomic of type with its defaults. Asserts "atomic == NULL" for a filled slot
    // (and creates nothing); Invalid creates nothing; a kind outside the enumeration reports
    // "false", and a kind whose atomic is not in the program is treated alike.
    static std::unique_ptr<WorldActionEntityOperatorAtomic> CreateAtomic(WorldActionEntityOperatorType type);
    // Replaces the atomic by a new one of newType with its defaults.
    void SetType(WorldActionEntityOperatorType newType);
    // The storage size of the kind's atomic, for the debug size report; 0 for a kind whose atomic
    // is not in the program, and, reported "false", for a value outside the enumeration.
    static size_t AtomicSize(WorldActionEntityOperatorType type);

    // The atomic's result; all zero without an atomic.
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const;
    void ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs);
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const;
    void Validate(const EntityDef& def) const;
    void ValidateForTriggerEvent(int32_t triggerEvent, const EntityDef& def) const;

    // The same kind and the same archived fields.
    bool operator==(const WorldActionEntityOperator& rhs) const;

    WorldActionEntityOperatorType operatorType = WorldActionEntityOperatorType::Invalid;
    std::unique_ptr<WorldActionEntityOperatorAtomic> atomic;

private:
    template <typename Io>
    void Visit(Io& io);
};
