#include "devices/Renderer/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace Gearvolt {
namespace {

GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  glDeleteShader(shader);
  throw std::runtime_error(std::string("shader does not compile: ") + log.data());
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  _id = glCreateProgram();
  glAttachShader(_id, vertex);
  glAttachShader(_id, fragment);
  glLinkProgram(_id);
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
    other._id = 0;
  }
  return *this;
}

}  // namespace Gearvolt
