#pragma once
/// A copy of the shipped configuration with a shorter round, so that a scripted match ends soon.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Gearvolt {

/// Writes the copy into `folder` and gives the folder back.
inline std::filesystem::path ShortRoundConfig(const std::filesystem::path& folder, int seconds) {
  namespace fs = std::filesystem;
  fs::create_directories(folder);
  for (const char* name : {"balancing.json", "offers.json"}) {
    fs::copy_file(fs::path(GEARVOLT_SHIPPED_CONFIG_DIR) / name, folder / name, fs::copy_options::overwrite_existing);
  }
  std::stringstream text;
  text << std::ifstream(folder / "balancing.json").rdbuf();
  std::string balancing = text.str();
  const std::string minutes = "\"RoundTimeMinute\": 3,", secondsKey = "\"RoundTimeSecond\": 0";
  const auto m = balancing.find(minutes), s = balancing.find(secondsKey);
  EXPECT_TRUE(m != std::string::npos && s != std::string::npos) << "the round's length moved in balancing.json";
  if (m == std::string::npos || s == std::string::npos) return folder;
  balancing.replace(s, secondsKey.size(), "\"RoundTimeSecond\": " + std::to_string(seconds));
  balancing.replace(m, minutes.size(), "\"RoundTimeMinute\": 0,");
  std::ofstream(folder / "balancing.json") << balancing;
  return folder;
}

}  // namespace Gearvolt
