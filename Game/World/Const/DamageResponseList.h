// The damage responses of one damage responder: at most five, under "damageResponseCount" and
// "damageResponse".
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedVector.h"
#include "Game/World/Const/DamageResponse.h"

class DamageResponseList : public Archivable
{
public:
    static constexpr int kMaxResponseCount = 5;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    FixedVector<DamageResponse, kMaxResponseCount> responses;

private:
    template <typename Io>
    void Visit(Io& io);
};
