#pragma once
/// Sign-in and analytics of the embedded services. The device keeps its secret in its own
/// store and never shows it.

#include "backend/Embedded/EmbeddedLink.h"
#include "platform/Services/Analytics.h"
#include "platform/Services/Authentication.h"

namespace Gearvolt {

class EmbeddedAuthentication final : public Authentication {
 public:
  /// `random` makes the device secret on the first sign-in.
  EmbeddedAuthentication(EmbeddedLink& link, KeyValueStore& device, Random random);

  Pending<> Initialize() override;
  Pending<PlayerAccount> SignInAnonymously() override;
  Pending<std::string> UpdatePlayerName(std::string name) override;
  [[nodiscard]] bool IsSignedIn() const override { return !_link.Sender.Token.empty(); }
  [[nodiscard]] const PlayerAccount& Player() const override { return _player; }

 private:
  EmbeddedLink& _link;
  KeyValueStore& _device;
  Random _random;
  PlayerAccount _player;
};

class EmbeddedAnalytics final : public Analytics {
 public:
  explicit EmbeddedAnalytics(EmbeddedLink& link) : _link(link) {}
  Pending<> StartDataCollection() override;
  Pending<> Record(AnalyticsEvent event) override;

 private:
  EmbeddedLink& _link;
  bool _collecting = false;
};

}  // namespace Gearvolt
