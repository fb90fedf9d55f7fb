// What a voice-line constraint of one kind tests: its fields (read one level under the constraint)
// and whether a line may be spoken about other by speaker.
#pragma once

#include "Core/Archive/Archive.h"

#include <memory>

class Entity;

class UnitDialogConstraintAtomic : public Archivable
{
public:
    // Owned through the constraint that made it.
    virtual ~UnitDialogConstraintAtomic() = default;
    // other: what the line refers to (an attack target), may be null; speaker: the unit speaking.
    virtual bool IsSatisfied(const Entity* other, const Entity* speaker) const = 0;
    // Reports what the data got wrong.
    virtual void Validate() const = 0;
    virtual std::unique_ptr<UnitDialogConstraintAtomic> Clone() const = 0;
};
