#include "platform/Services/RemoteServices.h"

#include "platform/Json/Json.h"
#include "platform/Services/DeviceSecret.h"
#include "platform/Services/ServiceRecords.h"

namespace Gearvolt {
namespace {

template <class T>
Outcome<T> ReadJson(const std::string& body) {
  JsonResult<T> read = Json::Read<T>(body);
  if (!read) return Outcome<T>::Failure("the services sent " + read.Error);
  return Outcome<T>::Success(std::move(*read));
}

class RemoteAuthentication final : public Authentication, public Tracked {
 public:
  RemoteAuthentication(RemoteLink& link, KeyValueStore& device, Random random)
      : _link(link), _device(device), _random(random) {}

  Pending<> Initialize() override {
    _initialized = true;
    return Pending<>::Resolved();
  }
  Pending<PlayerAccount> SignInAnonymously() override {
    if (!_initialized) return Pending<PlayerAccount>::Failed("the services are not initialised");
    Pending<PlayerAccount> answer;
    _link
        .Call<SignInAnswer>("POST", "/v1/sign-in", Json::Write(SignInRequest{DeviceSecret::Of(_device, _random)}),
                            ReadJson<SignInAnswer>)
        .Then(*this, [this, answer](const Outcome<SignInAnswer>& signedIn) mutable {
          if (!signedIn) return answer.Fail(signedIn.Error());
          _link.PlayerId = signedIn.Value().Player.PlayerId;
          _link.Token = signedIn.Value().Token;
          _player = signedIn.Value().Player;
          SignedIn.Raise(_player);
          answer.Resolve(_player);
        });
    return answer;
  }
  Pending<std::string> UpdatePlayerName(std::string name) override {
    Pending<std::string> answer;
    _link.Call<RenameAnswer>("PUT", "/v1/players/me/name", Json::Write(RenameRequest{name}), ReadJson<RenameAnswer>)
        .Then(*this, [this, answer](const Outcome<RenameAnswer>& stored) mutable {
          if (!stored) return answer.Fail(stored.Error());
          _player.PlayerName = stored.Value().PlayerName;
          answer.Resolve(_player.PlayerName);
        });
    return answer;
  }
  [[nodiscard]] bool IsSignedIn() const override { return !_link.Token.empty(); }
  [[nodiscard]] const PlayerAccount& Player() const override { return _player; }

 private:
  RemoteLink& _link;
  KeyValueStore& _device;
  Random _random;
  PlayerAccount _player;
  bool _initialized = false;
};

class RemoteAnalytics final : public Analytics {
 public:
  explicit RemoteAnalytics(RemoteLink& link) : _link(link) {}
  Pending<> StartDataCollection() override {
    if (_link.Token.empty()) return Pending<>::Failed("not signed in");
    _collecting = true;
    return Pending<>::Resolved();
  }
  Pending<> Record(AnalyticsEvent event) override {
    if (!_collecting) return Pending<>::Failed("analytics data collection has not started");
    return _link.Send("POST", "/v1/events", Json::Write(event));
  }

 private:
  RemoteLink& _link;
  bool _collecting = false;
};

Outcome<ConfigValues> ReadConfiguration(const std::string& body) { return ConfigValues::Parse(body, "the services"); }

class RemoteBalancing final : public RemoteConfig, public Tracked {
 public:
  explicit RemoteBalancing(RemoteLink& link) : _link(link) {}
  Pending<> Fetch() override {
    Pending<> answer;
    _link.Call<ConfigValues>("GET", "/v1/config/balancing", {}, ReadConfiguration)
        .Then(*this, [this, answer](const Outcome<ConfigValues>& fetched) mutable {
          if (fetched) _values = fetched.Value();
          FetchCompleted.Raise();
          if (!fetched) return answer.Fail(fetched.Error());
          answer.Resolve();
        });
    return answer;
  }
  [[nodiscard]] const ConfigValues& Values() const override { return _values; }

 private:
  RemoteLink& _link;
  ConfigValues _values;
};

class RemoteOffers final : public OffersPlatform, public Tracked {
 public:
  explicit RemoteOffers(RemoteLink& link) : _link(link) {}
  Pending<bool> CheckDependencies() override { return Pending<bool>::Resolved(true); }
  Pending<> FetchAndActivate() override {
    Pending<> answer;
    _link.Call<ConfigValues>("GET", "/v1/config/offers", {}, ReadConfiguration)
        .Then(*this, [this, answer](const Outcome<ConfigValues>& fetched) mutable {
          if (!fetched) return answer.Fail(fetched.Error());
          _values = fetched.Value();
          answer.Resolve();
        });
    return answer;
  }
  [[nodiscard]] const ConfigValues& Values() const override { return _values; }
  Pending<> LogEvent(std::string name) override {
    if (_link.Token.empty()) return Pending<>::Failed("not signed in");
    return _link.Send("POST", "/v1/events", Json::Write(AnalyticsEvent{std::move(name), {}}));
  }

 private:
  RemoteLink& _link;
  ConfigValues _values;
};

class RemoteMatchmaker final : public Matchmaker {
 public:
  explicit RemoteMatchmaker(RemoteLink& link) : _link(link) {}
  Pending<std::string> CreateTicket(TicketRequest request) override {
    Pending<std::string> answer;
    _link.Call<TicketAnswer>("POST", "/v1/tickets", Json::Write(request), ReadJson<TicketAnswer>)
        .Then(_link, [answer](const Outcome<TicketAnswer>& made) mutable {
          if (!made) return answer.Fail(made.Error());
          answer.Resolve(made.Value().TicketId);
        });
    return answer;
  }
  Pending<TicketStatus> GetTicketStatus(std::string ticketId) override {
    return _link.Call<TicketStatus>("GET", "/v1/tickets/" + ticketId, {}, ReadJson<TicketStatus>);
  }

 private:
  RemoteLink& _link;
};

class RemoteWebRequests final : public WebRequests {
 public:
  explicit RemoteWebRequests(RemoteLink& link) : _link(link) {}
  Pending<WebResponse> PostForm(std::string url, FormFields fields) override {
    if (url.empty()) return Pending<WebResponse>::Resolved({0, {}});
    FormRow row{std::move(url), {}};
    for (auto& [name, value] : fields) row.Fields.push_back({std::move(name), std::move(value)});
    return _link.Call<WebResponse>("POST", "/v1/forms", Json::Write(row), [](const std::string& body) {
      return Outcome<WebResponse>::Success({200, body});
    });
  }

 private:
  RemoteLink& _link;
};

}  // namespace

HttpRequest RemoteLink::Request(std::string method, std::string target, std::string body) const {
  HttpRequest request{std::move(method), std::move(target), {}, std::move(body)};
  if (!request.Body.empty()) request.Headers["content-type"] = "application/json";
  if (!Token.empty()) {
    request.Headers["authorization"] = "Bearer " + Token;
    request.Headers["x-player-id"] = PlayerId;
  }
  return request;
}

Pending<> RemoteLink::Send(std::string method, std::string target, std::string body) {
  return Call<Nothing>(std::move(method), std::move(target), std::move(body),
                       [](const std::string&) { return Outcome<Nothing>::Success(); });
}

struct RemoteServices::Parts {
  Parts(RemoteLink& link, KeyValueStore& device, Random random)
      : SignIn(link, device, random), Events(link), Balancing(link), Offers(link), Matches(link), Web(link) {}
  RemoteAuthentication SignIn;
  RemoteAnalytics Events;
  RemoteBalancing Balancing;
  RemoteOffers Offers;
  RemoteMatchmaker Matches;
  RemoteWebRequests Web;
};

RemoteServices::RemoteServices(HttpClient& http, KeyValueStore& device, Random random, RewardedAds& ads)
    : _link(http), _parts(std::make_unique<Parts>(_link, device, random)), _ads(ads) {}

RemoteServices::~RemoteServices() = default;

OnlineServices RemoteServices::Services() {
  return {&_parts->SignIn, &_parts->Events, &_parts->Balancing, &_parts->Offers, &_parts->Matches, &_ads, &_parts->Web};
}

}  // namespace Gearvolt
