// One entry of a target-set action's operator list: an operator and the constraint that decides,
// per picked entity, whether it applies. Read and written as the constraint followed by the
// operator; a fresh entry has neither kind.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/World/Action/WorldActionConstraint.h"
#include "Game/World/Action/WorldActionEntityOperator.h"

class WorldActionConstrainedEntityOperator : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool operator==(const WorldActionConstrainedEntityOperator& rhs) const;

    WorldActionConstraint constraint;
    WorldActionEntityOperator entityOperator;

private:
    template <typename Io>
    void Visit(Io& io);
};
