/*
 * Sends service records through JSON and back and compares the written text, which covers nested
 * custom data without comparing fields one by one.
 */
#include <gtest/gtest.h>

#include "platform/Json/Json.h"
#include "platform/Services/Analytics.h"
#include "platform/Services/Matchmaker.h"

namespace Gearvolt {
namespace {

/// The records travel as JSON between the game and a backend on the network.
TEST(ServiceRecords, RoundTripThroughJsonWithCustomDataWhole) {
  JsonValue custom = JsonValue::Object();
  custom.Add("Platform", JsonValue::String("Mobile"));
  custom.Add("Trophie", JsonValue::Integer(12));
  const TicketRequest request{"Duello", {{"p1", custom}}};
  const std::string text = Json::Write(request);
  // Members are written in a fixed order and without spaces, so the text can be compared exactly.
  EXPECT_EQ(text, R"({"Queue":"Duello","Players":[{"Id":"p1","CustomData":{"Platform":"Mobile","Trophie":12}}]})");
  const auto read = Json::Read<TicketRequest>(text);
  ASSERT_TRUE(read) << read.Error;
  EXPECT_EQ(Json::Write(*read), text);

  // The assignment is optional. A filled one must keep its state and port, and an empty one must
  // come back empty rather than as an assignment of default values.
  const TicketStatus found{ServerAssignment{AssignmentState::Found, "127.0.0.1", 7777, ""}};
  const auto status = Json::Read<TicketStatus>(Json::Write(found));
  ASSERT_TRUE(status && status->Assignment) << status.Error;
  EXPECT_EQ(status->Assignment->State, AssignmentState::Found);
  EXPECT_EQ(status->Assignment->Port, 7777);
  EXPECT_FALSE(Json::Read<TicketStatus>(Json::Write(TicketStatus{}))->Assignment) << "no status stays none";

  const AnalyticsEvent event{"Weapon Cannon", {{"mode", "FFA"}}};
  // Writes, reads and writes again: both texts must match.
  EXPECT_EQ(Json::Write(*Json::Read<AnalyticsEvent>(Json::Write(event))), Json::Write(event));
}

}  // namespace
}  // namespace Gearvolt
