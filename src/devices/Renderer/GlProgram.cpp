/*
 * Builds a GL program from two shader sources and owns it until destruction or a move. The
 * constructor compiles both stages through Compile, links them and throws with the driver's log on
 * failure. Uniform then fills a small list of locations as names are first asked for, which is why
 * that list is mutable and travels with the id in a move.
 */
#include "devices/Renderer/GlProgram.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace Gearvolt {
namespace {

/// Compiles `source` with `defines` placed right after its version line.
GLuint Compile(GLenum kind, const char* source, const char* defines) {
  const GLuint shader = glCreateShader(kind);
  // GLSL wants the version line first, so the defines go in after the first newline. For "#version
  // 300 es\n..." the newline is at index 15, so the first part is 16 characters long; a length of
  // -1 marks a part that ends at its null.
  const char* body = std::strchr(source, '\n');
  body = body ? body + 1 : source + std::strlen(source);
  const char* parts[3] = {source, defines, body};
  const GLint lengths[3] = {static_cast<GLint>(body - source), -1, -1};
  glShaderSource(shader, 3, parts, lengths);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The extra byte keeps the text terminated even when the driver reports a log length of 0.
  std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  glDeleteShader(shader);
  throw std::runtime_error(std::string("shader does not compile: ") + log.data());
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, const char* defines) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, defines);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, defines);
  _id = glCreateProgram();
  glAttachShader(_id, vertex);
  glAttachShader(_id, fragment);
  glLinkProgram(_id);
  // An attached shader is only marked for deletion here and goes away together with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(_id, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return;
  GLint length = 0;
  glGetProgramiv(_id, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
  glGetProgramInfoLog(_id, length, nullptr, log.data());
  throw std::runtime_error(std::string("shader program does not link: ") + log.data());
}

GLint GlProgram::Uniform(const char* name) const {
  // Compares addresses, not text, and stores the pointer itself, so the name must outlive the
  // program object. A location of -1 is kept too, and GL ignores writes to it.
  for (const auto& [key, location] : _uniforms) {
    if (key == name) return location;
  }
  const GLint location = glGetUniformLocation(_id, name);
  _uniforms.emplace_back(name, location);
  return location;
}

GlProgram::~GlProgram() {
  if (_id) glDeleteProgram(_id);
}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  if (this != &other) {
    if (_id) glDeleteProgram(_id);
    _id = other._id;
    _uniforms = std::move(other._uniforms);
    // Leaves the source without a program, so its destructor does not delete the one taken over.
    other._id = 0;
  }
  return *this;
}

}  // namespace Gearvolt
