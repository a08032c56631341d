/*
 * Stores analytics events and hands published messages to devices by topic. Each subscription
 * keeps a lastMessageId: Subscribe sets it to the newest message id, and ReceiveMessages returns
 * what lies above it and moves it up. RegisterDevice has to come first, as both look the device up
 * by its token.
 */
#include "platform/services/host/messaging_api.h"

namespace zorvane::api {
namespace {

constexpr size_t kLongestName = 100;
constexpr size_t kLongestParameters = 8192;
constexpr int kEventsKept = 100'000;

// Gives the id of the pushDevices row. The deviceId in RecordEvents is a different thing: a text
// from the caller that is not looked up.
Json RequireDevice(Transaction& sql, const ApiCall& call) {
  const Json device = sql.First("SELECT id FROM pushDevices WHERE tokenHash = ?", {TokenHash(call.token)});
  if (device.IsNull()) throw Refusal(kUnauthorized, "The device is not registered");
  return device["id"];
}

// An empty table gives 0, which lies below the first message's id. The alias names the column, as
// rows are keyed by column name.
Json LastMessageId(Transaction& sql) { return sql.First("SELECT coalesce(max(id), 0) AS id FROM messages")["id"]; }

}  // namespace

Json RecordEvents(const ApiCall& call) {
  const std::string& deviceId = RequireText(call.body, "deviceId", 1, kLongestName);
  if (!call.body["events"].IsArray()) throw Refusal(kBadRequest, "The events must be a list");
  Transaction sql(call.database);
  // The events share one transaction, so a single bad one refuses the whole batch.
  for (const Json& event : call.body["events"].Items()) {
    const std::string parameters = event["parameters"].Dump();
    if (parameters.size() > kLongestParameters) throw Refusal(kPayloadTooLarge, "An event is too large");
    sql.Run("INSERT INTO events (receivedAt, deviceId, name, parameters) VALUES (?, ?, ?, ?)",
            {call.now, deviceId, RequireText(event, "name", 1, kLongestName), parameters});
  }
  // With 100005 as the newest id, ids up to 5 are deleted.
  sql.Run("DELETE FROM events WHERE id <= (SELECT max(id) FROM events) - ?", {kEventsKept});
  return Acknowledgement();
}

Json RegisterDevice(const ApiCall& call) {
  const std::string token = NewToken();
  // The temporary Transaction commits at the end of this statement, before the token is returned.
  Transaction(call.database).Run("INSERT INTO pushDevices (tokenHash) VALUES (?)", {TokenHash(token)});
  return Json::Object({{"token", token}});
}

Json Subscribe(const ApiCall& call) {
  Transaction sql(call.database);
  // IGNORE keeps the lastMessageId of an existing subscription, so subscribing again does not skip
  // waiting messages.
  sql.Run("INSERT OR IGNORE INTO subscriptions VALUES (?, ?, ?)",
          {RequireDevice(sql, call), RequireText(call.body, "topic", 1, kLongestName), LastMessageId(sql)});
  return Acknowledgement();
}

Json ReceiveMessages(const ApiCall& call) {
  Transaction sql(call.database);
  const Json deviceId = RequireDevice(sql, call);
  const std::vector<Json> rows = sql.Run(
      "SELECT messages.* FROM messages JOIN subscriptions USING (topic) WHERE deviceId = ? AND id > lastMessageId "
      "ORDER BY id",
      {deviceId});
  Json messages = Json::Array();
  for (const Json& row : rows) {
    messages.Push(Json::Object({{"from", "/topics/" + row["topic"].AsString()},
                                {"title", row["title"]},
                                {"body", row["body"]},
                                {"data", Json::Parse(row["data"].AsString()).value_or(Json::Object())}}));
  }
  if (!rows.empty()) {
    // The newest id of any topic will do, because the transaction keeps new messages out between
    // the read and this update. If a device gets message 7 and message 8 is on another topic, its
    // mark becomes 8 and nothing is missed.
    sql.Run("UPDATE subscriptions SET lastMessageId = ? WHERE deviceId = ?", {LastMessageId(sql), deviceId});
  }
  return Json::Object({{"messages", messages}});
}

void Publish(Database& database, const std::string& topic, const std::string& title, const std::string& body,
             const Json& data) {
  Transaction(database).Run("INSERT INTO messages (topic, title, body, data) VALUES (?, ?, ?, ?)",
                            {topic, title, body, data.Dump()});
}

}  // namespace zorvane::api
