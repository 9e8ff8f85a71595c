/*
 * Reads the two configuration files of a folder and stops at the first error, so a caller gets
 * both sets or neither.
 */
#include "backend/Configuration/ConfigFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Gearvolt {

std::string ConfigFolder::DefaultPath() { return GEARVOLT_CONFIG_DIR; }

Outcome<ConfigSet> ConfigFolder::Read(const std::string& folder) {
  const std::filesystem::path root(folder);
  std::error_code error;
  // With an error code these checks do not throw: a path that cannot be examined counts as no
  // folder.
  if (!std::filesystem::is_directory(root, error)) {
    return Outcome<ConfigSet>::Failure(folder + ": no such configuration folder");
  }
  auto balancing = ReadFile((root / "balancing.json").string());
  if (!balancing) return Outcome<ConfigSet>::Failure(balancing.Error());
  auto offers = ReadFile((root / "offers.json").string());
  if (!offers) return Outcome<ConfigSet>::Failure(offers.Error());
  return Outcome<ConfigSet>::Success({std::move(balancing.Value()), std::move(offers.Value())});
}

Outcome<ConfigValues> ConfigFolder::ReadFile(const std::string& path) {
  std::error_code error;
  // A missing file is a valid, empty configuration, while one that exists but cannot be opened is
  // an error.
  if (!std::filesystem::exists(path, error)) return Outcome<ConfigValues>::Success(ConfigValues());
  std::ifstream file(path, std::ios::binary);
  if (!file) return Outcome<ConfigValues>::Failure(path + ": cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  // The path goes along so that a parse error can name the file.
  return ConfigValues::Parse(text.str(), path);
}

}  // namespace Gearvolt
