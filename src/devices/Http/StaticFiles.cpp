/*
 * Loads the folder's regular files into a map from file name to type and body, then answers
 * requests from that map without touching the disk. Before chains it in front of another handler.
 */
#include "devices/Http/StaticFiles.h"

#include <fstream>
#include <sstream>

#include "platform/Core/Log.h"

namespace Gearvolt {
namespace {

std::string TypeOf(const std::filesystem::path& file) {
  static const std::map<std::string, std::string> types = {
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".wasm", "application/wasm"},
      {".json", "application/json"},
      {".css", "text/css; charset=utf-8"},
      {".png", "image/png"},
      {".svg", "image/svg+xml"},
      {".txt", "text/plain; charset=utf-8"},
      {".gz", "application/gzip"},
  };
  // Only the last extension counts, case included: app.wasm.gz is application/gzip, and .PNG falls
  // to the default.
  const auto found = types.find(file.extension().string());
  return found == types.end() ? "application/octet-stream" : found->second;
}

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::filesystem::path StaticFiles::BesideProgram(const std::filesystem::path& program) {
  return program.parent_path().parent_path() / "phone" / "www";
}

StaticFiles::StaticFiles(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::filesystem::path& path = entry.path();
    if (!entry.is_regular_file(error)) continue;
    if (std::optional<std::string> body = ReadWhole(path)) _files[path.filename().string()] = {TypeOf(path), *body};
  }
  // Added last, so it replaces a services.json from the folder; with no files it is left out and
  // Answer gives nothing.
  if (!_files.empty()) _files["services.json"] = {"application/json", "{\"Backend\":true}\n"};
  Log::Info("http: serving the phone page's {} files", _files.size());
}

std::optional<HttpResponse> StaticFiles::Answer(const HttpRequest& request) const {
  if (request.Method != "GET" || _files.empty()) return std::nullopt;
  std::string_view path(request.Target);
  // "/app.js?v=2" is looked up as app.js. Keys are bare file names, so a path with a further slash
  // matches nothing.
  path = path.substr(0, path.find_first_of("?#"));
  if (path.empty() || path.front() != '/') return std::nullopt;
  path.remove_prefix(1);
  if (path.empty()) path = "index.html";
  const auto found = _files.find(path);
  if (found == _files.end()) return std::nullopt;
  return HttpResponse{200, found->second.Type, found->second.Body};
}

HttpListener::Handler StaticFiles::Before(HttpListener::Handler next) const {
  // Captures this object by pointer, so it must outlive the handler.
  return [this, next = std::move(next)](const HttpRequest& request) {
    if (std::optional<HttpResponse> file = Answer(request)) return std::move(*file);
    return next(request);
  };
}

}  // namespace Gearvolt
