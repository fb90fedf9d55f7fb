// A named list of world points, such as the marks along a lane, at most 20 of them.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Core/Type/FixedVector.h"

#include <cstdint>

class WorldPointGroup : public Archivable
{
public:
    static constexpr int32_t kNameCapacity = 256;
    static constexpr int32_t kMaxPointNameCount = 20;
    using Name = FixedString<kNameCapacity>;

    // "name", then "pointNameCount" (at most 20, a larger count is reported and reads no names)
    // and each "pointName".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The point name at a valid index; another is reported and answers "".
    const char* GetPointName(int32_t index) const;
    int32_t GetPointNameCount() const { return pointNames.Count(); }

    Name name;
    FixedVector<Name, kMaxPointNameCount> pointNames;

private:
    template <typename Io>
    void Visit(Io& io);
};
