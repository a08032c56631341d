// Files and the cipher.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/cipher.h"
#include "platform/files.h"

namespace zorvane {
namespace {

// Makes each of the four steps fail in turn. The old text must survive, and the folder must list
// only "save", so no half-written file stays behind.
TEST(Files, AWriteThatFailsAtAnyStepLeavesTheOldFile) {
  const TemporaryFolder folder;
  const std::string path = folder.PathOf("save");
  ASSERT_TRUE(WriteFileAtomically(path, "old"));
  for (WriteStep failing : {WriteStep::Create, WriteStep::Write, WriteStep::Flush, WriteStep::Rename}) {
    // The hook stays in force until it is replaced, and returning true makes that step fail. It
    // has to be cleared before the write that should succeed.
    SetWriteFailureHook([failing](WriteStep step, const std::string&) { return step == failing; });
    EXPECT_FALSE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(ListFolder(folder.Path()), std::vector<std::string>{"save"});
  }
  SetWriteFailureHook({});
  // The length is given because a string built from the literal alone would stop at the zero byte
  // and hide a loss of what follows.
  const std::string binary("n\0w", 3);
  EXPECT_TRUE(WriteFileAtomically(path, binary));
  EXPECT_EQ(ReadFile(path), binary);
  EXPECT_FALSE(ReadFile(folder.Path()));
}

// Whatever stands at a name in the data folder: a file of our own is written there, and nothing is read or written
// through it or waited on.
TEST(Files, NoWriteOrReadGoesThroughWhatStandsAtAName) {
  const TemporaryFolder folder;
  const std::string outside = folder.PathOf("outside");
  const std::string path = folder.PathOf("data");
  // Clears the name, whatever is there, and puts an object of the given kind in its place. An
  // unknown kind leaves made at 0 and would pass unnoticed, so the names must match the list
  // below.
  const auto lay = [&](std::string_view kind, const std::string& at) {
    RemoveFolder(at);
    RemoveFile(at);
    int made = 0;
    if (kind == "link") made = symlink(outside.c_str(), at.c_str());
    if (kind == "dangling link") made = symlink("missing", at.c_str());
    if (kind == "fifo") made = mkfifo(at.c_str(), 0600);
    if (kind == "folder") made = MakeFolders(at + "/inside") ? 0 : -1;
    EXPECT_EQ(made, 0) << kind;
  };
  for (const std::string_view kind : {"link", "dangling link", "fifo", "folder"}) {
    // Written anew in each round, so the check at the end of the round shows whether anything went
    // through a link to it.
    ASSERT_TRUE(WriteFileFlushed(outside, "outside"));
    lay(kind, path);
    // An ordinary open for reading waits on a fifo until somebody writes, so that this call
    // returns at all is part of the test.
    EXPECT_EQ(ReadOwnFile(path, 100).status, OwnFile::Status::NotAFile) << kind;
    EXPECT_NE(KindAt(path), FileKind::Regular) << kind;
    EXPECT_TRUE(WriteFileAtomically(path, "ours")) << kind;
    EXPECT_EQ(KindAt(path), FileKind::Regular) << kind;
    // The neighbouring names are blocked as well: an object left at .tmp must neither stop the
    // write nor be written through.
    lay(kind, path + ".tmp");
    EXPECT_TRUE(WriteFileAtomically(path, "ours again")) << kind;
    lay(kind, path + ".draft");
    EXPECT_TRUE(WriteFileFlushed(path + ".draft", "a draft")) << kind;
    EXPECT_EQ(ReadOwnFile(path, 100).bytes, "ours again") << kind;
    EXPECT_EQ(ReadFile(outside), "outside") << kind;
    RemoveFile(path + ".draft");
  }
  // A folder is set aside, not removed.
  EXPECT_EQ(KindAt(path + ".unreadable/inside"), FileKind::Folder);

  // Stretches the file to 8 GiB without writing data. The reader has to refuse it by its size
  // against a limit of 1 MiB, not by loading it. The int64_t keeps the shift from overflowing an
  // int.
  ASSERT_EQ(truncate(path.c_str(), int64_t{8} << 30), 0);
  EXPECT_EQ(ReadOwnFile(path, 1 << 20).status, OwnFile::Status::TooLarge);
  EXPECT_EQ(ReadOwnFile(folder.PathOf("nothing"), 1).status, OwnFile::Status::Missing);
  EXPECT_TRUE(SetAside(path));
  EXPECT_EQ(KindAt(path), FileKind::Missing);
}

TEST(Cipher, MatchesThePublishedVectors) {
  EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

  const std::string key = *FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const std::string iv = *FromHex("000102030405060708090a0b0c0d0e0f");
  const std::string plain = *FromHex("6bc1bee22e409f96e93d7e117393172a");
  const std::string encrypted = *AesEncrypt(plain, key, iv);
  // Only the first block is compared, because padding makes the result longer than the one block
  // of plain text. That block alone does not decrypt, so a cut text is reported and not returned.
  EXPECT_EQ(ToHex(encrypted.substr(0, kAesBlockSize)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
  EXPECT_EQ(AesDecrypt(encrypted, key, iv), plain);
  EXPECT_FALSE(AesDecrypt(encrypted.substr(0, kAesBlockSize), key, iv));
  EXPECT_FALSE(AesDecrypt("", key, iv));
  EXPECT_FALSE(AesEncrypt(plain, "short", iv));

  // One byte over a group of three takes two padding signs, two bytes take one, and a full group
  // takes none.
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  // Padding of the wrong length, text after the padding and a sign outside the alphabet are all
  // refused. For hex the same goes for an odd length and for "-1", which a number parser would
  // accept.
  for (const char* text : {"Zg=", "Z===", "Zg=a", "Z*9v"}) EXPECT_FALSE(FromBase64(text)) << text;
  for (const char* text : {"a", "0g", "-1"}) EXPECT_FALSE(FromHex(text)) << text;
}

}  // namespace
}  // namespace zorvane
