#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"

namespace yuki {

// A linked GL program. Sources are written without a #version line: the right one for desktop GL 3.3
// or OpenGL ES 3.0 is put in front, so one text serves both.
class Shader {
  public:
    // Answers nothing, with the compiler's message in the log, when a stage fails.
    static std::unique_ptr<Shader> Create(std::string_view name, std::string_view vertexSource,
                                          std::string_view fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void Use() const;
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, Vec2 value);
    void Set(const char* name, Vec3 value);
    void Set(const char* name, Vec4 value);
    void Set(const char* name, Color value);
    void Set(const char* name, const Mat4& value);
    void SetArray(const char* name, const Vec4* values, int count);

  private:
    explicit Shader(unsigned program) : _program(program) {}
    int location(const char* name);

    unsigned _program = 0;
    std::unordered_map<std::string, int> _locations;
};

}  // namespace yuki
