// Texture coordinates: a point of a texture (u to the right, v down, 0 to 1
// across the whole texture), a rectangle of them, and the four corners of a
// quad taken from such a rectangle.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"

struct Uv : public Archivable, public Checksummable
{
    constexpr Uv() = default;
    constexpr Uv(float _u, float _v)
        : u(_u)
        , v(_v)
    {
    }
    constexpr Uv(const Uv&) = default;
    Uv& operator=(const Uv&) = default;

    // "u", "v".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // C(u) + 2 x C(v) + 1 with C the Fletcher-32 of a float: the weight keeps
    // (u, v) and (v, u) apart.
    void GetChecksum(int32_t& checksum) const override;

    float u = 0.0f;
    float v = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};

struct UvRect : public Archivable, public Checksummable
{
    constexpr UvRect() = default;
    constexpr UvRect(float _leftU, float _topV, float _rightU, float _bottomV)
        : leftU(_leftU)
        , topV(_topV)
        , rightU(_rightU)
        , bottomV(_bottomV)
    {
    }
    constexpr UvRect(const UvRect&) = default;
    UvRect& operator=(const UvRect&) = default;

    // "leftU", "topV", "rightU", "bottomV".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // C(leftU) + C(topV) + C(rightU) + C(bottomV), C the Fletcher-32 of a float.
    void GetChecksum(int32_t& checksum) const override;

    // The whole texture by default.
    float leftU = 0.0f;
    float topV = 0.0f;
    float rightU = 1.0f;
    float bottomV = 1.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};

// The corners top-left, top-right, bottom-right, bottom-left.
struct UvQuad
{
    Uv corners[4];
};

constexpr UvQuad MakeUvQuad(const UvRect& rect)
{
    return UvQuad{{Uv(rect.leftU, rect.topV), Uv(rect.rightU, rect.topV), Uv(rect.rightU, rect.bottomV),
                   Uv(rect.leftU, rect.bottomV)}};
}

// The corners of the whole texture, for quads drawn with all of it. Constant:
// ready before any code runs, whatever the order in which globals are set up.
inline constexpr UvQuad g_fullUvQuad = MakeUvQuad(UvRect(0.0f, 0.0f, 1.0f, 1.0f));
