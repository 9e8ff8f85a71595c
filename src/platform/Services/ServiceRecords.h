#pragma once
/// The bodies that the game and the backend exchange over HTTP, listed once for both sides.

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "platform/Services/Authentication.h"

namespace Gearvolt {

struct SignInRequest {
  std::string Secret;
};
BOOST_DESCRIBE_STRUCT(SignInRequest, (), (Secret))

/// A sign-in's answer: the player and the token that later requests carry.
struct SignInAnswer {
  std::string Token;
  PlayerAccount Player;
};
BOOST_DESCRIBE_STRUCT(SignInAnswer, (), (Token, Player))

struct RenameRequest {
  std::string Name;
};
BOOST_DESCRIBE_STRUCT(RenameRequest, (), (Name))

struct RenameAnswer {
  std::string PlayerName;
};
BOOST_DESCRIBE_STRUCT(RenameAnswer, (), (PlayerName))

struct TicketAnswer {
  std::string TicketId;
};
BOOST_DESCRIBE_STRUCT(TicketAnswer, (), (TicketId))

struct FormField {
  std::string Name;
  std::string Value;
};
BOOST_DESCRIBE_STRUCT(FormField, (), (Name, Value))

/// One row for a web form, fields in order.
struct FormRow {
  std::string Url;
  std::vector<FormField> Fields;
};
BOOST_DESCRIBE_STRUCT(FormRow, (), (Url, Fields))

}  // namespace Gearvolt
