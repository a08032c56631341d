/*
 * Checks the reader and writer of .NET's binary object format against streams spelled out byte by
 * byte. Append and B join pieces into a body, Stream puts the header, library and end mark around
 * it, and Read turns the result into a Bag and then into JSON for comparing. The tests cover the
 * exact bytes written, unusual but valid streams, broken ones that must throw nrbf::Error, and
 * streams cut or altered at random.
 */
#include "platform/nrbf/nrbf.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "platform/record/describe.h"
#include "platform/record/record.h"
#include "platform/record/record_json.h"

namespace zorvane {
namespace {

struct Gem {
  int id = 9;
  RECORD_FIELDS(Gem, id);
};

// The defaults differ from zero and empty so that the tests can tell them apart: a number missing
// from the stream reads as 0, not 5, while a null list keeps its {0}.
struct Bag {
  int coins = 5;
  double weight = 1;
  std::string name = "new";
  std::vector<int> slots = {0};
  std::vector<Gem> gems;
  std::vector<std::string> notes;
  RECORD_FIELDS(Bag, coins, weight, name, slots, gems, notes);
};

// Streams are spelled out with the numbers of the published format, not with the constants of the code under test: a
// char is one byte, an int four, a double eight, and a text is led by its length.
using Bytes = std::vector<char>;
// The argument's type decides the width: a char constant or '\2' takes one byte, a plain 2 takes
// four.
void Append(Bytes& out, char byte) { out.push_back(byte); }
void Append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }
// The length goes in groups of seven bits, lowest first, with the high bit set when another
// follows: 200 becomes the bytes 200 and 1. Two bytes are the most written here, so a text must
// stay below 16384.
void Append(Bytes& out, std::string_view text) {
  if (text.size() >= 128) out.push_back(static_cast<char>(text.size() | 128));
  out.push_back(static_cast<char>(text.size() >= 128 ? text.size() >> 7 : text.size()));
  out.insert(out.end(), text.begin(), text.end());
}
template <class Number>
requires std::is_arithmetic_v<Number>
void Append(Bytes& out, Number number) {
  // Copies the number as it lies in memory; the format wants the lowest byte first, so this relies
  // on a machine with that order.
  const auto bytes = std::bit_cast<std::array<char, sizeof(Number)>>(number);
  out.insert(out.end(), bytes.begin(), bytes.end());
}
// The Append overloads must stand above this template: argument lookup searches only std for a
// Bytes or a number and would not find later ones.
template <class... Pieces>
Bytes B(const Pieces&... pieces) {
  Bytes out;
  (Append(out, pieces), ...);
  return out;
}

constexpr char kHeader = 0, kWithId = 1, kBareSystemClass = 2, kBareClass = 3, kSystemClass = 4, kClass = 5,
               kString = 6, kArray = 7, kBoxed = 8, kRef = 9, kNull = 10, kEnd = 11, kLibrary = 12, kFewNulls = 13,
               kNulls = 14, kNumbers = 15, kObjects = 16, kStrings = 17;
// Says how a class record describes each member. All the codes come first, then the details in the
// same order: a number's type, a system class's name, or a class's name and library id.
constexpr char tPrimitive = 0, tString = 1, tObject = 2, tSystem = 3, tClass = 4, tStrings = 6, tNumbers = 7;
constexpr char pChar = 3, pDecimal = 5, pDouble = 6, pInt32 = 8, pInt64 = 9, pDateTime = 13;
// The element type named here fits no field, yet the lists of numbers, gems and texts below all
// use it, so the reader has to go by the field's own type.
constexpr std::string_view kList = "System.Collections.Generic.List`1[[Any, Other]]";

// The header names object 1 as the root, so a body's Bag must have id 1. The library takes id 2,
// the number that ends each class record, and has to come before them.
std::string Stream(const Bytes& body, std::string_view library = "Other") {
  const Bytes all = B(kHeader, 1, -1, 1, 0, kLibrary, 2, library, body, kEnd);
  return {all.begin(), all.end()};
}

// A bag whose only member is `member`, with the value that follows.
Bytes BagWith(std::string_view member) { return B(kClass, 1, "Bag", 1, member, tObject, 2); }

// The size is given apart from the items, so a test can make the two disagree.
Bytes List(int id, const Bytes& items, int size) {
  return B(kSystemClass, id, kList, 3, "_items", "_size", "_version", tObject, tPrimitive, tPrimitive, pInt32, pInt32,
           items, size, 7);
}

// Carries the class description, so a later gem can be just kWithId, its own id, this gem's id and
// the value.
Bytes FirstGem(int id, int value) { return B(kClass, id, "Gem", 1, "id", tPrimitive, pInt32, 2, value); }

Json Read(std::string_view stream) { return ToJson(nrbf::Read(stream, TypeOf<Bag>()).Ref()); }

// The text "same" occurs twice, so the writer has to refer back to it the second time.
Bag Sample() { return {3, 0.5, "same", {4, 5}, {{6}, {7}}, {"same", "글"}}; }

TEST(Nrbf, WritesWhatAStandardSerializerWrites) {
  const std::string library = "Zorvane, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  const std::string system = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
  const std::string ints = "System.Collections.Generic.List`1[[System.Int32, " + system + "]]";
  const std::string gems = "System.Collections.Generic.List`1[[Gem, " + library + "]]";
  const std::string texts = "System.Collections.Generic.List`1[[System.String, " + system + "]]";
  const Bytes members = B(3, "_items", "_size", "_version");
  // Objects follow in the order they are first mentioned: the bag, its three lists, their arrays,
  // then the gems. Texts stand in place at first use, so "same" gets id 3 inside the bag and is
  // only a reference in the notes. The second gem takes its class from object 10.
  const Bytes expected =
      B(B(kClass, 1, "Bag", 6, "coins", "weight", "name", "slots", "gems", "notes"),
        B(tPrimitive, tPrimitive, tString, tSystem, tSystem, tSystem, pInt32, pDouble, ints, gems, texts, 2),
        B(3, 0.5, kString, 3, "same", kRef, 4, kRef, 5, kRef, 6),
        B(kSystemClass, 4, ints, members, tNumbers, tPrimitive, tPrimitive, pInt32, pInt32, pInt32, kRef, 7, 2, 0),
        B(kSystemClass, 5, gems, members, tClass, tPrimitive, tPrimitive, "Gem[]", 2, pInt32, pInt32, kRef, 8, 2, 0),
        B(kSystemClass, 6, texts, members, tStrings, tPrimitive, tPrimitive, pInt32, pInt32, kRef, 9, 2, 0),
        B(kNumbers, 7, 2, pInt32, 4, 5), B(kArray, 8, '\0', 1, 2, tClass, "Gem", 2, kRef, 10, kRef, 11),
        B(kStrings, 9, 2, kRef, 3, kString, 12, "글"), FirstGem(10, 6), B(kWithId, 11, 10, 7));
  Bag bag = Sample();
  EXPECT_EQ(nrbf::Write(RefTo(bag)), Stream(expected, library));
  // The library is called "Other" here, and the bag still reads the same: its name plays no part
  // in reading.
  EXPECT_EQ(Read(Stream(expected)), ToJson(RefTo(bag)));
}

TEST(Nrbf, ReadsWhatOtherWritersMayWrite) {
  // Each case reads a whole stream but compares one field. The list size, not the array length,
  // says what counts: 1, 2, 0, 0 with size 2 gives [1,2]. In the shared case the array of 8 holds
  // object 5, a null, object 5 again, gem -6 and four nulls; size 4 keeps the first four, the null
  // is dropped, and object 5 is described only after it was referred to. Among texts a null stays,
  // as an empty text.
  const struct {
    const char* what;
    Bytes body;
    const char* field;
    const char* expected;
  } cases[] = {
      {"a missing number", B(BagWith("name"), kNull), "coins", "0"},
      {"a null text", B(BagWith("name"), kNull), "name", R"("")"},
      {"a null list", B(BagWith("slots"), kNull), "slots", "[0]"},
      {"an empty list", B(BagWith("slots"), List(3, B(kNumbers, 4, 0, pInt32), 0)), "slots", "[]"},
      {"spare capacity", B(BagWith("slots"), List(3, B(kNumbers, 4, 4, pInt32, 1, 2, 0, 0), 2)), "slots", "[1,2]"},
      {"vast spare capacity", B(BagWith("gems"), List(3, B(kObjects, 4, INT_MAX, kNulls, INT_MAX), 0)), "gems", "[]"},
      {"a boxed number of another width", B(BagWith("weight"), kBoxed, pInt64, int64_t{12}), "weight", "12"},
      {"an object before the root", B(kString, 8, "early", BagWith("name"), kRef, 8), "name", R"("early")"},
      {"shared, null and value objects",
       B(BagWith("gems"), List(3, B(kObjects, 4, 8, kRef, 5, kNull, kRef, 5, FirstGem(-6, 1), kFewNulls, '\4'), 4),
         kWithId, 5, -6, 2),
       "gems", R"([{"id":2},{"id":2},{"id":1}])"},
      {"null texts", B(BagWith("notes"), List(3, B(kStrings, 4, 3, kFewNulls, '\2', kString, 5, "c"), 3)), "notes",
       R"(["","","c"])"},
      {"a binary array with a lower bound",
       B(BagWith("slots"), List(3, B(kArray, 4, '\3', 1, 1, 5, tPrimitive, pInt32, 8), 1)), "slots", "[8]"},
      {"classes without member types",
       B(kBareClass, 1, "Bag", 2, "coins", "slots", 2, 4, kBareSystemClass, 3, kList, 2, "_size", "_items", 1, kNumbers,
         4, 1, pInt32, 6),
       "slots", "[6]"},
      {"unknown members and classes, a cycle and a late library",
       B(kClass, 1, "Bag", 7, "a", "b", "c", "d", "e", "f", "coins", tPrimitive, tPrimitive, tPrimitive, tObject,
         tObject, tObject, tPrimitive, pChar, pDecimal, pDateTime, pInt32, 2, '\xC3', '\xA9', "1.5", int64_t{1},
         kFewNulls, '\2', kLibrary, 9, "Late", kClass, 3, "Process", 1, "owner", tObject, 9, kRef, 1, 77),
       "coins", "77"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_NO_THROW(EXPECT_EQ(Read(Stream(test.body))[test.field], *Json::Parse(test.expected)));
  }
}

TEST(Nrbf, RefusesBrokenAndHostileStreams) {
  // Every record reuses the bag's class, whose one member "a" is filled by the next record, so
  // 99,997 objects lie inside one another. The reader has to refuse before such depth uses up the
  // stack.
  Bytes nested = BagWith("a");
  for (int id = 3; id < 100'000; ++id) Append(nested, B(kWithId, id, 1));
  // Well formed, but 10,000 references of five bytes each to one text of 16,000 characters would
  // grow some 66,000 bytes into 160 million.
  Bytes echoes = B(kString, 5, std::string(16'000, 'x'), BagWith("notes"));
  Bytes references;
  for (int count = 0; count < 10'000; ++count) Append(references, B(kRef, 5));
  Append(echoes, List(3, B(kStrings, 4, 10'000, references), 10'000));

  // Most cases break a single rule. Members the bag does not have are checked too: the dangling
  // reference sits in the unknown "a". The vast text's length is four bytes of all ones and a 7,
  // which make 2^31 - 1. The vast counts stand in tiny streams, so they must be refused before
  // memory is set aside for them.
  const std::pair<const char*, Bytes> cases[] = {
      {"no root", {}},
      {"another root class", FirstGem(1, 1)},
      {"another element class", B(BagWith("gems"), List(3, B(kObjects, 4, 1, kRef, 1), 1))},
      {"a text for a number", B(BagWith("coins"), kString, 3, "5")},
      {"a number out of range", B(BagWith("coins"), kBoxed, pInt64, int64_t{1} << 40)},
      {"a dangling reference", B(BagWith("a"), kRef, 99)},
      {"an id used twice", B(BagWith("name"), kString, 1, "x")},
      {"a class that is its own model", B(kWithId, 1, 1)},
      {"an undeclared library", B(kClass, 1, "Bag", 0, 3)},
      {"a text that is not UTF-8", B(BagWith("name"), kString, 3, "\xC3")},
      {"a size beyond the array", B(BagWith("slots"), List(3, B(kNumbers, 4, 1, pInt32, 1), 2))},
      {"a negative size", B(BagWith("slots"), List(3, B(kNumbers, 4, 0, pInt32), -1))},
      {"too many nulls", B(BagWith("name"), kFewNulls, '\2')},
      {"a vast member count", B(kClass, 1, "Bag", INT_MAX)},
      {"a vast text", B(BagWith("name"), kString, 3, -1, '\7')},
      {"a vast array", B(BagWith("a"), kNumbers, 3, INT_MAX, pInt64)},
      {"vast dimensions", B(BagWith("a"), kArray, 3, '\2', 3, INT_MAX, INT_MAX, INT_MAX, tObject)},
      {"a vast list of nulls", B(BagWith("notes"), List(3, B(kStrings, 4, INT_MAX, kNulls, INT_MAX), INT_MAX))},
      {"one long text many times", echoes},
      {"endless nesting", nested},
  };
  for (const auto& [what, body] : cases) EXPECT_THROW(Read(Stream(body)), nrbf::Error) << what;
}

TEST(Nrbf, ACutStreamFailsAndAnAlteredOneDoesNoHarm) {
  Bag bag = Sample();
  const std::string stream = nrbf::Write(RefTo(bag));
  // Every shorter prefix must fail, even the one that lacks only the end mark.
  for (size_t size = 0; size < stream.size(); ++size) EXPECT_THROW(Read(stream.substr(0, size)), nrbf::Error) << size;

  // A fixed seed gives the same alterations in each run, so a failure can be repeated.
  std::mt19937 random(1);
  for (int round = 0; round < 20'000; ++round) {
    std::string altered = stream;
    // Alters one to three places, by the round. The new bytes lie between 0 and 19, a range that
    // takes in all the record codes above, so many of them turn one record into another kind.
    for (int count = 0; count <= round % 3; ++count)
      altered[random() % altered.size()] = static_cast<char>(random() % 20);
    // An altered stream may still be readable, so success is accepted as well.
    try {
      Read(altered);
    } catch (const nrbf::Error&) {
      // Refusing is fine; a crash or any other exception is not.
    }
  }
}

}  // namespace
}  // namespace zorvane
