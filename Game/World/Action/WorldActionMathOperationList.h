// A short list of arithmetic steps applied in order to one number: a buff float value or an
// ability's charges. Shared by the actions and entity operators that change such numbers.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedVector.h"
#include "Game/World/Action/WorldActionMathOperation.h"

#include <cstdint>

class Entity;
class WorldActionParams;

class WorldActionMathOperationList
{
public:
    static constexpr int32_t kMaxCount = 5;

    // "operatorCount" (element count) with that many "operator" records; an overlong list is
    // reported and none of it is kept.
    void Read(Archive& archive);
    void Write(Archive& archive);
    // x after every operation in list order.
    float Evaluate(const WorldActionParams& params, float x, Entity* primary, Entity* secondary) const;

    FixedVector<WorldActionMathOperation, kMaxCount> operations;

private:
    template <typename Io>
    void Visit(Io& io);
};
