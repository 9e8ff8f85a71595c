#pragma once
/// A linked GLSL ES 3.00 program with its uniform locations looked up once.

#include <GLES3/gl3.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Core/Math.h"

namespace Gearvolt {

class GlProgram {
 public:
  GlProgram() = default;
  /// Compiles and links, with `defines` ("#define NAME\n" lines) after each version line; a
  /// failure is a programming error and throws with the driver's log.
  GlProgram(const char* vertexSource, const char* fragmentSource, const char* defines = "");
  ~GlProgram();
  GlProgram(GlProgram&& other) noexcept : _id(other._id), _uniforms(std::move(other._uniforms)) { other._id = 0; }
  GlProgram& operator=(GlProgram&& other) noexcept;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(_id); }
  /// The location of a uniform named by a string literal; each name is asked of the driver once.
  [[nodiscard]] GLint Uniform(const char* name) const;
  [[nodiscard]] GLuint Id() const { return _id; }

 private:
  GLuint _id = 0;
  // Keyed by the literal's address, so a repeated look-up compares pointers only.
  mutable std::vector<std::pair<const char*, GLint>> _uniforms;
};

/// Uniform writers, so draw code reads as a list of values.
inline void SetUniform(GLint at, float value) { glUniform1f(at, value); }
inline void SetUniform(GLint at, int value) { glUniform1i(at, value); }
inline void SetUniform(GLint at, Vector2 value) { glUniform2f(at, value.x, value.y); }
inline void SetUniform(GLint at, Vector3 value) { glUniform3f(at, value.x, value.y, value.z); }
inline void SetUniform(GLint at, Vector4 value) { glUniform4f(at, value.x, value.y, value.z, value.w); }
inline void SetUniform(GLint at, const Matrix4& value) { glUniformMatrix4fv(at, 1, GL_FALSE, &value[0][0]); }

}  // namespace Gearvolt
