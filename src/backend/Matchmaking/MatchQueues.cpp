/*
 * Moves tickets from Waiting through Launching to Found or Failed. Create and Update feed Assign,
 * which takes groups off a queue for Launch; the launcher's answer comes back through Finish. A
 * queue's list holds just the ids of its Waiting tickets, and every change of state has to keep it
 * so. Found and failed tickets stay in the map for Poll to read until Expire erases them.
 */
#include "backend/Matchmaking/MatchQueues.h"

#include <fmt/format.h>
#include <algorithm>

namespace Gearvolt {

MatchQueues::MatchQueues(MatchServerLauncher& launcher, Random random, MatchmakingTiming timing)
    : _launcher(launcher), _random(random), _timing(timing) {}

Outcome<std::string> MatchQueues::Create(const std::string& owner, const TicketRequest& request, double now) {
  if (MatchmakingQueues::Places(request.Queue) == 0) {
    return Outcome<std::string>::Failure(fmt::format("there is no queue \"{}\"", request.Queue));
  }
  if (request.Players.size() != 1 || request.Players.front().Id != owner) {
    return Outcome<std::string>::Failure("a ticket holds its owner alone");
  }
  // Fail takes the old id out of its queue but erases nothing from the map, so the loop over the
  // map stays valid. A ticket that is already launching is not replaced.
  for (auto& [id, ticket] : _tickets) {
    if (ticket.Owner == owner && ticket.Now == State::Waiting) Fail(id, "replaced by a newer ticket");
  }
  std::string id;
  do {
    id = fmt::format("{:016x}", _random.NextBits());
  } while (_tickets.count(id));
  // The ticket goes into the map before Assign runs, since Assign and Launch look tickets up by
  // id.
  _tickets[id] = Ticket{owner, request.Queue, request.Players.front(), now, now, 0.0, State::Waiting, {}};
  _queues[request.Queue].push_back(id);
  Assign(request.Queue, now);
  return Outcome<std::string>::Success(std::move(id));
}

Outcome<TicketStatus> MatchQueues::Poll(const std::string& owner, const std::string& ticketId, double now) {
  const auto found = _tickets.find(ticketId);
  if (found == _tickets.end()) return Outcome<TicketStatus>::Failure("no such ticket");
  Ticket& ticket = found->second;
  if (ticket.Owner != owner) return Outcome<TicketStatus>::Failure("the ticket is another player's");
  // Set only after the owner check, so another player's poll does not keep the ticket alive.
  ticket.Polled = now;
  return Outcome<TicketStatus>::Success(TicketStatus{ticket.Assignment});
}

void MatchQueues::Update(double now) {
  // Expiring first keeps stale tickets out of the matches made next.
  Expire(now);
  for (const auto& queue : _queues) Assign(queue.first, now);
}

int MatchQueues::Waiting(const std::string& queue) const {
  const auto found = _queues.find(queue);
  return found == _queues.end() ? 0 : static_cast<int>(found->second.size());
}

void MatchQueues::Expire(double now) {
  for (auto at = _tickets.begin(); at != _tickets.end();) {
    Ticket& ticket = at->second;
    const bool stale = now - ticket.Polled > _timing.TicketLifetime;
    // Read before the calls to Fail below, so a ticket that fails in this pass is not erased until
    // a later one. With a TicketLifetime of 10, a ticket last polled at 5 still holds at 15 and is
    // stale just after.
    const bool finished = ticket.Now == State::Found || ticket.Now == State::Failed;
    if (stale && ticket.Now == State::Waiting) Fail(at->first, "the ticket expired");
    // A launching ticket is not failed for want of polls; here only the launch timeout ends it.
    if (ticket.Now == State::Launching && now - ticket.Launched > _timing.LaunchTimeout) {
      Fail(at->first, "the match server did not answer in time");
    }
    at = stale && finished ? _tickets.erase(at) : std::next(at);
  }
}

void MatchQueues::Assign(const std::string& queue, double now) {
  std::vector<std::string>& waiting = _queues[queue];
  const auto places = static_cast<std::size_t>(MatchmakingQueues::Places(queue));
  // A queue with 0 places would loop here for ever; Create turns such queues away before they get
  // a list.
  while (waiting.size() >= places) {
    std::vector<std::string> group(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(places));
    waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(places));
    Launch(queue, std::move(group), now);
  }
  // Two players who have both waited long enough play with the places that are filled.
  if (waiting.size() >= 2 && now - _tickets[waiting[1]].Created >= _timing.FillWait) {
    Launch(queue, std::exchange(waiting, {}), now);
  }
}

void MatchQueues::Launch(const std::string& queue, std::vector<std::string> group, double now) {
  MatchRequest request{queue, {}};
  for (const std::string& id : group) {
    Ticket& ticket = _tickets[id];
    ticket.Now = State::Launching;
    ticket.Launched = now;
    request.Players.push_back(ticket.Player);
  }
  _launcher.Launch(request).Then(
      *this, [this, group = std::move(group)](const Outcome<ServerAddress>& outcome) { Finish(group, outcome); });
}

void MatchQueues::Finish(const std::vector<std::string>& group, const Outcome<ServerAddress>& outcome) {
  for (const std::string& id : group) {
    const auto found = _tickets.find(id);
    // The launch may answer after Expire has failed or erased a ticket of the group, so each is
    // looked up again and left alone unless it is still launching.
    if (found == _tickets.end() || found->second.Now != State::Launching) continue;
    if (!outcome) {
      Fail(id, "the match server could not start: " + outcome.Error());
      continue;
    }
    Ticket& ticket = found->second;
    ticket.Now = State::Found;
    ticket.Assignment = {AssignmentState::Found, outcome.Value().Ip, outcome.Value().Port, {}};
  }
}

void MatchQueues::Fail(const std::string& id, std::string message) {
  Ticket& ticket = _tickets.at(id);
  // Only a waiting ticket is still in a list. This has to come before the state changes, or the id
  // would stay behind and could be assigned.
  if (ticket.Now == State::Waiting) std::erase(_queues[ticket.Queue], id);
  ticket.Now = State::Failed;
  ticket.Assignment = {AssignmentState::Failed, {}, 0, std::move(message)};
}

}  // namespace Gearvolt
