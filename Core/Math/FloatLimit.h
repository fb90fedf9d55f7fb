// A bound of a definition that may be unlimited (an emitter that emits for
// ever): the text "*" means infinite, any other text is the range of the limit.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/FloatRange.h"

class FloatLimit : public Archivable
{
public:
    FloatLimit() = default;
    FloatLimit(const FloatLimit& rhs) = default;
    FloatLimit& operator=(const FloatLimit& rhs) = default;
    virtual ~FloatLimit() = default;

    // Archive form: bool "isInfinite", object "limit".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // "*" when infinite, else the text of the limit.
    FloatRangeText ToString() const;
    // Any text holding "*" is infinite (the limit is kept); any other text is
    // finite and read as the limit.
    void FromString(const char* text);

    bool isInfinite = false;
    FloatRange limit;
};
