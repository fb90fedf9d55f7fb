// A GLSL program of the tests' own for drawing 2D vertices in the back buffer's pixels: a vertex's
// x and y are pixels from the top-left, its colour is B, G, R, A bytes, and the fragment is the
// colour times the texture bound to unit 0 (or the colour alone). Its attributes sit at the effect
// format's locations (0 position, 2 colour, 3 texture coordinate). A test fixture, not a shader.
#pragma once

#include "CorePlatform/OpenGl/GlPrim2DVertex.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <epoxy/gl.h>
#include <string>

// The program draws the 2D batches' vertices.
using GlTestVertex = GlPrim2DVertex;
inline constexpr const GlVertexAttribute* kGlTestVertexLayout = kGlPrim2DVertexLayout;
constexpr int32_t kGlTestVertexLayoutCount = kGlPrim2DVertexLayoutCount;

class GlTestQuadProgram
{
public:
    GlTestQuadProgram()
    {
        const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec4 inPosition;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inTexCoord0;
uniform vec2 TargetSize;
out vec4 color;
out vec2 texCoord;
void main()
{
    gl_Position = vec4(inPosition.x / TargetSize.x * 2.0 - 1.0, 1.0 - inPosition.y / TargetSize.y * 2.0, 0.0, 1.0);
    color = inColor;
    texCoord = inTexCoord0;
}
)";
        const char* fragmentSource = R"(#version 330 core
uniform sampler2D DiffuseTexture;
uniform int IsTextured;
in vec4 color;
in vec2 texCoord;
out vec4 outColor;
void main()
{
    outColor = IsTextured != 0 ? color * texture(DiffuseTexture, texCoord) : color;
}
)";
        const GLuint vertexShader = Compile(GL_VERTEX_SHADER, vertexSource);
        const GLuint fragmentShader = Compile(GL_FRAGMENT_SHADER, fragmentSource);
        program = glCreateProgram();
        glAttachShader(program, vertexShader);
        glAttachShader(program, fragmentShader);
        glLinkProgram(program);
        glDeleteShader(vertexShader);
        glDeleteShader(fragmentShader);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        EXPECT_EQ(linked, GL_TRUE) << "the test program does not link";
    }
    ~GlTestQuadProgram()
    {
        glDeleteBuffers(1, &quadBuffer);
        glDeleteVertexArrays(1, &quadArray);
        glDeleteProgram(program);
    }
    GlTestQuadProgram(const GlTestQuadProgram&) = delete;
    GlTestQuadProgram& operator=(const GlTestQuadProgram&) = delete;

    // Draws with the program from now on over a target of the size; texture 0 draws colours alone.
    // Blending and depth are off, and the texture samples its nearest texel.
    void Use(int32_t targetWidth, int32_t targetHeight, uint32_t texture)
    {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "TargetSize"), float(targetWidth), float(targetHeight));
        glUniform1i(glGetUniformLocation(program, "DiffuseTexture"), 0);
        glUniform1i(glGetUniformLocation(program, "IsTextured"), texture != 0 ? 1 : 0);
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        if (texture != 0)
        {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        }
    }

    // One quad from (left, top) to (right, bottom) in pixels, in the colour, showing the whole of
    // the texture (texture 0: the colour alone), drawn through a buffer of the program's own.
    void DrawQuad(int32_t targetWidth, int32_t targetHeight, float left, float top, float right, float bottom,
                  uint32_t argb, uint32_t texture)
    {
        if (quadArray == 0)
        {
            glGenVertexArrays(1, &quadArray);
            glGenBuffers(1, &quadBuffer);
            glBindVertexArray(quadArray);
            glBindBuffer(GL_ARRAY_BUFFER, quadBuffer);
            for (int32_t i = 0; i < kGlTestVertexLayoutCount; ++i)
            {
                const GlVertexAttribute& attribute = kGlTestVertexLayout[i];
                glEnableVertexAttribArray(attribute.location);
                glVertexAttribPointer(attribute.location, attribute.componentCount, attribute.type,
                                      attribute.isNormalized ? GL_TRUE : GL_FALSE, sizeof(GlTestVertex),
                                      reinterpret_cast<const void*>(uintptr_t(attribute.offset)));
            }
        }
        const GlTestVertex corners[4] = {{left, top, 0, 1, argb, 0, 0, 0},
                                         {right, top, 0, 1, argb, 0, 1, 0},
                                         {left, bottom, 0, 1, argb, 0, 0, 1},
                                         {right, bottom, 0, 1, argb, 0, 1, 1}};
        Use(targetWidth, targetHeight, texture);
        glBindVertexArray(quadArray);
        glBindBuffer(GL_ARRAY_BUFFER, quadBuffer);
        glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glBindVertexArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }

private:
    static GLuint Compile(GLenum kind, const char* source)
    {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        GLint compiled = GL_FALSE;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        if (compiled != GL_TRUE)
        {
            char log[1024] = {};
            glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
            ADD_FAILURE() << "the test program does not compile: " << log;
        }
        return shader;
    }

    GLuint program = 0;
    GLuint quadArray = 0;
    GLuint quadBuffer = 0;
};
