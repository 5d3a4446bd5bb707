#pragma once

#include <epoxy/gl.h>

#include <span>
#include <utility>

namespace Halvesk {

enum class GlKind { Buffer, Texture, VertexArray, Framebuffer, Renderbuffer, Program };

GLuint CreateGlObject(GlKind kind);
void DeleteGlObject(GlKind kind, GLuint name);

/// Owns one OpenGL object. Its context must be current when it is made and destroyed.
template <GlKind Kind>
class GlObject {
public:
    GlObject() : name(CreateGlObject(Kind)) {}
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { DeleteGlObject(Kind, name); }

    operator GLuint() const { return name; }

private:
    GLuint name;
};

using GlBuffer = GlObject<GlKind::Buffer>;
using GlTexture = GlObject<GlKind::Texture>;
using GlVertexArray = GlObject<GlKind::VertexArray>;
using GlFramebuffer = GlObject<GlKind::Framebuffer>;
using GlRenderbuffer = GlObject<GlKind::Renderbuffer>;

/// Every sampler of the shaders has its own texture unit.
enum class TextureUnit {
    Picture,
    Glyphs,
    Shadows,
    SolidDepth,
    Instances,
    Poses,
    Lightmap,
    QuadCorners,
    Particles,
    RibbonPoints,
    QuadRecords
};

void BindTexture(TextureUnit unit, GLuint texture, GLenum target = GL_TEXTURE_2D);
/// Gives the bound texture one level of storage, clamped at its edges.
void AllocateTexture(GLint internalFormat, GLenum format, int width, int height, GLint filter);

/// Binds the buffer and replaces its contents.
template <class T>
void Upload(GLenum target, GLuint buffer, std::span<const T> values, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(values.size_bytes()), values.data(), usage);
}

/// One input of a vertex shader, whose location is its place in the list.
struct VertexField {
    GLint count;
    GLenum type;
    bool isNormalized;
    std::size_t offset;
};

/// Describes the bound vertex buffer to the bound vertex array.
void DescribeVertices(std::size_t stride, std::initializer_list<VertexField> fields);

/// Two shaders, linked, with their samplers and the frame's uniform block bound. Throws a FatalError with the
/// driver's message if they do not compile.
class GlProgram {
public:
    static constexpr GLuint FrameBlockBinding = 0;

    GlProgram(const char* vertexSource, const char* fragmentSource);

    void Use() const { glUseProgram(program); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

private:
    GlObject<GlKind::Program> program;
};

} // namespace Halvesk
