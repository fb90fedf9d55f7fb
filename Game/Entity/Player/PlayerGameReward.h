// The reward good a player won in an online match, as the host announces it: the good's type,
// its name and the quantity; none until then.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

class PlayerGameReward : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kGoodNameLength = 256;
    using GoodName = FixedString<kGoodNameLength + 1>;
    static constexpr int32_t kTextCapacity = kGoodNameLength + 128;
    using Text = FixedString<kTextCapacity>;

    // "goodType" (an integer), "goodName", "quantity".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // goodType + quantity + the string hash of the name.
    void GetChecksum(int32_t& checksum) const override;

    // A good of a type, with a name, at least once.
    bool IsValid() const;
    // "{ GoodType:%s , GoodName:%s , Quantity:%d }", the type by its name.
    Text ToString() const;

    // A Qor::GoodType value; -1 for none.
    int32_t goodType = -1;
    GoodName goodName;
    int32_t quantity = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
