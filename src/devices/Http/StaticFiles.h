#pragma once
/// Serves the phone page from its folder: the files directly in it, read once at start, and
/// nothing else, so no request can reach outside the folder. The page fetches the gzip copies
/// of its large files and unpacks them itself, so they travel compressed from any server.
/// `services.json` tells the page that a backend serves it.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "devices/Http/HttpListener.h"

namespace Gearvolt {

class StaticFiles {
 public:
  /// The page's folder beside a program in build/bin: build/phone/www.
  static std::filesystem::path BesideProgram(const std::filesystem::path& program);

  /// Reads the files of `folder`; with no such folder it serves nothing.
  explicit StaticFiles(const std::filesystem::path& folder);

  /// The answer to a GET of one of the files ("/" is index.html), or nothing.
  [[nodiscard]] std::optional<HttpResponse> Answer(const HttpRequest& request) const;
  /// A handler that answers the files and hands every other request to `next`.
  [[nodiscard]] HttpListener::Handler Before(HttpListener::Handler next) const;
  [[nodiscard]] std::size_t FileCount() const { return _files.size(); }

 private:
  struct File {
    std::string Type;
    std::string Body;
  };
  std::map<std::string, File, std::less<>> _files;
};

}  // namespace Gearvolt
