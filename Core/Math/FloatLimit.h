// A bound of a definition that may be unlimited (an emitter that emits for
// ever): the text "*" means infinite, any other text is the range of the limit.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/FloatRange.h"
#include "Core/Reflect/ReflectionAdaptor.h"

class FloatLimit : public Archivable, public ReflectionAdaptor
{
public:
    FloatLimit() = default;
    FloatLimit(const FloatLimit& rhs) = default;
    FloatLimit& operator=(const FloatLimit& rhs) = default;
    ~FloatLimit() override = default;

    // Archive form: bool "isInfinite", object "limit".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // "*" when infinite, else the text of the limit.
    FloatRangeText ToString() const;
    // Any text holding "*" is infinite (the limit is kept); any other text is
    // finite and read as the limit.
    void FromString(const char* text) override;

    // The editors' parts: the bool "Infinite" and the limit "Limit" in the group "FloatLimit".
    void AddValues(ReflectionValueList& list) override;
    // ToString () into out (ReflectionAdaptor::kTextCapacity characters).
    const char* ToString(char* out) override;

    bool isInfinite = false;
    FloatRange limit;

private:
    template <typename Io>
    void Visit(Io& io);
};
