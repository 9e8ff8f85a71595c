#pragma once
/// The online services of a backend on the network, behind the same interfaces as the embedded
/// ones: each call is one HTTP request through the client, answered on the main thread.

#include <memory>
#include <string>

#include "platform/Core/Random.h"
#include "platform/Services/Http.h"
#include "platform/Services/OnlineServices.h"
#include "platform/Services/RewardedAds.h"
#include "platform/Store/KeyValueStore.h"

namespace Gearvolt {

/// The one connection to the backend that every service shares, with the sign-in it carries.
class RemoteLink final : public Tracked {
 public:
  explicit RemoteLink(HttpClient& http) : _http(http) {}

  /// Sends a request and reads a successful answer's body into T; an answer of another status
  /// fails with the backend's reason.
  template <class T>
  Pending<T> Call(std::string method, std::string target, std::string body,
                  std::function<Outcome<T>(const std::string&)> read);
  /// As Call, for answers with nothing to read.
  Pending<> Send(std::string method, std::string target, std::string body);

  std::string PlayerId;
  std::string Token;

 private:
  HttpRequest Request(std::string method, std::string target, std::string body) const;
  HttpClient& _http;
};

/// Every online service of one backend; the rewarded ads stay the game's own.
class RemoteServices {
 public:
  /// The device's secret is kept in `device`; `random` makes it on the first sign-in.
  RemoteServices(HttpClient& http, KeyValueStore& device, Random random, RewardedAds& ads);
  ~RemoteServices();
  RemoteServices(const RemoteServices&) = delete;
  RemoteServices& operator=(const RemoteServices&) = delete;

  [[nodiscard]] OnlineServices Services();

 private:
  struct Parts;
  RemoteLink _link;
  std::unique_ptr<Parts> _parts;
  RewardedAds& _ads;
};

template <class T>
Pending<T> RemoteLink::Call(std::string method, std::string target, std::string body,
                            std::function<Outcome<T>(const std::string&)> read) {
  Pending<T> answer;
  _http.Send(Request(std::move(method), std::move(target), std::move(body)))
      .Then(*this, [answer, read = std::move(read)](const Outcome<HttpResponse>& sent) mutable {
        if (!sent) return answer.Fail(sent.Error());
        const HttpResponse& response = sent.Value();
        if (response.Status < 200 || response.Status >= 300) {
          return answer.Fail("the services answered " + std::to_string(response.Status) + ": " + response.Body);
        }
        Outcome<T> value = read(response.Body);
        if (value) return answer.Resolve(std::move(value.Value()));
        answer.Fail(value.Error());
      });
  return answer;
}

}  // namespace Gearvolt
