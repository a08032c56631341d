// Bakes small checkouts from end to end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "bake/picture_opaque_rect.h"
#include "bake/project.h"
#include "platform/files.h"

namespace zorvane::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The square fills its whole view box. Tests replace the literal #FF0000 to stand for an edit, and
// the class lets an alias recolour it.
constexpr char kRoof[] = R"(<svg viewBox="0 0 30 30"><rect class="roof" width="30" height="30" fill="#FF0000"/></svg>)";

// Each test has a checkout of its own, with the output and the cache inside it. Bakes within one
// test therefore build on each other, while separate tests share nothing.
class BakeTest : public testing::Test {
 protected:
  // Enumerations, icons and fonts come from the real checkout, which is the working folder.
  BakeTest() {
    // The src folder must exist before a link can be made inside it. The link targets are absolute
    // because a relative one would be resolved from the folder that holds the link.
    fs::create_directories(root / "src");
    fs::create_directory_symlink(fs::absolute("node_modules"), root / "node_modules");
    fs::create_directory_symlink(fs::absolute("src/foundation"), root / "src/foundation");
  }

  void Write(const std::string& file, std::string_view text) { WriteFile(root / file, text); }
  // Returns the faults, so an empty list means success. Repeated calls use the same cache and
  // output, which is how tests see what a second bake redoes, keeps or removes.
  std::vector<std::string> Bake(bool strict = false) { return BakeAll({root, output, root / "cache", strict}); }
  std::string Baked(const std::string& key) { return ReadFile(output / key); }

  // The order of declaration matters: root is initialised from folder, and output from root.
  TemporaryFolder folder;
  fs::path root = folder.Path();
  fs::path output = root / "out";
};

// A picture with transparency carries its largest wholly opaque rectangle; an opaque one does not.
TEST(PictureOpaqueRect, NotesTheLargestWhollyOpaqueRectangle) {
  // Opaque: a block three wide and four tall, and a row of five along its bottom; a faint pixel at the top right.
  Bitmap bitmap{8, 6, std::vector<uint32_t>(48, 0)};
  // Pixels lie row by row, eight to a row, so (2, 4) is at index 4 * 8 + 2 = 34.
  const auto set = [&](int x, int y, uint32_t pixel) { bitmap.pixels[y * 8 + x] = pixel; };
  // Columns 2 to 4 by rows 1 to 4 make 12 pixels, more than the 5 of the bottom row below, so the
  // block has to win although the row is wider.
  for (int y = 1; y <= 4; ++y) {
    for (int x = 2; x <= 4; ++x) set(x, y, 0xFF102030);
  }
  for (int x = 2; x <= 6; ++x) set(x, 4, 0xFF102030);
  set(7, 0, 0x10010101);
  // The PNG signature takes 8 bytes and the header chunk 25: length 4, type 4, data 13 and
  // checksum 4. The new chunk is thus expected at byte 33, ahead of the image data.
  const std::string png = "\x89PNG\r\n\x1a\n" + std::string(25, 'h') + "IDAT...";
  const std::string noted = WithOpaqueRect(png, bitmap);
  // The added chunk is 20 bytes: length 4, type 4, four sides of 2 bytes each, and checksum 4.
  ASSERT_EQ(noted.size(), png.size() + 20);
  EXPECT_EQ(noted.substr(0, 33), png.substr(0, 33));
  // The explicit length 8 keeps the zero bytes of the literal, which would otherwise end the
  // string at once.
  EXPECT_EQ(noted.substr(33, 8), std::string("\0\0\0\x08opAq", 8));
  std::array<int, 4> sides{};
  // The sides start at 33 + 8 = 41, each as two bytes with the high one first. The casts stop a
  // byte of 0x80 or more from turning negative before the shift.
  for (int i = 0; i < 4; ++i)
    sides[i] = static_cast<unsigned char>(noted[41 + 2 * i]) << 8 | static_cast<unsigned char>(noted[42 + 2 * i]);
  // Right and bottom are exclusive: the block ends at column 4 and row 4, which gives 5 and 5.
  EXPECT_THAT(sides, ElementsAre(2, 1, 5, 5)) << "left, top, right, bottom";
  EXPECT_EQ(noted.substr(53), png.substr(33));

  // Half transparent pixels do not count as opaque, so there is no rectangle to note and the file
  // must come back byte for byte.
  std::fill(bitmap.pixels.begin(), bitmap.pixels.end(), 0x80102030);
  EXPECT_EQ(WithOpaqueRect(png, bitmap), png) << "nowhere opaque";
  std::fill(bitmap.pixels.begin(), bitmap.pixels.end(), 0xFF102030);
  EXPECT_EQ(WithOpaqueRect(png, bitmap), png) << "wholly opaque";
}

TEST_F(BakeTest, FollowsEditsThroughPlacedDrawingsAndRemovesWhatIsGone) {
  // The leading underscore marks a drawing that other drawings place but that gets no picture of
  // its own, as the check for _Roof.png shows.
  Write("content/art/_Roof.svg", kRoof);
  Write("content/art/House.svg", R"(<svg viewBox="0 0 30 30"><use href="_Roof"/></svg>)");
  // Source text decides which icons are baked. The second name is only a prefix completed at run
  // time, and it must not be reported as a missing drawing.
  Write("src/shop.cpp", R"(Picture("Icon/teapot"); Picture("Icon/keycap-" + digit);)");
  ASSERT_THAT(Bake(), IsEmpty());
  const std::string house = Baked("House.png");
  // Tables are not touched by the edit below, so an equal stamp afterwards shows that their pack
  // was left alone and not written again.
  const std::string tablesStamp = FileStamp(output / "packs/tables.zip");
  EXPECT_TRUE(fs::exists(output / "Icon/teapot.png"));
  EXPECT_FALSE(fs::exists(output / "_Roof.png"));

  // House.svg itself stays the same. Its picture can only change if the bake follows the use
  // element to the drawing it places.
  Write("content/art/_Roof.svg", ReplaceAll(kRoof, "#FF0000", "#00FF00"));
  Write("src/shop.cpp", "");
  ASSERT_THAT(Bake(), IsEmpty());
  EXPECT_NE(Baked("House.png"), house);
  // With the source emptied nothing names the icon any more, so the picture from the earlier bake
  // has to be deleted.
  EXPECT_FALSE(fs::exists(output / "Icon/teapot.png"));
  EXPECT_EQ(FileStamp(output / "packs/tables.zip"), tablesStamp);
  EXPECT_THAT(Baked("packs/manifest.json"), HasSubstr(Sha256(Baked("packs/art.zip"))));
  // The search for the raw picture bytes works because the pack stores the picture uncompressed.
  EXPECT_THAT(Baked("packs/art.zip"), HasSubstr(Baked("House.png")));
}

TEST_F(BakeTest, RunsAJobOncePerRecipeAndKeepsNothingOfAFailure) {
  int runs = 0;
  // The job writes a file before it throws, on the first run only. This tests that a partial
  // result is discarded and that the same job can succeed later.
  const Job job{"job", "recipe", [&](Products& products) {
                  products.Write("Half.txt", "half");
                  if (++runs == 1) throw ContentError("broken");
                  products.WriteNote("rows", "1,2");
                }};
  Baker failing(output, root / "cache");
  failing.Run(job);
  EXPECT_THAT(failing.Faults(), ElementsAre("job: broken"));
  EXPECT_FALSE(fs::exists(output / "Half.txt"));

  // Two output folders share one cache. The first has to run the job, since a failure is not
  // remembered, and the second must get both the file and the note from the cache.
  for (const char* checkout : {"one", "two"}) {
    Baker baker(root / checkout, root / "cache");
    for (const Products& products : baker.Run({job, job, job})) EXPECT_EQ(products.Note("rows"), "1,2");
    EXPECT_EQ(ReadFile(root / checkout / "Half.txt"), "half");
  }
  // One run failed and one succeeded. The other five requests, two in the first checkout and three
  // in the second, were answered without running the job.
  EXPECT_EQ(runs, 2);
}

TEST_F(BakeTest, PlacesAndRecoloursEachUseByItself) {
  Write("content/art/Roof.svg", kRoof);
  // The alias gives the parts of class roof a new fill, so Blue is the same square in blue.
  Write("content/art/more.aliases", "Blue = Roof roof=#0000FF");
  Baker baker(output, root / "cache");
  // At scale 1 the 4 by 1 view box gives four pixels: the plain roof, the alias, the roof
  // recoloured in place, and one left empty. Had one use altered the shared drawing, its
  // neighbours would change colour too. The lower case #ff0000 must still match #FF0000.
  const Bitmap picture = ArtLibrary(root, baker)
                             .FromSvg(R"(<svg viewBox="0 0 4 1" data-scale="1"><use href="Roof" width="1"/>
                               <use href="Blue" x="1" width="1"/>
                               <use href="Roof" x="2" width="1" recolour="#ff0000=#00FF00"/></svg>)")
                             .Rasterise();
  EXPECT_THAT(picture.pixels, ElementsAre(0xFFFF0000, 0xFF0000FF, 0xFF00FF00, 0));
}

TEST_F(BakeTest, JoinsAndTypesTables) {
  // Quotes have no special meaning in a string file, unlike in a table, and the backslash and n
  // stay two characters.
  Write("content/strings/a.tsv", "7\tCoins\t코인\t\"Coins\"\\n\t金幣");
  // Two files of one name in different folders form one table, in the order of their folders. The
  // first has a comment line, spaces after commas, an empty cell and names that stand for numbers;
  // the second has a quoted cell with a comma and doubled quotes.
  Write("content/tables/a/ItemName.csv", "# names\nItemClassID, Type2, NameID\nGameCash, , Str::Coins");
  Write("content/tables/b/ItemName.csv", "Enum,Type2\n\"a, \"\"b\"\"\",ECollectionType::Level");
  ASSERT_THAT(Bake(), IsEmpty());
  // Line breaks are removed so that only the values are compared. The empty Type2 cell leaves no
  // key at all, rather than a zero or an empty text.
  EXPECT_EQ(ReplaceAll(Baked("Json/ItemName.json"), "\n", ""),
            R"([{"ItemClassID":7,"NameID":7},{"Enum":"a, \"b\"","Type2":2}])");
  EXPECT_THAT(Baked("Json/StringData.json"), HasSubstr(R"("EN":"\"Coins\"\\n")"));
  // A table that no file fills is still written, as an empty list.
  EXPECT_EQ(Baked("Json/MailData.json"), "[]\n");
}

TEST_F(BakeTest, NamesFileLineAndCauseOfEachFault) {
  const struct {
    const char* file;
    const char* text;
    const char* fault;
  } kCases[] = {
      {"src/a.cpp", "\n\"Icon/teapott\"", ":2: there is no drawing Icon/teapott (did you mean Icon/teapot"},
      {"src/a.cpp", "Play(\"SFX/Boing\")", ":1: there is no sound SFX/Boing"},
      {"content/art/a.aliases", "A = A", ":1: A places itself"},
      {"content/strings/a.tsv", "1\tA\tx\t\tz", ":1: the EN text is missing"},
      {"content/strings/a.tsv", "1\tA\t{0}\t{0}\t{1}", ":1: the placeholders of ZH_Hant differ"},
      {"content/strings/a.tsv", "1\tA\tx\ty\tz\n1\tB\tx\ty\tz", ":2: string 1 is already at"},
      {"content/tables/Shop.csv", "UID\n1", ":2: there is no table Shop"},
      {"content/tables/ShopData.csv", "Price\n1", ":2: Price: no such column"},
      {"content/tables/ShopData.csv", "UID\n1.5", ":2: UID: \"1.5\" is not a whole number"},
      {"content/tables/ShopData.csv", "UID\n1\n1", ":3: UID 1 is already at"},
      {"content/tables/ShopData.csv", "UID,BeforeUID\n1,2", ":2: BeforeUID 2 is not in ShopData"},
      {"content/tables/ShopData.csv", "Title\n5", ":2: Title: there is no string 5"},
      {"content/tables/LevelData.csv", "RewardType1_2,RewardType2_2\nFrame,99",
       ":2: RewardType2_2: there is no picture"},
      {"content/tables/Rhythm_Combo.csv", "ComboMin,ComboMax\n0,4\n5,9\n11,20",
       ":4: no band covers the gap from 9 to 11"},
      {"content/tables/FO_RepeatReward.csv", "UID,Percent\n1,60\n2,30\n1000,10", ":2: the weights total 90, not 100"},
      {"content/audio/a.abc", "X:1\nT:A\nM:4/4\nL:1/4\nQ:1/4=90\nK:C\nCDEF|CDE|CDEF|\n", ": abc2midi: Warning"},
  };
  // Exactly one fault may appear, so a mistake must not set off others. Removing the file
  // afterwards gives the next case a checkout without it. As an example, the weights 60 and 30
  // total 90, and the 10 of row 1000 is not added to them.
  for (const auto& [file, text, fault] : kCases) {
    Write(file, text);
    EXPECT_THAT(Bake(), ElementsAre(testing::StartsWith(std::string(file) + fault)));
    fs::remove(root / file);
  }
}

TEST_F(BakeTest, OnlyAStrictBakeMindsWhatIsNotWrittenYet) {
  // Three things are unfinished here: a reward without its row, a table without any rows, and a
  // picture that the source names but nobody has drawn. An ordinary bake accepts them all.
  Write("content/tables/TrophyData.csv", "RewardID\n3");
  Write("content/art/Shop/Roof.svg", kRoof);
  Write("src/a.cpp", R"("Shop/Door")");
  EXPECT_THAT(Bake(), IsEmpty());
  // The small checkout lacks much else that a strict bake reports, so only these three are
  // required and others may be present.
  EXPECT_THAT(Bake(true),
              testing::IsSupersetOf({HasSubstr("RewardID 3 is not in TrophyReward"),
                                     HasSubstr("WR_ConstValue: is empty"), HasSubstr("no picture Shop/Door")}));
}

TEST_F(BakeTest, TakesAMapDrawnByHandAndChecksThatItsChapterCanBePlayed) {
  // A chapter that can just be finished. Quest 1 wants 2 of object 0, and the map holds two
  // placements of it. Its reward 7 gives 3 keys, exactly the price of area 101, whose opening adds
  // 1 to the episode and so issues quest 2. Every number has no slack, so a change of one breaks
  // the chain.
  const std::map<std::string, std::string> kChapter = {
      {"content/art/Roof.svg", kRoof},
      {"content/maps/FindPicture/Map/Chapter01.tmj", R"({"tilewidth": 120,
          "properties": [{"name": "chapterID", "value": 1}],
          "tilesets": [{"firstgid": 1, "tiles": [{"id": 0, "image": "../../../../build/content/Roof.png"}]}],
          "layers": [{"objects": [
            {"type": "Area"}, {"type": "Area", "properties": [{"name": "index", "value": 1}]},
            {"type": "Npc", "properties": [{"name": "NpcID", "value": 9}]},
            {"id": 4, "gid": 1, "type": "FindObject"}, {"id": 5, "gid": 1, "type": "FindObject"}]}]})"},
      {"content/tables/FO_QuestData.csv",
       "QuestID,ChapterID,QuestType,QuestGetType1,QuestGetValue1,QuestGetType2,RewardID,NpcID\n"
       "1,1,1,2,1,-1,7,0\n2,1,2,2,2,-1,0,9"},
      {"content/tables/FO_QuestObject.csv", "QuestID,FindObjectID,FindCount\n1,0,2"},
      {"content/tables/FO_RewardData.csv", "RewardID,RewardType1,RewardValue\n7,WembelKey,3"},
      {"content/tables/FO_MapOpen.csv", "MapOpenID,ChapterID,Index,NeedKeyCount,EpisodeOpen\n101,1,1,3,1"},
      {"content/tables/Catch_QuestData.csv", "QuestID,ChapterID,GetType,GetValue"},
  };
  // Writes every file afresh from kChapter with one text replaced, so the mistake of an earlier
  // call is undone by the next.
  const auto bakeWith = [&](const std::string& from, const std::string& to) {
    for (const auto& [file, text] : kChapter) Write(file, ReplaceAll(text, from, to));
    return Bake();
  };
  // The text sought occurs in no file, so this bakes the chapter unchanged.
  ASSERT_THAT(bakeWith("as it is", ""), IsEmpty());
  // The path of the image is rewritten from where the map was drawn to where it is baked, two
  // folders below the output.
  EXPECT_THAT(Baked("FindPicture/Map/Chapter01.tmj"), HasSubstr(R"("../../Roof.png")"));

  // Each entry holds the text to replace, its replacement and the fault to expect. The match
  // respects case: chapterID is found in the map alone, not in the ChapterID headings of the
  // tables.
  const std::array<std::string, 3> kMistakes[] = {
      {"1,0,2", "1,0,3", "FO_QuestObject.csv:2: quest 1 asks for 3 of object 0, and FindPicture/Map/Chapter01 has 2"},
      {"WembelKey,3", "WembelKey,2", "FO_MapOpen.csv:2: area 101 never opens: it needs 3 keys, and 2 can"},
      {"101,1,1,3,1", "101,1,1,3,0", "FO_QuestData.csv:3: nothing issues quest 2"},
      {"GetType,GetValue", "GetType,GetValue\n5,1,1,1004", "Catch_QuestData.csv:2: nothing issues quest 5"},
      {"-1,0,9", "-1,0,8", "FO_QuestData.csv:3: NpcID 8 is not on"},
      {R"("id": 5)", R"("id": 4)", "Chapter01.tmj: two placements"},
      {"Roof.png", "Door.png", "Chapter01.tmj: there is no picture Door"},
      {R"("firstgid": 1)", R"("source": "a.tsx")", "Chapter01.tmj: every tileset must be"},
      {"chapterID", "chapter", "FO_QuestData.csv:2: there is no map"},
  };
  // One mistake can break several links of the chain, so the fault only has to be among those
  // reported.
  for (const auto& [from, to, fault] : kMistakes) EXPECT_THAT(bakeWith(from, to), testing::Contains(HasSubstr(fault)));
}

// A rhythm chart counts on both: the length to the sample, and a note sounding when its beat is due. Music is
// compressed, and must keep both.
TEST_F(BakeTest, KeepsTheTimeOfAScore) {
  // Two channels at 32000 samples a second, interleaved.
  constexpr double kValuesPerSecond = 32000 * 2;
  // At 120 beats a minute a beat lasts half a second. The 8 beats of the length make 4 seconds,
  // and the note follows 4 + 2 beats of rest, so it is due at 3 seconds.
  Write("content/audio/a.abc",
        "X:1\nT:Song\n%bake length=8\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 13\nz4|z2cz|\n");
  ASSERT_THAT(Bake(), IsEmpty());
  const fs::path raw = root / "song.raw";
  // Raw output has no header, so the size of the file alone gives the number of values.
  const std::string decode = "sox -V1 " + (output / "Audio/Song.ogg").string() + " -t s16 " + raw.string();
  ASSERT_EQ(std::system(decode.c_str()), 0);
  const std::string samples = ReadFile(raw);
  std::vector<int16_t> values(samples.size() / sizeof(int16_t));
  std::memcpy(values.data(), samples.data(), values.size() * sizeof(int16_t));
  EXPECT_EQ(values.size(), 4 * kValuesPerSecond);
  // Compression leaves faint noise in the silence, so only values above 500 of 32767 count as the
  // note.
  const auto onset = std::find_if(values.begin(), values.end(), [](int value) { return std::abs(value) > 500; });
  // The tolerance is 12 milliseconds, which is 768 values.
  EXPECT_NEAR((onset - values.begin()) / kValuesPerSecond, 3.0, 0.012);
}

TEST_F(BakeTest, HoldsEveryTextAndEveryLobbyButtonToTheGlossary) {
  // The columns are the term, then its Korean, English and Chinese wording. Words after ≠ are
  // forbidden for that term. The last column ties a lobby button to the title of the popup it
  // opens, and both must use the wording.
  Write("content/strings/glossary.terms",
        "catch mode\t웸벨 잡기 ≠ 캐치 모드\tcatch mode\t捉溫貝 ≠ 捕捉模式\n"
        "mission\t미션\tmission ≠ task\t任務\tButtonMissions > MissionsTitle\n");
  const std::string kButton = "1\tButtonMissions\t미션\tMissions\t任務\n";
  const struct {
    const char* strings;
    std::vector<std::string> faults;
  } kCases[] = {
      {"2\tA\t웸벨 잡기\tcatch mode\t捉溫貝\n3\tMissionsTitle\t태즐의 미션\tTazzel's missions\t塔佐的任務", {}},
      // A line break does not hide a variant, and English is matched without regard to case where a word begins.
      {"2\tA\t캐치\\n모드\tMultitasking\t捕捉\\n模式\n3\tMissionsTitle\t미션\tTASKS\t任務",
       {"a.tsv:2: KR says \"캐치 모드\" for catch mode, where the glossary (content/strings/glossary.terms:1) has "
        "\"웸벨 잡기\"; ZH_Hant says \"捕捉模式\"",
        "a.tsv:3: EN says \"task\" for mission", "a.tsv:3: the EN title \"TASKS\" lacks \"mission\""}},
      {"2\tMissionsTitle\t태즐의 부탁\tTazzel's wish list\t塔佐的任務",
       {"a.tsv:2: the KR title \"태즐의 부탁\" lacks \"미션\", which the glossary (content/strings/glossary.terms:2) "
        "gives both ButtonMissions and the title MissionsTitle of its popup",
        "a.tsv:2: the EN title"}},
  };
  for (const auto& [strings, faults] : kCases) {
    Write("content/strings/a.tsv", kButton + strings);
    // Only the start of each fault is compared, and in any order, since one line may give several
    // faults.
    std::vector<testing::Matcher<std::string>> expected;
    for (const std::string& fault : faults) expected.push_back(testing::StartsWith("content/strings/" + fault));
    EXPECT_THAT(Bake(), testing::UnorderedElementsAreArray(expected)) << strings;
  }

  // The strings return to the case without faults, so whatever is reported next comes from the
  // lobby source.
  Write("content/strings/a.tsv", kButton + kCases[0].strings);
  // The entry of kMail is a button without a term. ButtonEvents is only a label and must not be
  // taken for one, and ButtonMissions has its term.
  Write("src/lobby/lobby_buttons.cpp",
        "constexpr PopupButton kMail =\n    {\"OnClickMail\", Type::PopupBoxMail, \"Icon/love-letter\", "
        "Str::ButtonMail};\n"
        "ui::Label(Localize(Str::ButtonEvents));\nMenuButton(\"Icon/bullseye\", Str::ButtonMissions);\n");
  EXPECT_THAT(Bake(), ElementsAre(testing::StartsWith("src/lobby/lobby_buttons.cpp:2: the lobby button ButtonMail "
                                                      "needs a term in the glossary")));

  // A glossary that forbids one term's word for another cannot be followed.
  Write("content/strings/glossary.terms", "quest\t의뢰\tquest\t委託 ≠ 任務\nmission\t미션\tmission\t任務\n");
  // Both files go, so that the contradiction within the glossary is the only fault left.
  fs::remove(root / "src/lobby/lobby_buttons.cpp");
  fs::remove(root / "content/strings/a.tsv");
  EXPECT_THAT(Bake(), ElementsAre("content/strings/glossary.terms:2: \"任務\", which quest forbids, is part of mission "
                                  "(content/strings/glossary.terms:2)"));
}

TEST_F(BakeTest, HoldsEverySpeakersKoreanLinesToTheirRegister) {
  // Each line gives a speaker, a speech level and the names of the strings spoken. The word quests
  // stands for the strings that the quest dialogue table refers to.
  Write("content/strings/glossary.terms",
        "voice\tGrumbo\t해요체\tA, B, C, D, E, F, G, quests\n"
        "voice\tTazzel\t반말\tH, I, J\n");
  // String 11 has no name, so it can reach Grumbo's voice only through this table.
  Write("content/tables/hunt/FO_QuestDialogueData.csv", "QuestID, StringID\n0, 11\n");
  const char* kLines[][2] = {
      // Polite endings pass, so do narration-like fragments and a sentence that trails off.
      {"A", "모두 찾아냅시다. 털렸습니다! 맞죠? 도와주세요…"},
      {"B", "보글보글! (걸어왔다는 뜻입니다.) 당황하지 않았습니... 다..."},
      {"C", "물때가 다 됐는데 도구가 안 보이는구먼."},
      {"D", "고양이가 실을 굴리고 다녔지 뭐니. 잼을 너무 잘 숨겼나 봐."},
      {"E", "길을 잃은 게 아니오. 가게가 사라졌소."},
      {"F", "호텔에 스파이가 숨어들었다!"},
      {"G", "한 마리도 놓치지 않겠어!"},
      {"H", "오락실에서 만나!"},
      {"I", "오락실에서 만나요!"},
      {"J", "반가웠습니다."},
      {"", "등대에 불을 밝혀야 한다네."},
  };
  std::string tsv;
  // The number of a string equals its line in the file, so the 3 expected below is the line named
  // C.
  for (int i = 0; const auto& [name, korean] : kLines) {
    tsv += std::to_string(++i) + "\t" + name + "\t" + korean + "\tline\t句\n";
  }
  Write("content/strings/a.tsv", tsv);
  // The line, the endings and the speaker are checked, while the text between them stays free.
  const auto fault = [](int line, const std::string& endings, const char* speaker) {
    return testing::AllOf(testing::StartsWith("content/strings/a.tsv:" + std::to_string(line) + ": the KR line"),
                          HasSubstr("ends a sentence on " + endings + ", which the voice of " + speaker));
  };
  EXPECT_THAT(Bake(),
              testing::UnorderedElementsAre(fault(3, "\"-구먼\"", "Grumbo"), fault(4, "\"지 뭐니\", \"-봐\"", "Grumbo"),
                                            fault(5, "\"-아니오\", \"-소\"", "Grumbo"), fault(6, "\"-다\"", "Grumbo"),
                                            fault(7, "\"-어\"", "Grumbo"), fault(9, "\"-요\"", "Tazzel"),
                                            fault(10, "\"-니다\"", "Tazzel"), fault(11, "\"-다네\"", "Grumbo")));
}

TEST_F(BakeTest, GathersTheChineseWordsThatNoLineParts) {
  // Words come from three places: the glossary, the string 茶壺, which is a word by itself, and the
  // list below. The sentence is not taken as a word, nor is UFO, which has no Chinese characters.
  Write("content/strings/glossary.terms", "catch mode\t웸벨 잡기\tcatch mode\t捉溫貝\n");
  Write("content/strings/a.tsv",
        "1\tA\t찻주전자\tteapot\t茶壺\n2\tB\t문장\tsentence\t下方列出的東西都藏在小鎮裡\n3\tC\t유에프오\tUFO\tUFO\n");
  Write("content/strings/chinese.words", "# common words\n小鎮 今晚\n挑戰\n");
  ASSERT_THAT(Bake(), IsEmpty());
  // The words come out sorted, one to a line, whichever source they came from. 挑戰 is kept although
  // no string uses it.
  EXPECT_EQ(Baked("Fonts/ChineseWords.txt"), "今晚\n小鎮\n挑戰\n捉溫貝\n茶壺\n");
}

}  // namespace
}  // namespace zorvane::bake
