// One operator a world action applies at each point it works out: a kind and the atomic of that kind
// it owns. Definition data. Written as "operatorType" followed, one indent level deeper, by the
// atomic's keys; a record without a kind has no atomic and does nothing.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Game/World/Action/Point/WorldActionPointOperatorAtomic.h"
#include "Game/World/Action/WorldActionKindEnums.h"

#include <cstddef>
#include <memory>

class WorldActionPointOperator : public Archivable
{
public:
    WorldActionPointOperator() = default;
    // Copies the atomic through its archived form.
    WorldActionPointOperator(const WorldActionPointOperator& source);
    WorldActionPointOperator& operator=(const WorldActionPointOperator& source);

    // Reads the kind, replaces the atomic by a new one of that kind and reads it one indent deeper.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The factory: the atomic of type with its defaults; Invalid creates nothing, a value outside
    // the enumeration reports "false".
    static std::unique_ptr<WorldActionPointOperatorAtomic> CreateAtomic(WorldActionPointOperatorType type);
    // The storage size of the kind's atomic, for the debug size report; 0 for a kind whose atomic
    // is not in the program, and, reported "false", for a value outside the enumeration.
    static size_t AtomicSize(WorldActionPointOperatorType type);
    // Replaces the atomic by a new one of newType with its defaults.
    void SetType(WorldActionPointOperatorType newType);

    // The atomic's result; empty without an atomic.
    WorldActionResult Apply(const WorldActionParams& params, const Vector3& point, Entity* entity, float delayTime,
                            float travelTime) const;

    // The same kind and the same archived fields.
    bool operator==(const WorldActionPointOperator& rhs) const;

    WorldActionPointOperatorType operatorType = WorldActionPointOperatorType::Invalid;
    std::unique_ptr<WorldActionPointOperatorAtomic> atomic;

private:
    template <typename Io>
    void Visit(Io& io);
};
