/*
 * Wraps the OpenGL calls that make, delete and fill objects, and builds shader programs from
 * source. A GlProgram compiles both stages behind a shared prelude, links them, then ties its
 * samplers and its `Frame` block to fixed slots. Textures and uniforms can thus be bound once by
 * slot, whichever program draws. Compile and link failures end in a FatalError with the driver's
 * message.
 */
#include "backends/opengl/GlObjects.h"

#include "backends/opengl/Shaders.h"
#include "platform/system/FatalError.h"

#include <fmt/core.h>

#include <array>

namespace Halvesk {
namespace {

/// In the order of TextureUnit.
constexpr std::array SamplerNames{"picture",  "glyphs",      "shadows",   "solidDepth",   "instances",  "poses",
                                  "lightmap", "quadCorners", "particles", "ribbonPoints", "quadRecords"};

void AttachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // The prelude goes first, so its declarations hold in each shader. The null lengths below mean
    // that both strings end in a zero.
    const std::array pieces{Shaders::Prelude, source};
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // This merely marks the shader, which lives on while it is attached to the program. Done
    // before the check, it also covers the throw.
    glDeleteShader(shader);
    if (!isCompiled) {
        throw FatalError(fmt::format("The graphics driver refuses a shader: {}", message.data()));
    }
}

} // namespace

// The glGen calls reserve a name, and the object takes shape when it is first bound; a program
// exists at once.
GLuint CreateGlObject(GlKind kind) {
    GLuint name = 0;
    switch (kind) {
    case GlKind::Buffer: glGenBuffers(1, &name); break;
    case GlKind::Texture: glGenTextures(1, &name); break;
    case GlKind::VertexArray: glGenVertexArrays(1, &name); break;
    case GlKind::Framebuffer: glGenFramebuffers(1, &name); break;
    case GlKind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case GlKind::Program: name = glCreateProgram(); break;
    }
    return name;
}

// OpenGL ignores the name 0 in all of these calls.
void DeleteGlObject(GlKind kind, GLuint name) {
    switch (kind) {
    case GlKind::Buffer: glDeleteBuffers(1, &name); break;
    case GlKind::Texture: glDeleteTextures(1, &name); break;
    case GlKind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case GlKind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case GlKind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case GlKind::Program: glDeleteProgram(name); break;
    }
}

void BindTexture(TextureUnit unit, GLuint texture, GLenum target) {
    // The unit stays active afterwards, and callers count on it: AllocateTexture and
    // glTexParameteri then act on this texture.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(target, texture);
}

void AllocateTexture(GLint internalFormat, GLenum format, int width, int height, GLint filter) {
    // Null pixels reserve storage with undefined contents. The pixel type describes data that is
    // not there, so it does for depth formats too.
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
    // The default filter wants mipmaps, and a texture with this single level would count as
    // incomplete under it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Locations are handed out from 0 in the order of the list, which must match the shader's inputs.
// The buffer and vertex array bound at the time of the call are the ones described.
void DescribeVertices(std::size_t stride, std::initializer_list<VertexField> fields) {
    GLuint location = 0;
    for (const VertexField& field : fields) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, field.count, field.type, field.isNormalized, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(field.offset));
    }
}

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    AttachShader(program, GL_VERTEX_SHADER, vertexSource);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        throw FatalError(fmt::format("The graphics driver cannot link a shader: {}", message.data()));
    }

    // glUniform1i writes to the program in use, so this must come before the loop.
    Use();
    for (std::size_t unit = 0; unit < SamplerNames.size(); ++unit) {
        // A sampler's place in SamplerNames is its unit: "glyphs" is at 1 and reads from unit 1. A
        // name out of order would read another's texture.
        glUniform1i(Uniform(SamplerNames[unit]), static_cast<GLint>(unit));
    }
    // A program whose shaders make no use of the block has no index for it, and is left as it is.
    if (const GLuint block = glGetUniformBlockIndex(program, "Frame"); block != GL_INVALID_INDEX) {
        glUniformBlockBinding(program, block, FrameBlockBinding);
    }
}

} // namespace Halvesk
