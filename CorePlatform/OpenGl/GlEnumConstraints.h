// Which display modes and back buffers the enumeration accepts (stands in for
// D3D9EnumConstraints); all bounds inclusive.
#pragma once

#include <cstdint>
#include <limits>

struct GlEnumConstraints
{
    static constexpr uint32_t kUnbounded = std::numeric_limits<uint32_t>::max();

    uint32_t minWidth = 0;
    uint32_t maxWidth = kUnbounded;
    uint32_t minHeight = 0;
    uint32_t maxHeight = kUnbounded;
    uint32_t minRefreshRate = 0;
    uint32_t maxRefreshRate = kUnbounded;
    bool requirePostPixelShaderBlending = false;
};
