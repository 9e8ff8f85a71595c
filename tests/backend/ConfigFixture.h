#pragma once
/// A configuration folder of a test's own, made empty and removed afterwards.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Gearvolt {

class ConfigFixture {
 public:
  ConfigFixture() {
    static int made = 0;
    _path = std::filesystem::temp_directory_path() /
            ("gearvolt-config-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::create_directories(_path);
  }
  ~ConfigFixture() { std::filesystem::remove_all(_path); }
  void Write(const char* file, const char* text) const { std::ofstream(_path / file) << text; }
  [[nodiscard]] std::string Path() const { return _path.string(); }

 private:
  std::filesystem::path _path;
};

}  // namespace Gearvolt
