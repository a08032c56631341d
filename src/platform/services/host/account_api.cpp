/*
 * Turns names and passwords into ID tokens, and ID tokens into sessions. CreateAccount and
 * SignInToAccount store a hashed token in idTokens; the credential handlers find it again through
 * RequireAccount and tie the account to a userId. There is no table of users: an id exists only
 * where sessions, accounts or documents mention it. A Refusal thrown inside a Transaction undoes
 * the writes before it, and password hashing stays outside because a Transaction keeps all other
 * callers waiting.
 */
#include "platform/services/host/account_api.h"

#include "platform/cipher.h"
#include "platform/services/sign_in_service.h"

namespace zorvane::api {
namespace {

constexpr size_t kLongestText = 200;
constexpr size_t kUserIdBytes = 12;
constexpr int64_t kIdTokenSeconds = 3600;
// A proof 300 seconds old still counts in DeleteUser, one of 301 does not.
constexpr int64_t kRecentLoginSeconds = 300;

// Sign-in passes 0 as the shortest password, so one too short to exist is refused like any wrong
// one and not as a malformed request.
SignInRequest ReadSignInRequest(const Json& body, size_t shortestPassword) {
  SignInRequest request;
  request.provider = RequireText(body, "provider", 1, kLongestText);
  request.name = RequireText(body, "name", 1, kLongestText);
  request.password = RequireText(body, "password", shortestPassword, kLongestText);
  request.nonce = RequireText(body, "nonce", 0, kLongestText);
  if (request.provider != kGoogleProvider && request.provider != kAppleProvider) {
    throw Refusal(kBadRequest, "There is no such provider");
  }
  return request;
}

// Slow, so it is never called inside a transaction.
std::string PasswordHash(const std::string& password, const std::string& salt) {
  return ToHex(HashPassword(password, salt));
}

// The name column is declared NOCASE, so "Ann" and "ann" find the same account, while the provider
// must match exactly. Null when there is none.
Json FindAccount(Transaction& sql, const SignInRequest& request) {
  return sql.First("SELECT * FROM accounts WHERE provider = ? AND name = ?", {request.provider, request.name});
}

// Expired tokens are swept out at each issue. A token issued at 1000 expires at 4600:
// RequireAccount takes it at 4599 but not at 4600.
Json IssueIdToken(Transaction& sql, const ApiCall& call, const Json& accountId, const std::string& nonce) {
  const std::string token = "id." + NewToken();
  sql.Run("DELETE FROM idTokens WHERE expiresAt <= ?", {call.now});
  sql.Run("INSERT INTO idTokens VALUES (?, ?, ?, ?)", {TokenHash(token), accountId, nonce, call.now + kIdTokenSeconds});
  return Json::Object({{"idToken", token}});
}

// Gives the account's columns plus the token's nonce. A token issued with a nonce also needs the
// rawNonce whose hash equals it; one issued without skips that test.
Json RequireAccount(Transaction& sql, const ApiCall& call) {
  const Json account = sql.First(
      "SELECT accounts.*, nonce FROM idTokens JOIN accounts ON id = accountId WHERE tokenHash = ? AND expiresAt > ?",
      {TokenHash(RequireText(call.body, "idToken", 1, kLongestText)), call.now});
  const std::string& nonce = account["nonce"].AsString();
  if (account.IsNull() || (!nonce.empty() && nonce != TokenHash(call.body["rawNonce"].AsString()))) {
    throw Refusal(kForbidden, "The ID token is not valid");
  }
  return account;
}

// Gives the whole row, for callers that need userId or provedAt. Sessions carry no expiry;
// DeleteUser removes them.
Json RequireSession(Transaction& sql, const ApiCall& call) {
  const Json session = sql.First("SELECT * FROM sessions WHERE tokenHash = ?", {TokenHash(call.token)});
  if (session.IsNull()) throw Refusal(kUnauthorized, "Nobody is signed in");
  return session;
}

// The document statements use call.resource as their key, so this must run before them, in the
// same transaction.
void RequireOwnDocument(Transaction& sql, const ApiCall& call) {
  if (RequireSession(sql, call)["userId"].AsString() != call.resource) {
    throw Refusal(kForbidden, "The document is another user's");
  }
}

// Ordered by account id, which follows the creation of the accounts and not the order of linking.
std::vector<Json> LinkedAccounts(Transaction& sql, const Json& userId) {
  return sql.Run("SELECT provider FROM accounts WHERE userId = ? ORDER BY id", {userId});
}

// Anonymity is derived and not stored: a user without accounts is described as having
// kAnonymousProvider. The token is passed in because the database has only its hash.
Json DescribeSession(Transaction& sql, const Json& userId, const std::string& token) {
  Json providers = Json::Array();
  for (const Json& account : LinkedAccounts(sql, userId)) providers.Push(account["provider"]);
  if (providers.Size() == 0) providers.Push(kAnonymousProvider);
  return Json::Object({{"userId", userId}, {"token", token}, {"providers", providers}});
}

// A new session counts as just proved. Accounts must be given to the user before this call, or the
// answer would leave them out.
Json OpenSession(Transaction& sql, const ApiCall& call, const Json& userId) {
  const std::string token = NewToken();
  sql.Run("INSERT INTO sessions VALUES (?, ?, ?)", {TokenHash(token), userId, call.now});
  return DescribeSession(sql, userId, token);
}

// Refreshes the calling session alone; the user's other sessions keep their own times.
void MarkProved(Transaction& sql, const ApiCall& call) {
  sql.Run("UPDATE sessions SET provedAt = ? WHERE tokenHash = ?", {call.now, TokenHash(call.token)});
}

// UNIQUE (userId, provider) makes this throw when the user already has another account of that
// provider, so LinkCredential tests for it first.
void GiveAccount(Transaction& sql, const Json& account, const Json& userId) {
  sql.Run("UPDATE accounts SET userId = ? WHERE id = ?", {userId, account["id"]});
}

// 12 random bytes give an id of 24 hex digits.
Json NewUserId() { return ToHex(RandomBytes(kUserIdBytes)); }

}  // namespace

Json CreateAccount(const ApiCall& call) {
  const SignInRequest request = ReadSignInRequest(call.body, kShortestPassword);
  const std::string salt = NewToken();
  const std::string hash = PasswordHash(request.password, salt);
  Transaction sql(call.database);
  // The check and the insert share one transaction, so two calls cannot both take a name. The
  // UNIQUE constraint alone would end in a general error instead of this conflict.
  if (!FindAccount(sql, request).IsNull()) throw Refusal(kConflict, "The name is taken");
  sql.Run("INSERT INTO accounts (provider, name, salt, passwordHash) VALUES (?, ?, ?, ?)",
          {request.provider, request.name, salt, hash});
  // The second lookup fetches the id that SQLite gave the new row.
  return IssueIdToken(sql, call, FindAccount(sql, request)["id"], request.nonce);
}

// The first transaction ends before the slow hash and a second one opens after it. Only the id,
// salt and hash are used from the first read, so a userId that changes in between does not matter.
Json SignInToAccount(const ApiCall& call) {
  const SignInRequest request = ReadSignInRequest(call.body, 0);
  Json account;
  {
    Transaction sql(call.database);
    account = FindAccount(sql, request);
  }
  // An unknown name is hashed too, and so takes as long to refuse as a wrong password.
  if (!SecretsMatch(PasswordHash(request.password, account["salt"].AsString()), account["passwordHash"].AsString())) {
    throw Refusal(kForbidden, "The name or the password is wrong");
  }
  Transaction sql(call.database);
  return IssueIdToken(sql, call, account["id"], request.nonce);
}

Json SignInAnonymously(const ApiCall& call) {
  Transaction sql(call.database);
  return OpenSession(sql, call, NewUserId());
}

// The first sign-in with an account creates its user, and later ones return to the same user.
// After DeleteUser has freed the account, the next sign-in starts a new user.
Json SignInWithCredential(const ApiCall& call) {
  Transaction sql(call.database);
  const Json account = RequireAccount(sql, call);
  const Json userId = account["userId"].IsNull() ? NewUserId() : account["userId"];
  GiveAccount(sql, account, userId);
  return OpenSession(sql, call, userId);
}

// An account that is already this user's only refreshes the proof, so linking may be repeated. A
// free one is added unless its provider is taken: a user with one Google account may add an Apple
// account, but not a second Google one.
Json LinkCredential(const ApiCall& call) {
  Transaction sql(call.database);
  const Json userId = RequireSession(sql, call)["userId"];
  const Json account = RequireAccount(sql, call);
  if (account["userId"] != userId) {
    if (!account["userId"].IsNull()) throw Refusal(kConflict, "The credential is already in use by another user");
    for (const Json& linked : LinkedAccounts(sql, userId)) {
      if (linked["provider"] == account["provider"]) throw Refusal(kForbidden, "The user has such an account");
    }
    GiveAccount(sql, account, userId);
  }
  MarkProved(sql, call);
  return DescribeSession(sql, userId, call.token);
}

Json Reauthenticate(const ApiCall& call) {
  Transaction sql(call.database);
  const Json userId = RequireSession(sql, call)["userId"];
  if (RequireAccount(sql, call)["userId"] != userId) throw Refusal(kForbidden, "The account is not this user's");
  MarkProved(sql, call);
  return Acknowledgement();
}

// An anonymous user has no account to prove, so the time limit binds only users with linked
// accounts.
Json DeleteUser(const ApiCall& call) {
  Transaction sql(call.database);
  const Json session = RequireSession(sql, call);
  const bool provedLately = call.now - session["provedAt"].AsInt64() <= kRecentLoginSeconds;
  if (!provedLately && !LinkedAccounts(sql, session["userId"]).empty()) {
    throw Refusal(kPreconditionRequired, "This operation requires recent authentication");
  }
  // Many freed accounts can share a NULL userId, since SQLite treats NULLs as distinct in a UNIQUE
  // constraint.
  sql.Run("UPDATE accounts SET userId = NULL WHERE userId = ?", {session["userId"]});
  sql.Run("DELETE FROM sessions WHERE userId = ?", {session["userId"]});
  return Acknowledgement();
}

// Where nothing is stored, the value in the answer is null; that is not a refusal.
Json GetDocument(const ApiCall& call) {
  Transaction sql(call.database);
  RequireOwnDocument(sql, call);
  return Json::Object({{"value", sql.First("SELECT value FROM documents WHERE userId = ?", {call.resource})["value"]}});
}

Json PutDocument(const ApiCall& call) {
  Transaction sql(call.database);
  RequireOwnDocument(sql, call);
  // Parsing only validates: the text is stored as it was sent.
  if (!Json::Parse(call.body["value"].AsString())) throw Refusal(kBadRequest, "The value is not JSON text");
  sql.Run("INSERT OR REPLACE INTO documents VALUES (?, ?)", {call.resource, call.body["value"]});
  return Acknowledgement();
}

}  // namespace zorvane::api
