#include "game/Arena/Networking/Client/GoogleSheetsHandler.h"

#include "game/Arena/Match/MatchRoom.h"

namespace Gearvolt {

GoogleSheetsData GoogleSheetsData::For(std::string userId, GameMode mode) {
  GoogleSheetsData row{std::move(userId)};
  row.Depo = mode == GameMode::FFA ? 1 : 0;
  row.Duello = mode == GameMode::Duello ? 1 : 0;
  row.Hurdalik = mode == GameMode::TeamDeathmatch ? 1 : 0;
  return row;
}

FormFields GoogleSheetsData::Fields() const {
  return {{"entry.1686099444", UserID},
          {"entry.1363201341", std::to_string(Depo)},
          {"entry.266786415", std::to_string(Duello)},
          {"entry.744547976", std::to_string(Hurdalik)}};
}

void GoogleSheetsHandler::Awake() {
  KeepFirstInstance();
  MatchRoom::Of(GetWorld()).Telemetry = this;
}

void GoogleSheetsHandler::SendData(GameMode mode) {
  StartRoutine(Post(GoogleSheetsData::For(PlayerName ? PlayerName() : std::string(), mode)));
}

Routine GoogleSheetsHandler::Post(GoogleSheetsData row) {
  if (!Web) co_return;
  // The answer is not read: a lost row changes nothing for the player.
  // Awaited by name: GCC 12 destroys the temporaries of an awaited expression twice.
  Pending<WebResponse> posting = Web->PostForm(BASE_URL, row.Fields());
  Outcome<WebResponse> answer = co_await posting;
  (void)answer;
}

}  // namespace Gearvolt
