#pragma once
/// Requests to one server through libcurl's multi interface: nothing blocks, transfers move on
/// once a frame, and answers complete on the main thread.

#include <map>
#include <memory>
#include <string>

#include "platform/Services/Http.h"

namespace Gearvolt {

class World;

class CurlHttpClient final : public HttpClient {
 public:
  /// `baseUrl` such as "http://127.0.0.1:8080"; a request that takes longer than
  /// `timeoutSeconds` fails.
  explicit CurlHttpClient(std::string baseUrl, double timeoutSeconds = 10.0);
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  Pending<HttpResponse> Send(HttpRequest request) override;
  /// Moves every transfer on and completes those that ended.
  void Poll();
  /// Polls in `world`'s Receive stage; returns the system's id.
  int AddTo(World& world);
  [[nodiscard]] std::size_t InFlight() const { return _transfers.size(); }

 private:
  struct Transfer;
  void Finish(void* easy, int code);

  std::string _base;
  long _timeoutMs;
  void* _multi = nullptr;
  std::map<void*, std::unique_ptr<Transfer>> _transfers;
};

}  // namespace Gearvolt
