// The game's online services against a real service host.
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/canned_host.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/services/host/database.h"
#include "platform/services/host/messaging_api.h"
#include "platform/services/host/service_host.h"
#include "platform/services/online_services.h"

namespace zorvane {
namespace {

using enum ServiceErrorCode;
using testing::ElementsAre;

// A success maps to nullopt, so comparing the answer with a code simply fails when the call
// succeeded, where reading result.error directly would dereference an empty value.
template <class T>
std::optional<ServiceErrorCode> CodeOf(const ServiceResult<T>& result) {
  return result.error ? std::optional(result.error->code) : std::nullopt;
}

// One device with a data folder of its own, so two players on the same url act as two separate
// installs. The order of the members matters: the device is built from the folder's path, and both
// references point into the device.
struct Player {
  explicit Player(const std::string& url)
      : device({.dataFolder = folder.Path(), .servicesUrl = url, .scriptedUtc = DateTime(2026, 3, 2, 3)}) {}

  // Built from whoever is signed in at the moment of the call. value() needs a user, so call it
  // only after a sign-in, and expect another path once the player has switched accounts.
  std::string Path() const { return "users/" + backend.CurrentUser().value().userId; }

  TemporaryFolder folder;
  Device device;
  Backend& backend = device.Services().GetBackend();
  SignInService& signIn = device.Services().GetSignIn();
};

// A running host with two devices connected to it. Members are built from top to bottom: the
// folder gives the options their paths, the options start the host, and the host's url reaches
// both players. The constructor's body runs last, so the packs folder appears when the host is
// already up.
class ServicesTest : public testing::Test {
 protected:
  ServicesTest() { MakeFolders(options.packsFolder); }

  // The name must still be free on the host. The result's error is not looked at here, so a
  // refused creation shows only when the credential is used.
  Credential NewAccount(Player& player, const std::string& name) {
    return {player.signIn.CreateAccount({.name = name, .password = kPassword}).value};
  }

  static constexpr const char* kPassword = "correct horse";
  TemporaryFolder folder;
  // Seconds added to the host's clock, which starts at 2026-01-01. The clock reads it again on
  // each call, so a test moves time by assigning to it; being atomic, it may be read from another
  // thread meanwhile.
  std::atomic<int> elapsed = 0;
  ServiceHostOptions options{.databasePath = folder.PathOf("host.db"),
                             .packsFolder = folder.PathOf("packs"),
                             .timeToken = "secret",
                             .clock = [this] { return DateTime(2026, 1, 1).AddSeconds(elapsed); }};
  ServiceHost host{options};
  Player first{host.Url()};
  Player second{host.Url()};
};

TEST_F(ServicesTest, AnAccountCarriesADocumentFromOneDeviceToAnother) {
  // The quote, the SQL, the line breaks and the Korean letter must all come back unchanged, which
  // they do only if the text is stored as a value and not pasted into a statement.
  const std::string document = "{\n  \"name\": \"'); DROP TABLE documents; -- 한\"\n}";
  const std::string userId = first.backend.SignInAnonymously().value.userId;
  EXPECT_THAT(first.backend.CurrentUser()->providers, ElementsAre(kAnonymousProvider));
  // Linking keeps the user id and replaces the anonymous provider, so whatever is stored under the
  // id stays with the player.
  EXPECT_EQ(first.backend.Link(NewAccount(first, "o'hara")).value.userId, userId);
  EXPECT_THAT(first.backend.CurrentUser()->providers, ElementsAre(kGoogleProvider));
  // A document that does not exist is a success with an empty value, which callers must tell apart
  // from an error.
  const auto nothingYet = first.backend.GetValue(first.Path());
  EXPECT_TRUE(nothingYet.Ok() && !nothingYet.value);
  ASSERT_TRUE(first.backend.SetValue(first.Path(), document).Ok());

  // The second device is a user of its own here, and asks for the first user's path: both reading
  // and writing are refused.
  second.backend.SignInAnonymously();
  EXPECT_EQ(CodeOf(second.backend.GetValue(first.Path())), Refused);
  EXPECT_EQ(CodeOf(second.backend.SetValue(first.Path(), "{}")), Refused);
  // Account names are compared without regard to case, so "O'Hara" collides with "o'hara".
  EXPECT_EQ(CodeOf(second.signIn.CreateAccount({.name = "O'Hara", .password = "another one"})), EmailAlreadyInUse);
  EXPECT_EQ(CodeOf(second.signIn.SignIn({.name = "o'hara", .password = "another one"})), Refused);

  const Credential credential{second.signIn.SignIn({.name = "o'hara", .password = kPassword}).value};
  // The credential already belongs to the first user, so it cannot be linked to this anonymous
  // one. Signing in with it switches the device to that user instead, and second.Path() then names
  // the shared document.
  EXPECT_EQ(CodeOf(second.backend.Link(credential)), CredentialAlreadyInUse);
  EXPECT_EQ(second.backend.SignIn(credential).value.userId, userId);
  EXPECT_EQ(second.backend.GetValue(second.Path()).value, document);

  // What was acknowledged is in the files of the running host, and no secret is.
  const TemporaryFolder copy;
  const std::string session = first.device.Prefs().Get("BackendUser@" + host.Url())["token"].AsString();
  // SQLite may keep committed rows in the -wal file until a checkpoint moves them into the
  // database, so both files are searched and both are copied.
  for (const char* name : {"host.db", "host.db-wal"}) {
    const std::string bytes = ReadFile(folder.PathOf(name)).value();
    for (const std::string& secret : {session, credential.idToken, std::string(kPassword)}) {
      EXPECT_EQ(bytes.find(secret), std::string::npos);
    }
    WriteFileAtomically(copy.PathOf(name), bytes);
  }
  // Opening the copy recovers it from its two files alone, as after a crash of the host. The
  // document has to be there without any orderly shutdown.
  Database survivor(copy.PathOf("host.db"));
  EXPECT_EQ(Transaction(survivor).First("SELECT value FROM documents")["value"].AsString(), document);
}

TEST_F(ServicesTest, DeletingALinkedUserTakesARecentLogin) {
  const Credential credential = NewAccount(first, "a");
  first.backend.SignIn(credential);
  second.backend.SignIn(credential);
  // Ten minutes after the sign-in the session still works, but it is too old for deleting the
  // user.
  elapsed = 600;
  EXPECT_EQ(CodeOf(first.backend.DeleteUser()), RecentLoginRequired);
  // Only the same account renews the login: a valid credential of account "b" is refused, and the
  // one of "a" is accepted.
  EXPECT_EQ(CodeOf(first.backend.Reauthenticate(NewAccount(first, "b"))), Refused);
  EXPECT_TRUE(first.backend.Reauthenticate(credential).Ok());
  EXPECT_TRUE(first.backend.DeleteUser().Ok());
  EXPECT_FALSE(first.backend.CurrentUser());

  // The second device learns of the deletion from its next call. Path() still finds the local user
  // while the argument is built; the NotSignedIn answer then clears that user.
  EXPECT_EQ(CodeOf(second.backend.GetValue(second.Path())), NotSignedIn);
  EXPECT_FALSE(second.backend.CurrentUser());
  // The id token issued at second 0 was still good at 600 and is refused at 3600.
  elapsed = 3600;
  EXPECT_EQ(CodeOf(second.backend.SignIn(credential)), Refused);
}

TEST_F(ServicesTest, AnIdTokenWithANonceNeedsItsRawNonce) {
  // The request carries only the hash of the nonce, and the sign-in must bring the raw text that
  // hashes to it. The failed try with "other" does not use the token up, as the next line signs in
  // with the same one.
  const SignInRequest request{std::string(kAppleProvider), "a", kPassword, TokenHash("raw")};
  const std::string token = first.signIn.CreateAccount(request).value;
  EXPECT_EQ(CodeOf(first.backend.SignIn({token, "other"})), Refused);
  EXPECT_TRUE(first.backend.SignIn({token, "raw"}).value.HasProvider(kAppleProvider));
}

TEST_F(ServicesTest, EventsWaitForTheNetworkAndMessagesArriveOnce) {
  // A second connection to the file of the running host, used to look at stored events and to
  // publish messages without going through a device.
  Database database(options.databasePath);
  first.device.SetOffline(true);
  first.backend.LogEvent("ad_impression", Json::Object({{"value", 0.0025}}));
  // A failed send keeps the event in the queue. The single row found further down shows that the
  // retry delivered it once.
  EXPECT_EQ(CodeOf(first.backend.SendEvents()), Unreachable);
  first.device.SetOffline(false);
  EXPECT_TRUE(first.backend.SendEvents().Ok());
  EXPECT_FALSE(first.backend.HasUnsentEvents());
  EXPECT_EQ(Json::Array(Transaction(database).Run("SELECT name, parameters FROM events")).Dump(),
            R"([{"name":"ad_impression","parameters":"{\"value\":0.0025}"}])");

  // Published before anyone has subscribed, so it must not turn up later: the first device gets
  // one message, not two.
  api::Publish(database, "topic_en", "Too early", "", Json::Object());
  first.backend.SubscribeToTopic("topic_en");
  second.backend.SubscribeToTopic("topic_ko");
  api::Publish(database, "topic_en", "News", "A new chapter", Json::Object({{"chapter", "4"}}));
  const std::vector<PushMessage> messages = first.backend.ReceiveMessages().value;
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "News");
  EXPECT_EQ(messages[0].data["chapter"].AsString(), "4");
  // Receiving moves the device past what it has read, so a second call brings nothing.
  EXPECT_TRUE(first.backend.ReceiveMessages().value.empty());
  EXPECT_TRUE(second.backend.ReceiveMessages().value.empty());
}

TEST_F(ServicesTest, BadRequestsGetAStatusAndOneLine) {
  // Both files exist, so their 404 answers come from the host's rules and not from a missing file.
  // The encoded slash in "..%2F" would otherwise lead out of the packs folder.
  WriteFileAtomically(folder.PathOf("outside.zip"), "private");
  WriteFileAtomically(folder.PathOf("packs/notes.txt"), "private");
  const std::pair<HttpRequest, int> cases[] = {
      {{.url = "/time.php"}, 401},
      {{.url = "/time.php", .headers = {{"Authorization", "Bearer secreT"}}}, 401},
      {{.url = "/packs/..%2Foutside.zip"}, 404},
      {{.url = "/packs/notes.txt"}, 404},
      {{.url = "/db/users/someone"}, 401},
      {{.url = "/auth/anonymous"}, 404},
      {{.url = "/" + std::string(5000, 'a')}, 400},
      {{.method = "POST", .url = "/auth/anonymous", .body = "{"}, 400},
      {{.method = "POST", .url = "/auth/signin", .body = R"({"idToken": 5})"}, 400},
      {{.method = "POST", .url = "/signin/create", .body = R"({"provider":"google.com","name":"a","password":"x"})"},
       400},
      {{.method = "POST", .url = "/push/receive", .body = "{}"}, 401},
      {{.method = "POST", .url = "/analytics", .body = std::string(5 << 20, ' ')}, 413},
      {{.method = "POST", .url = "/analytics", .headers = {{"Content-Encoding", "gzip"}}}, 411},
  };
  // Taken by value because the url is completed below: the table holds bare paths, and the host's
  // address is known only at run time.
  for (auto [request, status] : cases) {
    SCOPED_TRACE(request.url.substr(0, 40));
    request.url.insert(0, host.Url());
    const HttpResponse response = SendHttp(request);
    EXPECT_EQ(response.status, status);
    // The pattern must match the whole body: one line with some text, closed by a single line
    // break.
    EXPECT_THAT(response.body, testing::MatchesRegex("[^\n]+\n"));
  }
}

TEST_F(ServicesTest, ASecondHostCannotTakeThePort) {
  // Searched from the end, since the scheme has a colon too.
  options.port = std::stoi(host.Url().substr(host.Url().rfind(':') + 1));
  EXPECT_THROW(ServiceHost{options}, std::runtime_error);
}

TEST(Services, TheBuiltInHostFollowsTheDeviceClockAndOutlivesARestart) {
  const TemporaryFolder folder;
  const DeviceOptions options{.dataFolder = folder.Path(), .scriptedUtc = DateTime(2026, 3, 2, 3)};
  {
    // Without a servicesUrl the device runs a host of its own, on the device's clock: 03:00:00
    // plus 61 seconds gives 03:01:01. The block ends this device before another one opens the same
    // folder, and both the user and the document must still be there.
    Device device(options);
    device.AdvanceClock(61);
    EXPECT_EQ(device.Services().FetchServerTime().body,
              R"({"serverTime":"2026-03-02T03:01:01Z","timestamp":1772420461})");
    Backend& backend = device.Services().GetBackend();
    backend.SetValue("users/" + backend.SignInAnonymously().value.userId, "[1]");
  }
  Device device(options);
  Backend& backend = device.Services().GetBackend();
  EXPECT_EQ(backend.GetValue("users/" + backend.CurrentUser().value().userId).value, "[1]");
}

TEST(Services, ADatabaseThatCannotWriteIsToldOnceForEachRunOfFailures) {
  const TemporaryFolder folder;
  Database database(folder.PathOf("host.db"));
  // Reports a failed write as false. The size decides whether the row fits under the file limit
  // set below.
  const auto write = [&](size_t size) {
    try {
      Transaction(database).Run("INSERT INTO messages (topic, title, body, data) VALUES ('t', ?, '', '')",
                                {std::string(size, 'x')});
      return true;
    } catch (const std::runtime_error&) {
      return false;
    }
  };
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // Files may grow to 65,536 bytes, and the large row needs 1,048,576. Only the soft limit is
  // lowered; with the hard one left alone, the process can raise it again.
  const rlimit tiny{1 << 16, usual.rlim_max};
  // By default this signal ends the process when a file passes the limit. Ignored, it lets the
  // write return an error, which is what the test wants to see.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  const uint64_t runsBefore = StorageTroubleRuns();
  // Each round has two failed writes with a read between them and counts as one run, so four
  // failures add 2. The small write at the start of the second round succeeds and so ends the
  // first run.
  for (int run = 0; run < 2; ++run) {
    EXPECT_TRUE(write(10));
    setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_FALSE(write(1 << 20));
    Transaction(database).First("SELECT 1");  // reading shows nothing of writing
    EXPECT_FALSE(write(1 << 20));
    // The limit holds for the whole process, so it has to be lifted before anything else writes.
    setrlimit(RLIMIT_FSIZE, &usual);
  }
  std::signal(SIGXFSZ, handler);
  EXPECT_EQ(StorageTroubleRuns(), runsBefore + 2);
}

TEST(Services, GarbageIsNeverTakenForSuccess) {
  // Among the answers are a 200 whose JSON lacks the expected fields and a 500 whose body claims
  // success. Neither the status nor the body is enough alone.
  for (const char* answer : {"", "nonsense", "HTTP/1.1 200 OK\r\n\r\n<html>", "HTTP/1.1 200 OK\r\n\r\n{}",
                             "HTTP/1.1 500 Oops\r\n\r\n{\"ok\":true}"}) {
    SCOPED_TRACE(answer);
    const CannedHost host(answer);
    Player player(host.url);
    EXPECT_FALSE(player.backend.SignInAnonymously().Ok());
    EXPECT_FALSE(player.backend.CurrentUser());
    EXPECT_FALSE(player.backend.SetValue("users/a", "{}").Ok());
    EXPECT_FALSE(player.backend.GetValue("users/a").Ok());
    EXPECT_FALSE(player.signIn.SignIn({.name = "a", .password = "b"}).Ok());
  }
}

}  // namespace
}  // namespace zorvane
