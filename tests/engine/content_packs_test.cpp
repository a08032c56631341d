/*
 * Publishes small packs from a local service, downloads them and checks which content can then be
 * read. Three folders take part: the content baked into the game, the packs served, and the data
 * folder of the device. An update compares the served manifest with what is present, fetches what
 * differs and mounts it over the baked files. Mounting again stands for a restart. Mounts are
 * shared by the whole process, so each test has to undo them.
 */
#include "engine/content/content_packs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/content.h"
#include "platform/cipher.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/services/host/service_host.h"

namespace zorvane::content {
namespace {

// A zip file of one stored entry.
std::string Zip(const std::string& key, const std::string& text) {
  // Zip files store numbers with the low byte first: 300 becomes 0x2C, 0x01. Two bytes are enough
  // for the small files made here.
  const auto word = [](size_t value) { return std::string{static_cast<char>(value), static_cast<char>(value >> 8)}; };
  const auto zeros = [](size_t count) { return std::string(count, '\0'); };
  const std::string size = word(text.size()) + zeros(2);
  // These fields are the same in the entry's header and in the index, so they are built once.
  // Twelve zeros cover flags, method, time, date and checksum, where method 0 means stored. That
  // is why the packed and unpacked sizes are equal.
  const std::string facts = word(10) + zeros(12) + size + size + word(key.size()) + zeros(2);
  const std::string entry = "PK\3\4" + facts + key + text;
  // The last four of the 14 zeros are the offset of the entry, which is 0 because it comes first
  // in the file.
  const std::string index = "PK\1\2" + word(10) + facts + zeros(14) + key;
  return entry + index + "PK\5\6" + zeros(4) + word(1) + word(1) + word(index.size()) + zeros(2) + word(entry.size()) +
         zeros(4);
}

using Files = std::map<std::string, std::string>;

// Sizes and hashes are taken from the bytes given, so the manifest is correct at this point. Tests
// that want a mismatch change a pack afterwards.
void Publish(const std::string& folder, const Files& packs) {
  MakeFolders(folder);
  Json entries = Json::Array();
  for (const auto& [name, bytes] : packs) {
    WriteFileAtomically(JoinPath(folder, name + ".zip"), bytes);
    entries.Push(Json::Object(
        {{"name", name}, {"labels", Json::Array({"All"})}, {"size", bytes.size()}, {"sha256", ToHex(Sha256(bytes))}}));
  }
  WriteFileAtomically(JoinPath(folder, "manifest.json"), Json::Object({{"packs", entries}}).Dump());
}

class ContentPacksTest : public testing::Test {
 protected:
  // The baked content exists twice, as packs and as loose files. Reads with nothing downloaded
  // return the loose files, which say baked.
  ContentPacksTest() {
    Publish(baked.PathOf("packs"), Packs("baked", "baked"));
    WriteFileAtomically(baked.PathOf("a"), "baked");
    WriteFileAtomically(baked.PathOf("b"), "baked");
    store.MountAll();
  }
  ~ContentPacksTest() override { UnmountAll(); }

  // Each pack holds a single file that has the same name as the pack.
  static Files Packs(const std::string& a, const std::string& b) { return {{"a", Zip("a", a)}, {"b", Zip("b", b)}}; }
  std::vector<Pack> Updates() { return store.FindUpdates({"All"}).value; }
  bool Update() {
    return store.Download(Updates(), [this](float done) { progress.push_back(done); }).Ok();
  }
  std::string Both() { return Read("a").value_or("?") + " " + Read("b").value_or("?"); }

  // The order of declaration matters: the host serves a folder, the device needs the address of
  // the host, and the store needs the device.
  TemporaryFolder baked, served, data;
  ServiceHost host{{.databasePath = served.PathOf("host.db"), .packsFolder = served.Path()}};
  Device device{{.dataFolder = data.Path(), .servicesUrl = host.Url()}};
  PackStore store{device, baked.Path()};
  std::vector<float> progress;
};

TEST_F(ContentPacksTest, OnlyChangedPacksAreDownloadedAndTheyHideTheBakedFiles) {
  Publish(served.Path(), Packs("first", "baked"));
  EXPECT_TRUE(store.FindUpdates({"Other"}).value.empty());
  // Pack b has the same bytes as the baked one and so the same hash, which leaves only a to fetch.
  EXPECT_EQ(DownloadSize(Updates()), std::ssize(Zip("a", "first")));
  ASSERT_TRUE(Update());
  EXPECT_EQ(Both(), "first baked");
  EXPECT_TRUE(Updates().empty());

  progress.clear();
  Publish(served.Path(), Packs("second", "second"));
  ASSERT_TRUE(Update());
  EXPECT_EQ(Both(), "second second");
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(progress.back(), 1);
  // Two packs belong to the second update and one file is left besides, so the pack of the first
  // update has been removed.
  EXPECT_EQ(ListFolder(data.PathOf("packs")).size(), 3u);
  store.MountAll();
  EXPECT_EQ(Both(), "second second");

  // A newer game brings newer content than what was downloaded for the old one.
  Publish(baked.PathOf("packs"), Packs("newer", "baked"));
  store.MountAll();
  // The downloads give way to the new baked packs. The text is baked, not newer, because only the
  // packs were published again and the loose files are what is read.
  EXPECT_EQ(Both(), "baked baked");
}

TEST_F(ContentPacksTest, OneBadPackLeavesAllOfTheOldContent) {
  Publish(served.Path(), Packs("old", "old"));
  ASSERT_TRUE(Update());
  const std::string good = Zip("b", "new");
  // In turn: a pack one byte short, a pack of the right size with other contents, a pack that is
  // absent, one that matches its hash but is no archive, and a failure to write the list of
  // installed packs.
  const std::function<void()> faults[] = {
      [&] { WriteFileAtomically(served.PathOf("b.zip"), good.substr(0, good.size() - 1)); },
      [&] { WriteFileAtomically(served.PathOf("b.zip"), Zip("b", "now")); },
      [&] { RemoveFile(served.PathOf("b.zip")); },
      [&] {
        Publish(served.Path(), {{"a", Zip("a", "new")}, {"b", "no archive"}});
      },
      [] { SetWriteFailureHook([](WriteStep, const std::string& path) { return path.ends_with("installed.json"); }); },
  };
  for (const auto& fault : faults) {
    // Publishes a sound update again before each fault, so that faults do not add up.
    Publish(served.Path(), Packs("new", "new"));
    fault();
    EXPECT_FALSE(Update());
    // Pack a may have arrived intact, yet it must not show without b. The second check, after
    // mounting again, shows that nothing of the attempt was kept on disk either.
    EXPECT_EQ(Both(), "old old");
    store.MountAll();
    EXPECT_EQ(Both(), "old old");
  }
  // The hook outlives the test unless it is cleared here.
  SetWriteFailureHook({});
}

TEST_F(ContentPacksTest, ADownloadDamagedOnTheDiskIsFetchedAgain) {
  Publish(served.Path(), Packs("new", "baked"));
  ASSERT_TRUE(Update());
  // Downloaded packs are named by their hash. The replacement has the same length, so only its
  // contents give it away.
  WriteFileAtomically(data.PathOf("packs/" + ToHex(Sha256(Zip("a", "new"))) + ".zip"), Zip("a", "bad"));
  store.MountAll();
  EXPECT_EQ(Both(), "baked baked");
  EXPECT_EQ(Updates().size(), 1u);
}

TEST_F(ContentPacksTest, NamesAndKeysCannotLeaveTheirFolder) {
  const auto manifest = [](const std::string& name, const std::string& hash) {
    const Json pack = Json::Object({{"name", name}, {"size", 1}, {"sha256", hash}});
    return ParseManifest(Json::Object({{"packs", Json::Array({pack})}}).Dump());
  };
  const std::string hash(64, 'a');
  EXPECT_TRUE(manifest("a", hash));
  for (const char* name : {"../a", "/a", "a/b", "..", ""}) EXPECT_FALSE(manifest(name, hash)) << name;
  // This hash still has 64 characters, so it must be refused for what they are and not for their
  // number.
  EXPECT_FALSE(manifest("a", "../" + hash.substr(3)));

  // A file a does exist, but a key may not climb to it through a parent folder.
  EXPECT_FALSE(Read("packs/../a"));
  EXPECT_FALSE(Exists("packs"));
  EXPECT_EQ(ReadHead("a", 2), "ba");
}

TEST(BakedPacks, AreWhatTheirManifestSaysAndNeedNoDownload) {
  const TemporaryFolder data, nothingBaked;
  Device device({.dataFolder = data.Path()});
  const auto updates = PackStore(device).FindUpdates({"All"});
  EXPECT_TRUE(updates.Ok() && updates.value.empty());

  const PackStore bare(device, nothingBaked.Path());
  std::vector<Pack> packs = bare.FindUpdates({"All"}).value;
  // A store with nothing baked asks for every pack. One is enough to show that a real pack
  // installs and can be listed.
  std::erase_if(packs, [](const Pack& pack) { return pack.name != "tables"; });
  bare.MountAll();
  EXPECT_TRUE(bare.Download(packs, {}).Ok());
  EXPECT_FALSE(List("Json").empty());
  UnmountAll();
}

}  // namespace
}  // namespace zorvane::content
