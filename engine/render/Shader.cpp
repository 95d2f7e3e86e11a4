/*
 * Builds GL programs from a vertex and a fragment source and sets their uniforms. Create compiles
 * both stages with the version header in front, links them and hands out an object that owns the
 * program until its destructor deletes it. A failed stage or link is logged and everything made up
 * to then is deleted. The setters write to the program in use, so Use must come before them.
 */
#include "engine/render/Shader.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Gl.h"

namespace yuki {

namespace {

std::string Prefix() {
    return gl::IsDesktop() ? "#version 330 core\n"
                           : "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

// The length GL reports includes the closing zero. With no log it is 0, and the minimum of one
// zeroed byte makes the result an empty string.
std::string InfoLog(unsigned object, bool isProgram) {
    int length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

// Returns 0 on failure, which GL never uses as a shader's name. GL copies the text during
// glShaderSource, so the local string may go afterwards.
unsigned Compile(std::string_view name, GLenum stage, std::string_view body) {
    std::string source = Prefix() + std::string(body);
    const char* text = source.c_str();
    unsigned shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    int ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        Log::Error(std::string("shader ") + std::string(name) +
                   (stage == GL_VERTEX_SHADER ? " vertex: " : " fragment: ") + InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::unique_ptr<Shader> Shader::Create(std::string_view name, std::string_view vertexSource,
                                       std::string_view fragmentSource) {
    unsigned vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    // The fragment stage is skipped when the vertex stage failed, so the one test of fs below
    // covers both.
    unsigned fs = vs ? Compile(name, GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return nullptr;
    }
    unsigned program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here and goes away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error(std::string("shader ") + std::string(name) + " link: " + InfoLog(program, true));
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<Shader>(new Shader(program));
}

Shader::~Shader() { glDeleteProgram(_program); }

void Shader::Use() const { glUseProgram(_program); }

// Looks a name up in GL once and keeps the answer, which stays valid because the program is linked
// only once. A missing uniform is kept as -1, which the glUniform calls silently ignore.
int Shader::location(const char* name) {
    auto found = _locations.find(name);
    if (found != _locations.end()) return found->second;
    int location = glGetUniformLocation(_program, name);
    _locations.emplace(name, location);
    return location;
}

void Shader::Set(const char* name, int value) { glUniform1i(location(name), value); }
void Shader::Set(const char* name, float value) { glUniform1f(location(name), value); }
void Shader::Set(const char* name, Vec2 v) { glUniform2f(location(name), v.x, v.y); }
void Shader::Set(const char* name, Vec3 v) { glUniform3f(location(name), v.x, v.y, v.z); }
void Shader::Set(const char* name, Vec4 v) { glUniform4f(location(name), v.x, v.y, v.z, v.w); }
void Shader::Set(const char* name, Color c) { glUniform4f(location(name), c.r, c.g, c.b, c.a); }
// GL_FALSE means no transposing: the matrix is handed over column by column.
void Shader::Set(const char* name, const Mat4& m) { glUniformMatrix4fv(location(name), 1, GL_FALSE, m.m); }

void Shader::SetArray(const char* name, const Vec4* values, int count) {
    // An empty array returns before values[0] is touched; otherwise the Vec4s are read as
    // consecutive floats.
    if (count > 0) glUniform4fv(location(name), count, &values[0].x);
}

}  // namespace yuki
