// Prop-triangles map items written as text for tests: triangles by their corners, each normal
// (0, 1, 0) and each decal vector (1, 0, 0), facing up or down, and level decks of two.
#pragma once

#include "Core/Math/Vector3.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct PropCorners
{
    Vector3 p0;
    Vector3 p1;
    Vector3 p2;
};

inline std::string PropVectorText(const Vector3& v)
{
    char text[96];
    std::snprintf(text, sizeof(text), "%.9g, %.9g, %.9g", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

// A prop-triangles item of the triangles, each normal (0, 1, 0) and each decal vector (1, 0, 0).
inline std::string PropTrianglesItem(const std::vector<PropCorners>& triangles)
{
    std::string text = "TXT\r\nversionNumber 0\r\ncount " + std::to_string(triangles.size()) + "\r\n";
    for (const PropCorners& t : triangles)
    {
        text += "triangle\r\n";
        const Vector3 corners[3] = {t.p0, t.p1, t.p2};
        for (int32_t i = 0; i < 3; ++i)
            text += "\tp" + std::to_string(i) + " " + PropVectorText(corners[i]) + "\r\n";
        for (int32_t i = 0; i < 3; ++i)
            text += "\tn" + std::to_string(i) + " 0.0, 1.0, 0.0\r\n";
        for (int32_t i = 0; i < 3; ++i)
            text += "\tt" + std::to_string(i) + " 1.0, 0.0, 0.0\r\n";
    }
    return text;
}

// Facing up: (p0, p1, p2) runs clockwise seen from above.
inline PropCorners PropUp(const Vector3& p0, const Vector3& p1, const Vector3& p2)
{
    return PropCorners{p0, p1, p2};
}

// Facing down: the same corners the other way round.
inline PropCorners PropDown(const Vector3& p0, const Vector3& p1, const Vector3& p2)
{
    return PropCorners{p0, p2, p1};
}

// The two upward triangles of a level deck over [x0, x1] x [z0, z1] at height y.
inline std::vector<PropCorners> PropDeck(float x0, float z0, float x1, float z1, float y)
{
    return {PropUp(Vector3(x0, y, z0), Vector3(x0, y, z1), Vector3(x1, y, z0)),
            PropUp(Vector3(x1, y, z1), Vector3(x1, y, z0), Vector3(x0, y, z1))};
}

inline std::vector<PropCorners> PropJoined(std::vector<PropCorners> a, const std::vector<PropCorners>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
