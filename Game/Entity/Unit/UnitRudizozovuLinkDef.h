// Where a unit's page lies in the in-game encyclopedia, when it has one.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Game/Window/FrontEnd/FrontEndEnums.h"

#include <cstdint>

class UnitRudizozovuLinkDef : public Archivable
{
public:
    static constexpr int32_t kTopicCapacity = 256;

    // "isLinkedToTopic"; "category" and "topic" only when it is true.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool isLinkedToTopic = false;
    RudizozovuCategoryType category = RudizozovuCategoryType::Invalid;
    // At most 255 characters.
    FixedString<kTopicCapacity> topic;

private:
    template <typename Io>
    void Visit(Io& io);
};
