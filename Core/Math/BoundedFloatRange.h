// A FloatRange of a definition whose ends must lie within given bounds: a distance, a speed or a
// turn rate whose products with others of its kind must stay far inside the float range.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/FloatRange.h"

class BoundedFloatRange : public Archivable
{
public:
    // label: the range's own label, named in the report of a refused read.
    BoundedFloatRange(const char* label, FloatRange& range, float minimum, float maximum);

    // FloatRange's archive form. A read whose ends are not both within [minimum, maximum] is
    // reported with the archive's location and the label, marks the read failed and keeps the range
    // held before it.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

private:
    template <typename Io>
    void Visit(Io& io);

    const char* label;
    FloatRange& range;
    float minimum;
    float maximum;
};

// fields.Object (label, range) of a record's field list, the range bounded when read.
template <typename Fields>
void VisitBoundedFloatRange(Fields& fields, const char* label, FloatRange& range, float minimum, float maximum)
{
    BoundedFloatRange bounded(label, range, minimum, maximum);
    fields.Object(label, bounded);
}

// The same with ends of either sign up to bound: -bound to bound.
template <typename Fields>
void VisitBoundedFloatRange(Fields& fields, const char* label, FloatRange& range, float bound)
{
    VisitBoundedFloatRange(fields, label, range, -bound, bound);
}
