#pragma once
/// The online services as the start-up chain sees them, faked: every call is written into one
/// list, answered in the next Receive stage like a real service, and refused when a test names
/// it in Failing.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/Services/OnlineServices.h"
#include "platform/Services/ServiceQueue.h"

namespace Gearvolt {

struct FakeLine {
  ServiceQueue Queue;
  std::vector<std::string> Calls;
  std::set<std::string> Failing;

  /// Answers `value` a frame later, running `done` first, unless the call is failing.
  template <class T>
  Pending<T> Answer(const std::string& call, T value, std::function<void()> done = {}) {
    Calls.push_back(call);
    Pending<T> answer;
    const bool fail = Failing.count(call) > 0;
    Queue.Post([answer, fail, call, value, done]() mutable {
      if (fail) return answer.Fail(call + " was refused");
      if (done) done();
      answer.Resolve(value);
    });
    return answer;
  }
};

class FakeSignIn final : public Authentication {
 public:
  explicit FakeSignIn(FakeLine& line) : _line(line) {}
  PlayerAccount Account{"player-1", ""};

  Pending<> Initialize() override { return _line.Answer("Initialize", Nothing{}); }
  Pending<PlayerAccount> SignInAnonymously() override {
    return _line.Answer("SignIn", Account, [this] {
      _signedIn = true;
      _player = Account;
      SignedIn.Raise(_player);
    });
  }
  Pending<std::string> UpdatePlayerName(std::string name) override {
    return _line.Answer("UpdatePlayerName:" + name, name + "0042",
                        [this, name] { _player.PlayerName = name + "0042"; });
  }
  [[nodiscard]] bool IsSignedIn() const override { return _signedIn; }
  [[nodiscard]] const PlayerAccount& Player() const override { return _player; }

 private:
  FakeLine& _line;
  PlayerAccount _player;
  bool _signedIn = false;
};

class FakeAnalytics final : public Analytics {
 public:
  explicit FakeAnalytics(FakeLine& line) : _line(line) {}
  Pending<> StartDataCollection() override { return _line.Answer("StartDataCollection", Nothing{}); }
  Pending<> Record(AnalyticsEvent event) override { return _line.Answer("Record:" + event.Name, Nothing{}); }

 private:
  FakeLine& _line;
};

/// Hands out Next once fetched; a refused fetch still raises FetchCompleted, as a real one does.
class FakeConfig final : public RemoteConfig {
 public:
  explicit FakeConfig(FakeLine& line) : _line(line) {}
  ConfigValues Next;

  Pending<> Fetch() override {
    _line.Calls.push_back("Fetch");
    Pending<> answer;
    const bool fail = _line.Failing.count("Fetch") > 0;
    _line.Queue.Post([this, answer, fail]() mutable {
      if (!fail) _values = Next;
      FetchCompleted.Raise();
      fail ? answer.Fail("Fetch was refused") : answer.Resolve();
    });
    return answer;
  }
  [[nodiscard]] const ConfigValues& Values() const override { return _values; }

 private:
  FakeLine& _line;
  ConfigValues _values;
};

class FakeOffers final : public OffersPlatform {
 public:
  explicit FakeOffers(FakeLine& line) : _line(line) {}
  ConfigValues Next;

  Pending<bool> CheckDependencies() override { return _line.Answer("CheckDependencies", true); }
  Pending<> FetchAndActivate() override {
    return _line.Answer("FetchAndActivate", Nothing{}, [this] { _values = Next; });
  }
  [[nodiscard]] const ConfigValues& Values() const override { return _values; }
  Pending<> LogEvent(std::string name) override { return _line.Answer("LogEvent:" + name, Nothing{}); }

 private:
  FakeLine& _line;
  ConfigValues _values;
};

/// Only brings itself up; the pool is tried with the game's own ad layer elsewhere.
class FakeAds final : public RewardedAds {
 public:
  explicit FakeAds(FakeLine& line) : _line(line) {}
  Pending<> Initialize() override { return _line.Answer("AdsInitialize", Nothing{}); }
  Pending<> Load() override { return _line.Answer("AdsLoad", Nothing{}); }
  [[nodiscard]] int ReadyCount() const override { return 0; }
  void SetPresenter(AdPresenter /*presenter*/) override {}
  Pending<AdClosed> Show() override { return Pending<AdClosed>::Failed("no ad is ready"); }

 private:
  FakeLine& _line;
};

/// All of them, as the program hands them to the boot scene.
struct FakeServices {
  FakeLine Line;
  FakeSignIn SignIn{Line};
  FakeAnalytics GameAnalytics{Line};
  FakeConfig Configuration{Line};
  FakeOffers Offers{Line};
  FakeAds Ads{Line};

  [[nodiscard]] OnlineServices Online() {
    return {&SignIn, &GameAnalytics, &Configuration, &Offers, nullptr, &Ads, nullptr};
  }
};

}  // namespace Gearvolt
