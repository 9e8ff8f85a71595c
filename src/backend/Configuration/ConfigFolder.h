#pragma once
/// The configurations the services hand out, read from one folder: balancing.json for the
/// game-services configuration and offers.json for the second platform.

#include <string>

#include "platform/Core/Outcome.h"
#include "platform/Services/ConfigValues.h"

namespace Gearvolt {

struct ConfigSet {
  ConfigValues Balancing;
  ConfigValues Offers;
};

class ConfigFolder {
 public:
  ConfigFolder() = delete;
  /// The folder that programs use when none is given.
  static std::string DefaultPath();
  /// Both files of `folder`; a file that is missing gives an empty configuration, one that is
  /// not a JSON object an error that names it, as does a folder that is not there.
  static Outcome<ConfigSet> Read(const std::string& folder);
  static Outcome<ConfigValues> ReadFile(const std::string& path);
};

}  // namespace Gearvolt
