#include <gmock/gmock.h>
#undef ACTION  // the views have one of their own

#include "engine/content/content.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/draw/camera.h"
#include "engine/draw/painter.h"
#include "engine/draw/renderer.h"
#include "engine/draw/text_layout.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/view.h"
#include "platform/install_paths.h"

namespace zorvane {
namespace {

using testing::ElementsAre;
using Kind = InputEvent::Kind;

class InterfaceTest : public testing::Test {
 protected:
  InterfaceTest() { content::Mount(ContentFolder()); }
  ~InterfaceTest() override { content::UnmountAll(); }

  Node& Show(ui::View view) { return world.Scene().Add(ui::ScreenCanvas(ui::Stack(view))); }
  Node& Named(const char* name) { return *world.Scene().Find(name); }
  Rect CanvasRect(const char* name) { return Camera::Main().CanvasToWorld().Inverse().Bounds(Named(name).WorldRect()); }
  ui::View Block(const char* name, float width, float height) {
    return ui::Stack() | ui::Size(width, height) | ui::Name(name);
  }
  ui::Command Note(std::string word) {
    return {word, &world.Root(), [this, word] { trace.push_back(word); }};
  }

  void Send(Kind kind, Vec2 canvas, int frames = 1) {
    const Vec2 point = Camera::Main().ScreenToWindow(Camera::Main().CanvasToScreen()(canvas));
    world.GetInput().Push({.kind = kind, .x = point.x, .y = point.y});
    while (frames-- > 0) world.RunFrame(1.f / 60);
  }

  std::vector<std::string> trace;
  World world;
};

MATCHER_P4(Spans, left, bottom, right, top, "") {
  *result_listener << arg.min.x << ", " << arg.min.y << ", " << arg.max.x << ", " << arg.max.y;
  return Distance(arg.min, {left, bottom}) < 0.1f && Distance(arg.max, {right, top}) < 0.1f;
}

TEST_F(InterfaceTest, RowsGridsAndAnchorsPlaceTheirChildren) {
  Show(ui::Column(
           ui::Row(Block("a", 100, 50), ui::Stack() | ui::Grow | ui::FillY | ui::Name("b")) | ui::Gap(20) | ui::FillX,
           ui::Grid(2, Block("c", 80, 80), Block("d", 80, 80), Block("e", 80, 80)) | ui::Gap(10),
           Block("dot", 40, 40) | ui::Pin(ui::kBottomRight)) |
       ui::Width(500) | ui::Padding(10) | ui::Anchor(ui::kTopLeft));
  EXPECT_THAT(CanvasRect("a"), Spans(-800, 1380, -700, 1430));
  EXPECT_THAT(CanvasRect("b"), Spans(-680, 1380, -320, 1430));
  EXPECT_THAT(CanvasRect("e"), Spans(-645, 1210, -565, 1290));
  EXPECT_THAT(CanvasRect("dot"), Spans(-330, 1180, -290, 1220));

  Named("d").Hide();
  EXPECT_THAT(CanvasRect("e"), Spans(-555, 1300, -475, 1380));
}

TEST_F(InterfaceTest, ATapClicksTheTopmostButtonAndADragScrollsInstead) {
  Show(ui::Stack(ui::Scroll(ui::Column(Block("row", 600, 3000) | ui::OnClick(Note("row")))) | ui::Height(1000),
                 Block("over", 200, 200) | ui::OnClick(Note("over")),
                 Block("small", 40, 40) | ui::At(0, 800) | ui::OnClick(Note("small"))));
  // Within one frame, and beside the small button but inside its widened area.
  Send(Kind::TouchDown, {60, 800}, 0);
  Send(Kind::TouchUp, {60, 800}, 2);
  for (const int x : {0, 200}) {
    Send(Kind::TouchDown, {x, 0});
    Send(Kind::TouchUp, {x, 0});
  }
  Send(Kind::TouchDown, {0, -700});  // the row is there, but clipped
  EXPECT_FALSE(world.GetInput().IsPointerOverUI());
  Send(Kind::TouchUp, {0, -700});

  Send(Kind::TouchDown, {200, 0});
  for (int y = 50; y <= 300; y += 50) Send(Kind::TouchMove, {200, y});
  const auto& scroll = *FindInScene<ScrollView>();
  EXPECT_NEAR(scroll.Offset(), 300, 1);
  Send(Kind::TouchUp, {200, 300}, 10);
  EXPECT_GT(scroll.Offset(), 400) << "it was flung";
  EXPECT_THAT(trace, ElementsAre("small", "over", "row"));
}

// The walk for touches passes by every subtree that holds none, so it must know where they are as nodes move.
TEST_F(InterfaceTest, ATargetIsFoundWhereverItsNodeIsMovedAddedOrDestroyed) {
  Show(ui::Stack(Block("left", 200, 200) | ui::At(-400, 0), Block("right", 200, 200) | ui::At(400, 0),
                 ui::Stack(Block("deep", 100, 100)) | ui::Name("holder")));
  const auto targetAt = [](Vec2 canvas) { return PointerRouter::TargetAt(Camera::Main().CanvasToScreen()(canvas)); };
  const auto& target = Named("deep").AddComponent<PointerTarget>();
  EXPECT_EQ(targetAt({0, 0}), &target);

  Node& deep = Named("deep");
  deep.SetParent(Named("left"));
  deep.position = {};
  EXPECT_EQ(targetAt({-400, 0}), &target) << "moved into a subtree that held none";
  EXPECT_EQ(targetAt({0, 0}), nullptr);
  Named("left").SetSiblingIndex(0);
  EXPECT_EQ(targetAt({-400, 0}), &target) << "its subtree moved among its siblings";

  Node& below = Named("right").AddChild("below");
  below.SetSize({100, 100});
  const auto& added = below.AddChild("further").AddComponent<PointerTarget>();
  added.GetNode().SetSize({100, 100});
  EXPECT_EQ(targetAt({400, 0}), &added) << "added below a node that held none";

  deep.Destroy();
  EXPECT_EQ(targetAt({-400, 0}), nullptr);
  below.SetParent(Named("left"));
  below.position = {};
  EXPECT_EQ(targetAt({-400, 0}), &added) << "moved under a node whose own target was destroyed";
  EXPECT_EQ(targetAt({400, 0}), nullptr);
}

TEST_F(InterfaceTest, LinesBreakAsEachLanguageWants) {
  const auto lineLengths = [](const char* text, float width) {
    std::vector<int> lengths;
    float lastY = 0;
    for (const auto& glyph : TextLayout::Of(text, {.size = 100, .wrapWidth = width}).glyphs) {
      EXPECT_NE(glyph.glyph.index, 0u);
      if (std::exchange(lastY, glyph.pen.y) != glyph.pen.y) lengths.push_back(0);
      ++lengths.back();
    }
    return lengths;
  };
  EXPECT_THAT(lineLengths("find <color=#FF0000>the</color> teapot", 420), ElementsAre(7, 6));
  EXPECT_THAT(lineLengths("숨은 그림을 찾아요", 450), ElementsAre(2, 3, 3));
  EXPECT_THAT(lineLengths("找到茶壺。好", 420), ElementsAre(2, 4)) << "no line begins with a full stop, nor parts 茶壺";
}

// Where a greedy breaker goes wrong: it leaves the last word or two letters of a paragraph alone on a line
// ("點一下／吧。"), cuts a word or a phrase where a comma or a full stop is at hand, and parts a number from the word
// that counts it.
TEST_F(InterfaceTest, AParagraphBreaksWhereAReaderWouldBreakIt) {
  const struct {
    const char* text;
    float width;
    std::vector<std::string> lines;
  } kCases[] = {
      // A full stop before a comma, a comma before a boundary between words, and never inside a word at hand.
      {"下方列出的東西都藏在小鎮裡，找到後點一下吧。", 2100, {"下方列出的東西都藏在小鎮裡，", "找到後點一下吧。"}},
      {"標記會指出位置，幽浮和磁鐵會幫你把東西帶來。", 2100, {"標記會指出位置，", "幽浮和磁鐵會幫你把東西帶來。"}},
      {"調皮的溫貝把東西藏滿了小鎮，快幫葛倫伯全部找出來！",
       1800,
       {"調皮的溫貝把東西藏滿了小鎮，", "快幫葛倫伯全部找出來！"}},
      {"按下和最上面的帽子相同的按鈕。在時間內摘到最後一頂就成功！",
       2000,
       {"按下和最上面的帽子相同的按鈕。", "在時間內摘到最後一頂就成功！"}},
      {"完成拼圖相簿可獲得遊樂場加成！", 1300, {"完成拼圖相簿可獲得", "遊樂場加成！"}},
      {"請先看這裡\n下方列出的東西都藏在小鎮裡，找到後點一下吧。",
       2100,
       {"請先看這裡", "下方列出的東西都藏在小鎮裡，", "找到後點一下吧。"}},
      // A number keeps its measure word and its 第.
      {"每找到同一位朋友 200 次就有禮物！", 1100, {"每找到同一位朋友", "200 次就有禮物！"}},
      {"通關上一章的第 3 集就能開啟", 780, {"通關上一章的", "第 3 集就能開啟"}},
      // No line begins with a closing mark, and Korean breaks only at spaces.
      {"再等等～好嗎", 420, {"再等", "等～好嗎"}},
      {"그럼보와 함께 숨은 물건을 찾아 줘요", 1300, {"그럼보와 함께 숨은", "물건을 찾아 줘요"}},
      // Korean keeps a number or a determiner with its word, and a word that leans on the one before.
      {"스파이가 쏘기 전에 문을 탭하세요. 빨간 스파이는 두 번 맞혀야 해요.",
       2200,
       {"스파이가 쏘기 전에 문을 탭하세요.", "빨간 스파이는 두 번 맞혀야 해요."}},
      {"장난꾸러기 웸벨이 온 마을에 물건을 숨겼어요.", 1500, {"장난꾸러기 웸벨이 온 마을에", "물건을 숨겼어요."}},
      {"놓을 수 있는 블록이 없으면 끝나요. 시간제한은 없어요!",
       1600,
       {"놓을 수 있는 블록이 없으면 끝나요.", "시간제한은 없어요!"}},
      // Nor does English leave a word alone when the comma before it offers a better break.
      {"Find every hidden thing in the town, if you can", 1950, {"Find every hidden thing in the town,", "if you can"}},
  };
  for (const auto& [text, width, lines] : kCases) {
    const TextLayout layout = TextLayout::Of(text, {.size = 100, .wrapWidth = width});
    std::vector<std::string> found;
    float lastY = 1;
    std::string plain = StripTags(text);
    std::erase(plain, ' ');
    std::string_view rest = plain;
    for (const auto& glyph : layout.glyphs) {
      if (std::exchange(lastY, glyph.pen.y) != glyph.pen.y) found.emplace_back();
      while (rest.starts_with("\n")) rest.remove_prefix(1);
      const std::size_t length = (static_cast<unsigned char>(rest[0]) >= 0xE0) ? 3 : 1;
      found.back() += rest.substr(0, length);
      rest.remove_prefix(length);
    }
    std::vector<std::string> expected = lines;
    for (std::string& line : expected) std::erase(line, ' ');
    EXPECT_THAT(found, testing::ElementsAreArray(expected)) << text;
    EXPECT_FALSE(layout.orphaned || layout.partsWord || layout.leavesWordAlone) << text;
  }
}

TEST_F(InterfaceTest, AWordTooShortToBalanceShrinksRatherThanBreak) {
  EXPECT_TRUE(TextLayout::Of("挑戰", {.size = 100, .wrapWidth = 150}).orphaned);
  Show(ui::Label("挑戰", {.size = 100, .wraps = true}) | ui::Size(150, 300) | ui::Name("label"));
  const Text& label = *Named("label").Get<Text>();
  EXPECT_FALSE(label.IsClipped());
  EXPECT_LT(label.InkRect().Size().y, 100) << "one line";
}

TEST_F(InterfaceTest, TextShrinksToFitAndSaysWhenItCannot) {
  Show(ui::Label("A rather long caption", {.size = 60}) | ui::Width(450) | ui::Name("label"));
  EXPECT_FALSE(Named("label").Get<Text>()->IsClipped());
  Named("label").SetSize({200, 72});
  EXPECT_TRUE(Named("label").Get<Text>()->IsClipped());
}

// The picture keeps its shape; beside it the window shows the camera's background, a backdrop that goes on mirrored so
// that no seam shows, and the world, where a scene lets it fill the window.
TEST_F(InterfaceTest, AWideWindowCarriesTheSceneIntoTheBandsBesideThePicture) {
  Renderer renderer;
  Camera& camera = Camera::Main();
  camera.SetWindowSize({400, 160});  // the picture spans 155 to 245
  camera.background = kWhite;
  Show(ui::Stack(ui::Plate({Rgb(0xFF0000)}) | ui::Size(3000, 400) | ui::Order(1),
                 ui::Stack(ui::Plate({Rgb(0x0000FF, 0.5f)}) | ui::Size(3000)) | ui::Size(600, 2000) | ui::Clipped));
  Bitmap picture = renderer.Screenshot();
  EXPECT_EQ(picture.At(100, 80), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(picture.At(200, 80), (Pixel{255, 0, 0, 255}));
  EXPECT_NEAR(picture.At(200, 40).r, 127, 1);
  EXPECT_EQ(picture.At(165, 40), (Pixel{255, 255, 255, 255}));

  // Green on the left half of the picture, blue on the right.
  const auto halves = [](Painter& painter, const Rect& rect, Color) {
    painter.FillRect({rect.min, rect.At({0.5f, 1})}, Rgb(0x00FF00));
    painter.FillRect({rect.At({0.5f, 0}), rect.max}, Rgb(0x0000FF));
  };
  Node& backdrop = Show(ui::Custom(halves) | ui::Float | ui::Fill | ui::Bleeds | ui::Blocks);
  picture = renderer.Screenshot();
  for (const auto& [x, green] :
       {std::pair{10, true}, {40, false}, {90, false}, {140, true}, {260, false}, {300, true}, {390, false}}) {
    EXPECT_EQ(picture.At(x, 120).g == 255, green) << x;
  }
  EXPECT_TRUE(PointerRouter::TargetAt(camera.WindowToScreen({20, 20}))) << "it takes touches in the bands too";
  Send(Kind::TouchDown, {-1500, 0});
  Send(Kind::TouchUp, {-1500, 0});
  EXPECT_TRUE(world.GetInput().Touches().empty()) << "but they do not reach a world that keeps to the picture";
  backdrop.Destroy();

  // A world that fills the window is seen and touched there, and the confiner holds the wider view.
  world.RunFrame(1.f / 60);
  world.Scene().Add(ui::WorldCanvas(ui::Plate({Rgb(0x00FF00)}) | ui::Size(100, 100), 1));
  camera.worldFillsWindow = true;
  EXPECT_NEAR(camera.View().Width(), 25, 0.1f);
  camera.SetConfiner({{-20, -10}, {20, -10}, {20, 10}, {-20, 10}});
  camera.position = {-30, 0};
  EXPECT_NEAR(camera.ViewPosition().x, -7.5f, 0.01f);
  camera.position = {};
  EXPECT_EQ(renderer.Screenshot().At(20, 80), (Pixel{0, 255, 0, 255}));
  Send(Kind::TouchDown, {-1500, 0});
  EXPECT_EQ(world.GetInput().Touches().size(), 1u);
}

TEST(Confiner, KeepsTheViewInsideAndCentresItWhereItCannot) {
  const std::vector<Vec2> ell{{0, 0}, {20, 0}, {20, 8}, {10, 8}, {10, 20}, {0, 20}};
  const struct {
    Vec2 wanted, size, result;
  } cases[] = {{{5, 5}, {4, 4}, {5, 5}},
               {{-9, 30}, {4, 4}, {2, 18}},
               {{12, 15}, {4, 4}, {8, 15}},
               {{17, 9}, {4, 4}, {17, 6}},
               {{3, 1}, {50, 4}, {10, 2}}};
  for (const auto& [wanted, size, result] : cases) EXPECT_LT(Distance(ConfineView(ell, wanted, size), result), 0.01f);
}

}  // namespace
}  // namespace zorvane
