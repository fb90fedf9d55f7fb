// The defence responses of one defence responder, in the order they are chosen from: at most
// four, under "defenseResponseCount" and "defenseResponse".
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedVector.h"
#include "Game/World/Const/DefenseResponse.h"

class DefenseResponseList : public Archivable
{
public:
    static constexpr int kMaxResponseCount = 4;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    FixedVector<DefenseResponse, kMaxResponseCount> responses;

private:
    template <typename Io>
    void Visit(Io& io);
};
