#pragma once
/// Requests to one server through the browser's own fetching: nothing blocks, and what the
/// browser delivers completes in the frame's receive stage, as on the desktop.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Services/Http.h"

struct emscripten_fetch_t;

namespace Gearvolt {

class World;

class FetchHttpClient final : public HttpClient {
 public:
  /// `baseUrl` such as "https://example.org"; a request that takes longer than `timeoutSeconds` fails.
  explicit FetchHttpClient(std::string baseUrl, double timeoutSeconds = 10.0);
  ~FetchHttpClient() override;
  FetchHttpClient(const FetchHttpClient&) = delete;
  FetchHttpClient& operator=(const FetchHttpClient&) = delete;

  Pending<HttpResponse> Send(HttpRequest request) override;
  /// Completes the answers that arrived since the last call.
  void Poll();
  /// Polls in `world`'s Receive stage; returns the system's id.
  int AddTo(World& world);
  [[nodiscard]] std::size_t InFlight() const { return _transfers.size(); }

 private:
  struct Transfer;
  static void OnDone(emscripten_fetch_t* fetch);
  void Finish(emscripten_fetch_t* fetch);

  std::string _base;
  unsigned long _timeoutMs;
  std::map<emscripten_fetch_t*, std::unique_ptr<Transfer>> _transfers;
  std::vector<std::pair<Pending<HttpResponse>, Outcome<HttpResponse>>> _arrived;
};

}  // namespace Gearvolt
