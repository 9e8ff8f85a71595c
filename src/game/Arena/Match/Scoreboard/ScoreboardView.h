#pragma once
/// The duel's score panel: the local player's name and kills on one side, the opponent's on the
/// other, and the round clock between them. Names and kills come from the match records that
/// every peer receives, so a client of a dedicated server sees both names too.

#include <functional>
#include <string>
#include <vector>

#include "game/Data/NetworkRecords.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

struct ScoreboardViewParts {
  Handle<Label> txt_Player1Name{}, txt_Player2Name{}, txt_GameTime{}, txt_Player1Score{}, txt_Player2Score{};
  /// Shown while a duel runs; hidden in the other modes and after game over.
  Handle<SceneObject> Panel{};
  /// The match records as every peer receives them.
  Event<const std::vector<PlayerData>&>* StatsChanged = nullptr;
  /// The server's own records, for the names at the moment every robot has spawned.
  std::function<std::vector<PlayerData>()> ServerRecords{};
  std::function<GameMode()> Mode{};
  /// This peer's unique id.
  std::function<int()> LocalId{};
};

class ScoreboardView final : public Component {
 public:
  explicit ScoreboardView(ScoreboardViewParts parts) : _parts(std::move(parts)) {}

  /// "2 : 5": minutes and seconds as they are, round a spaced colon.
  [[nodiscard]] static std::string TimeText(int minutes, int seconds);

  void CheckNames();
  void CheckScore(const std::vector<PlayerData>& data);
  void CheckTime(int minutes, int second);

 protected:
  void Awake() override;

 private:
  /// The local record's value goes to side 1, every other record's to side 2.
  template <class Write>
  void Split(const std::vector<PlayerData>& records, Write write) const;
  void Show(bool shown);
  [[nodiscard]] bool IsDuel() const;

  ScoreboardViewParts _parts;
};

}  // namespace Gearvolt
