/*
 * Checks how a Device starts on a data folder, what it keeps there between runs, and which
 * settings, links and gallery names it refuses. Each test has a temporary folder of its own and
 * starts devices on it with the same options. A running device holds the folder, so each one must
 * be gone before the next can start.
 */
#include "platform/device.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/files.h"

namespace zorvane {
namespace {

class DeviceTest : public testing::Test {
 protected:
  // Returns the complaint of a failed start, or an empty text if the device started; that device
  // is gone again before the caller goes on.
  std::string StartFailure() {
    try {
      const Device device(options);
      return "";
    } catch (const StartError& error) {
      return error.what();
    }
  }

  TemporaryFolder folder;
  DeviceOptions options{.dataFolder = folder.Path(), .scriptedUtc = DateTime(2026, 3, 2)};
};

TEST_F(DeviceTest, KeepsItsIdAndPreferencesAndAdmitsOneGameAtATime) {
  std::string id;
  {
    Device device(options);
    id = device.DeviceId();
    device.Prefs().SetInt("Language", 4);
    device.Prefs().SetString("Gone", "soon");
    device.Prefs().DeleteKey("Gone");
    // The refused second start must also leave the first device as the current one.
    EXPECT_THAT(StartFailure(), testing::HasSubstr("already using"));
    EXPECT_EQ(&Device::Current(), &device);
  }
  {
    // The first device ended with its block, so this one reads what was kept in the folder.
    Device device(options);
    EXPECT_EQ(device.DeviceId(), id);
    EXPECT_EQ(device.Prefs().GetInt("Language", -1), 4);
    EXPECT_FALSE(device.Prefs().HasKey("Gone"));
  }
  // Damaged preferences do not stop the start; they read as empty, so the fallback of -1 comes
  // back.
  WriteFileAtomically(folder.PathOf("preferences.json"), "[\"damaged");
  EXPECT_EQ(Device(options).Prefs().GetInt("Language", -1), -1);
}

TEST_F(DeviceTest, UnfitSettingsStopTheStartAndTouchNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"{", "not a JSON object"},
      {R"({"appVersion": "1.0.10"})", "appVersion"},
      {R"({"buildKind": "Debug"})", "buildKind"},
      {R"({"savePassPhrase": 5})", "savePassPhrase"},
      {R"({"servicesUrl": "file:///etc"})", "servicesUrl"},
      {R"({"serviceUrl": ""})", "no setting \"serviceUrl\""},
  };
  // Each text replaces the last in the same file, and finding that file alone afterwards shows
  // that a refused start creates nothing beside it.
  for (const auto& [text, complaint] : cases) {
    WriteFileAtomically(folder.PathOf("settings.json"), text);
    EXPECT_THAT(StartFailure(), testing::HasSubstr(complaint));
    EXPECT_THAT(ListFolder(folder.Path()), testing::ElementsAre("settings.json"));
  }
  EXPECT_THROW(Settings::Load(folder.PathOf("absent.json"), ""), StartError);
  // A huge file is not read into memory.
  ASSERT_EQ(truncate(folder.PathOf("settings.json").c_str(), int64_t{8} << 30), 0);
  EXPECT_THAT(StartFailure(), testing::HasSubstr("cannot be read"));

  WriteFileAtomically(folder.PathOf("settings.json"), R"({"buildKind": "Internal"})");
  // This device lives only to the end of the statement, which frees the folder for the next start.
  const std::string shipped = Device(options).GetSettings().savePassPhrase;
  EXPECT_FALSE(shipped.empty());
  WriteFileAtomically(folder.PathOf("settings.json"), R"({"buildKind": "Internal", "savePassPhrase": "ours"})");
  const Device device(options);
  EXPECT_EQ(device.GetSettings().buildKind, BuildKind::Internal);
  EXPECT_EQ(device.GetSettings().savePassPhrase, "ours");
  // The phrase from the settings takes first place, and the shipped one is kept among the others.
  EXPECT_THAT(device.GetSettings().otherPassPhrases, testing::ElementsAre(shipped));
}

TEST_F(DeviceTest, OpensOnlyLinksAndSavesOnlyIntoTheGallery) {
  Device device(options);
  // Only the web and mail links are recorded; a file link and a text that looks like a command
  // option are dropped.
  for (const char* url : {"https://a.example/", "file:///etc/passwd", "--help", "mailto:a@b"}) device.OpenUrl(url);
  EXPECT_THAT(device.Record().openedUrls, testing::ElementsAre("https://a.example/", "mailto:a@b"));

  EXPECT_EQ(ReadFile(device.SaveToGallery("Zorvane", "a.png", "picture").value()), "picture");
  // Neither the folder nor the file name may lead out of the gallery.
  EXPECT_FALSE(device.SaveToGallery("..", "a.png", "picture"));
  EXPECT_FALSE(device.SaveToGallery("Zorvane", "../a.png", "picture"));
}

TEST(SystemLanguage, IsReadFromTagsAndLocaleNames) {
  using enum SystemLanguage;
  // The whole language part must match, so "kok" is not Korean although it begins with "ko". For
  // Chinese a script decides before the region: "zh-Hans-HK" is not traditional, while "zh_TW",
  // without a script, is.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"ko_KR.UTF-8", Korean},
      {"kok_IN", Other},
      {"zh-Hant", ChineseTraditional},
      {"zh_TW", ChineseTraditional},
      {"zh_CN.UTF-8", Other},
      {"zh-Hans-HK", Other},
      {"en", English},
      {"C", Other},
  };
  for (const auto& [tag, language] : cases) EXPECT_EQ(ParseSystemLanguage(tag), language) << tag;
}

}  // namespace
}  // namespace zorvane
