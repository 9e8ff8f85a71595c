// A joiner's connection payload as the match server's approval reads it. Beyond not crashing:
// a record that reads must read back the same after writing, as JSON and on the wire, and a
// record that is approved must hold only what a match can play with.

#include "backend/Configuration/ConfigFolder.h"
#include "game/Arena/Match/MatchRoom.h"
#include "game/Arena/Networking/Server/NetworkPlayerManager.h"
#include "game/Data/Extensions.h"
#include "game/Data/NetworkRecords.h"
#include "platform/Net/NetCodec.h"
#include "tools/fuzz/Kit/FuzzTarget.h"
#include "tools/fuzz/Kit/ServedArena.h"

using namespace Gearvolt;

namespace {

void CheckRoundTrips(const PlayerData& record) {
  const JsonResult<PlayerData> again = ByteExtensions::Deserialize<PlayerData>(ByteExtensions::Serialize(record));
  FuzzTarget::Require(again && *again == record, "a payload read, written and read again changes");
  ByteWriter writer;
  NetCodec<PlayerData>::Write(writer, record);
  ByteReader reader(writer.Data());
  const PlayerData wire = NetCodec<PlayerData>::Read(reader);
  FuzzTarget::Require(!reader.Failed() && reader.AtEnd(), "a readable payload does not cross the wire");
  // Absent and empty texts are one on the wire.
  PlayerData expected = record;
  expected.DisplayName = record.DisplayName.value_or("");
  expected.PlayerId = record.PlayerId.value_or("");
  FuzzTarget::Require(wire == expected, "a payload changes on the wire");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ServedArena arena(ConfigFolder::DefaultPath(), 1);
  static ClientId next = 1;
  NetworkPlayerManager* session = MatchRoom::Of(arena.Game).Session.Get();
  FuzzTarget::Require(session != nullptr, "the served arena has no session");

  const std::vector<std::uint8_t> payload(data, data + size);
  if (const JsonResult<PlayerData> read = ByteExtensions::Deserialize<PlayerData>(payload)) CheckRoundTrips(*read);

  ConnectionResponse response;
  const ClientId client = next++;
  session->ApproveCheck(ConnectionRequest{client, {data, size}}, response);
  PlayerTable& table = session->ConnectedPlayers();
  const int id = static_cast<int>(client);
  if (response.Approved) {
    const PlayerData* stored = table.Find(id);
    FuzzTarget::Require(stored && stored->UniqueId == id && !stored->IsAI,
                        "an approved joiner is not in the table as itself");
    FuzzTarget::Require(session->CheckRecord(*stored).empty(), "an approved record breaks the server's own rules");
    table.Remove(id);
  } else {
    FuzzTarget::Require(table.Find(id) == nullptr, "a refused joiner is in the table");
  }
  return 0;
}
