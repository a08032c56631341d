// Looks over screens for what a player must never meet.
//
//   inspect [NODE]    fails on clipped, overlapping, off-screen or missing text, on text that a picture drawn
//                     later covers, on a label drawn smaller than the others of its row or column or than the game's
//                     least size, on lines that part a word or leave one alone, and on a button that nothing listens to
//   survey [FOLDER]   opens every popup in turn, inspects it and asks for a way out; leaves their pictures in FOLDER
//
// In a window of another shape both also fail where the bands beside the picture stand black.
#include <cctype>
#include <map>
#include <numeric>
#include <set>

#include "engine/anim/particle_emitter.h"
#include "engine/core/scene_walk.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/draw/image.h"
#include "engine/draw/shape.h"
#include "engine/draw/text.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/tap_guard.h"
#include "foundation/popup/popup_box.h"
#include "foundation/popup/popup_canvas.h"
#include "foundation/theme/palette.h"
#include "playtest/command.h"
#include "playtest/finger.h"
#include "playtest/selector.h"

namespace zorvane::playtest {
namespace {

using Faults = std::vector<std::string>;

constexpr double kSettleSeconds = 1.5;
// In the units of a picture 540 pixels wide: the least side of what a finger taps, and the least size of letters.
constexpr float kLayoutWidth = 540;
constexpr float kSmallestTarget = 40;
constexpr float kSmallestLetters = theme::kLeastTextSize * kLayoutWidth / kCanvasSize.x;
constexpr double kLongestWithoutWayOut = 15;

// Something drawn on a canvas, where it lands on the screen, and its place in the drawing order.
struct Shown {
  const Node* node;
  Rect rect;
  int canvas;
  std::size_t order;
};

struct ShownText : Shown {
  const Text* text;
  float restScale;  // pixels per unit, leaving a pop-in aside
};

// What a list or the map has moved out of sight is no fault.
bool MayBeCut(const PlacedNode& placed) {
  return placed.clip.Size() != Camera::Main().ScreenSize() || placed.canvasOrder == SceneWalk::kWorldOrder;
}

std::vector<ShownText> ShownTexts(const Node& root, const std::vector<PlacedNode>& nodes) {
  std::vector<ShownText> texts;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const PlacedNode& placed = nodes[i];
    const Text* text = placed.node->Get<Text>();
    if (!text || text->GetText().empty() || !placed.node->IsWithin(root)) continue;
    const Rect ink = placed.toScreen.Bounds(text->InkRect());
    const bool mayBeCut = MayBeCut(placed);
    if (!mayBeCut || ink.Overlaps(placed.clip)) {
      texts.push_back({{placed.node, mayBeCut ? ink.Intersection(placed.clip) : ink, placed.canvasOrder, i},
                       text,
                       placed.restScale});
    }
  }
  return texts;
}

// Pictures and the pictures that fly from a particle emitter. Icons are drawn with a margin of air round them,
// which may lie over anything.
std::vector<Shown> ShownPictures(const Node& root, const std::vector<PlacedNode>& nodes) {
  constexpr float kAir = 0.12f;
  constexpr float kFaint = 0.2f;
  std::vector<Shown> pictures;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const PlacedNode& placed = nodes[i];
    if (!placed.node->IsWithin(root) || placed.tint.a < kFaint) continue;
    std::vector<Rect> rects;
    if (const Image* image = placed.node->Get<Image>(); image && image->color.a >= kFaint) {
      rects.push_back(image->PictureRect(placed.node->LocalRect()));
    }
    if (const ParticleEmitter* emitter = placed.node->Get<ParticleEmitter>()) rects = emitter->PictureRects();
    for (const Rect& local : rects) {
      Rect rect = placed.toScreen.Bounds(local);
      if (MayBeCut(placed)) rect = rect.Intersection(placed.clip);
      rect = rect.Grown(-std::min(rect.Width(), rect.Height()) * kAir);
      if (rect.Width() > 0 && rect.Height() > 0) pictures.push_back({placed.node, rect, placed.canvasOrder, i});
    }
  }
  return pictures;
}

// Opaque plates, such as the one that a lock lies on over a button that cannot be pressed yet.
std::vector<Shown> ShownVeils(const Node& root, const std::vector<PlacedNode>& nodes) {
  constexpr float kOpaque = 0.95f;
  std::vector<Shown> veils;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const PlacedNode& placed = nodes[i];
    const Shape* shape = placed.node->Get<Shape>();
    if (!shape || shape->color.a * placed.tint.a < kOpaque || !placed.node->IsWithin(root)) continue;
    veils.push_back({placed.node, placed.toScreen.Bounds(placed.node->LocalRect()), placed.canvasOrder, i});
  }
  return veils;
}

bool IsBehind(const Shown& text, const Rect& letters, const std::vector<Shown>& veils) {
  return std::any_of(veils.begin(), veils.end(), [&](const Shown& veil) {
    return veil.order > text.order && veil.canvas == text.canvas && veil.rect.Intersection(letters) == letters;
  });
}

// Lines have air above and below their letters.
Rect Letters(const ShownText& text) { return text.rect.Grown(-text.rect.Height() * 0.15f); }

bool Collide(const ShownText& a, const ShownText& b) {
  const float slack = std::min(a.rect.Height(), b.rect.Height()) * 0.15f;
  return a.canvas == b.canvas && a.rect.Grown(-slack).Overlaps(b.rect.Grown(-slack));
}

std::string NamedAncestor(const Node& node) {
  for (const Node* named = &node; named; named = named->Parent()) {
    if (!named->name.empty()) return named->name;
  }
  return "a picture";
}

int Depth(const Node& node) {
  int depth = 0;
  for (const Node* above = node.Parent(); above; above = above->Parent()) ++depth;
  return depth;
}

// Whether two boxes line up as the cells of a row or a column do: along one of their edges or their middles.
bool LineUp(const Rect& a, const Rect& b) {
  const float slack = std::max(1.f, std::min(a.Height(), b.Height()) * 0.1f);
  const auto near = [slack](float x, float y) { return std::abs(x - y) <= slack; };
  return near(a.min.y, b.min.y) || near(a.Centre().y, b.Centre().y) || near(a.max.y, b.max.y) ||
         near(a.min.x, b.min.x) || near(a.Centre().x, b.Centre().x) || near(a.max.x, b.max.x);
}

// Whether two cells of a row or a column hold like controls: boxes of one width or one height, as the buttons of a row
// or the tags of a column are. A sticker on a picture is no cell like the words beside it, though it may stand as high.
bool Alike(const Node& a, const Node& b) {
  const Vec2 difference = a.Size() - b.Size();
  return std::abs(difference.x) < 1 || std::abs(difference.y) < 1;
}

// Labels of one size on like controls that stand in a row or a column, as the captions of a strip of buttons do: at
// the same depth below a node a few levels up that holds them all, lined up with one another, so that a whole grid is
// one group, and named alike or in like cells of that node.
// Those that a list has scrolled out of sight count too. A label has letters: a counter or a mark is none.
std::vector<std::vector<const ShownText*>> Rows(const std::vector<ShownText>& texts) {
  constexpr int kReach = 6;
  std::vector<const ShownText*> labels;
  for (const ShownText& shown : texts) {
    const std::string& words = shown.text->GetText();
    const bool hasLetters = std::any_of(words.begin(), words.end(), [](char c) { return std::isalpha(c) || c & 0x80; });
    if (hasLetters) labels.push_back(&shown);
  }
  std::vector<std::size_t> group(labels.size());
  std::iota(group.begin(), group.end(), 0);
  const auto root = [&](std::size_t i) {
    while (group[i] != i) i = group[i] = group[group[i]];
    return i;
  };
  for (std::size_t i = 0; i < labels.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      const Node* a = labels[i]->node;
      const Node* b = labels[j]->node;
      if (labels[i]->text->Style().size != labels[j]->text->Style().size || Depth(*a) != Depth(*b) ||
          !LineUp(labels[i]->rect, labels[j]->rect)) {
        continue;
      }
      const bool named = a->name == b->name;
      for (int up = 1; up < kReach && a->Parent() != b->Parent(); ++up) a = a->Parent(), b = b->Parent();
      if (a->Parent() && a->Parent() == b->Parent() && (named || Alike(*a, *b))) group[root(i)] = root(j);
    }
  }
  std::map<std::size_t, std::vector<const ShownText*>> rows;
  for (std::size_t i = 0; i < labels.size(); ++i) rows[root(i)].push_back(labels[i]);
  std::vector<std::vector<const ShownText*>> all;
  for (auto& [unused, row] : rows) all.push_back(std::move(row));
  return all;
}

// A label that had to shrink reads as a fault beside its neighbours, by however little. The least size of letters is
// looked at with the other texts, below.
void InspectLabelSizes(const std::vector<ShownText>& texts, Faults& faults) {
  constexpr float kSameSize = 0.001f;  // what rounding leaves
  for (const auto& row : Rows(texts)) {
    float largest = 0;
    for (const ShownText* label : row) largest = std::max(largest, label->text->DrawnSize());
    for (const ShownText* label : row) {
      const float size = label->text->DrawnSize();
      const std::string& words = label->text->GetText();
      if (size < largest * (1 - kSameSize)) {
        faults.push_back(Format("smaller than its row: {0} ({1}, the others {2})", words, size, largest));
      }
    }
  }
}

void InspectBreaks(const std::vector<ShownText>& texts, Faults& faults) {
  for (const ShownText& shown : texts) {
    const TextLayout& lines = shown.text->Lines();
    if (lines.partsWord) faults.push_back("parts a word: " + shown.text->GetText());
    if (lines.leavesWordAlone) faults.push_back("leaves a word alone: " + shown.text->GetText());
  }
}

void InspectTexts(const Node& root, Faults& faults) {
  std::vector<PlacedNode> nodes;
  SceneWalk::Collect(SceneWalk::Wanted::Graphics, nodes);
  const auto texts = ShownTexts(root, nodes);
  const auto pictures = ShownPictures(root, nodes);
  const auto veils = ShownVeils(root, nodes);
  const Rect picture = Rect{{}, Camera::Main().ScreenSize()}.Grown(1);
  const Rect world = Camera::Main().WorldOnScreen().Grown(1);
  for (auto shown = texts.begin(); shown != texts.end(); ++shown) {
    const std::string& words = shown->text->GetText();
    const Rect& screen = shown->canvas == SceneWalk::kWorldOrder ? world : picture;
    if (shown->text->IsClipped()) faults.push_back("clipped: " + words);
    const float size = shown->text->DrawnSize() * shown->restScale * kLayoutWidth / Camera::Main().ScreenSize().x;
    if (size < kSmallestLetters - 0.05f) {
      faults.push_back(Format("letters too small: {0} at {1:0.0}", words, size));
    }
    if (shown->rect.Intersection(screen) != shown->rect) faults.push_back("off the screen: " + words);
    for (const char* mark : {"StringError!", "ItemName Error", "{0"}) {
      if (words.find(mark) != words.npos) faults.push_back("unfinished: " + words);
    }
    for (auto other = texts.begin(); other != shown; ++other) {
      if (Collide(*shown, *other)) faults.push_back(Format("overlapping: {0} and {1}", words, other->text->GetText()));
    }
    // What nobody can see, nothing can cover.
    if (IsBehind(*shown, Letters(*shown), veils)) continue;
    std::set<const Node*> covering;
    for (const Shown& picture : pictures) {
      if (picture.order > shown->order && picture.canvas == shown->canvas && picture.rect.Overlaps(Letters(*shown)) &&
          covering.insert(picture.node).second) {
        const Image* image = picture.node->Get<Image>();
        const std::string key =
            image ? image->GetSprite().Key() : picture.node->Get<ParticleEmitter>()->style.sprite.Key();
        faults.push_back(Format("covered: {0} by {1} ({2})", words, key, NamedAncestor(*picture.node)));
      }
    }
  }
  std::vector<ShownText> everyText;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const Text* text = nodes[i].node->Get<Text>();
    if (text && !text->GetText().empty() && nodes[i].node->IsWithin(root)) {
      everyText.push_back({{nodes[i].node, nodes[i].toScreen.Bounds(nodes[i].rect), nodes[i].canvasOrder, i}, text});
    }
  }
  InspectLabelSizes(everyText, faults);
  InspectBreaks(texts, faults);
}

std::vector<Button*> ButtonsWithin(const Node& root) {
  auto buttons = FindAll<Button>("Button");
  std::erase_if(buttons, [&](const Button* button) { return !button->GetNode().IsWithin(root); });
  return buttons;
}

// A finger that lands anywhere within a square of the least side about the button's middle presses it, but where its
// list hides that.
bool ReachesAcross(const Button& button) {
  std::vector<PlacedNode> nodes;
  SceneWalk::Collect(SceneWalk::Wanted::PointerTargets, nodes);
  const auto placed = std::ranges::find(nodes, &button.GetNode(), &PlacedNode::node);
  if (placed == nodes.end()) return true;
  const Vec2 middle = placed->toScreen.Bounds(placed->rect).Centre();
  const float reach = (kSmallestTarget / 2 - 0.5f) * Camera::Main().ScreenSize().x / kLayoutWidth;
  for (const Vec2 way : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
    const Vec2 point = middle + way * reach;
    if (!placed->clip.Contains(point)) continue;
    // A bubble that does what its button does takes the finger for it.
    const PointerTarget* target = PointerRouter::TargetAt(point);
    const auto* around = dynamic_cast<const Button*>(target);
    const bool same = around && around->actionName == button.actionName && button.GetNode().IsWithin(target->GetNode());
    if (!target || (!target->GetNode().IsWithin(button.GetNode()) && !same)) return false;
  }
  return true;
}

Faults Inspect(const Node& root) {
  Faults faults;
  InspectTexts(root, faults);
  for (const Button* button : ButtonsWithin(root)) {
    const bool heard =
        button->onClick.HasListeners() || button->onPress.HasListeners() || button->onRelease.HasListeners();
    if (!heard && button->IsInteractable()) faults.push_back("dead button: " + button->GetNode().name);
    const bool settled =
        !IsArriving(button->GetNode()) && !TapGuard::Holding(*button) && TouchablePoint(button->GetNode());
    if (button->IsInteractable() && settled && !ReachesAcross(*button)) {
      faults.push_back("too small to tap: " + NamedAncestor(button->GetNode()));
    }
  }
  return faults;
}

Json Verdict(const Faults& faults) {
  if (faults.empty()) return {};
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  throw std::runtime_error(all);
}

// The band beside the picture is black where only the window's clearing lies, though the picture's edge is not.
void InspectBands(Stage& stage, Faults& faults) {
  constexpr int kPlaces = 16;
  const Camera& camera = Camera::Main();
  const Rect picture = camera.Viewport();
  const Vec2 window = camera.WindowSize();
  if (picture.Size() == window) return;
  Bitmap shot = stage.Screenshot();
  const auto isBlack = [&](Vec2 at) {
    const Pixel pixel = shot.At(static_cast<int>(at.x), static_cast<int>(at.y));
    return pixel.r == 0 && pixel.g == 0 && pixel.b == 0;
  };
  int bare = 0;
  int places = 0;
  const auto look = [&](Vec2 band, Vec2 edge) {
    if (band.x < 0 || band.y < 0 || band.x >= window.x || band.y >= window.y || isBlack(edge)) return;
    ++places;
    if (isBlack(band)) ++bare;
  };
  for (int i = 1; i < kPlaces; ++i) {
    const Vec2 at = picture.At({static_cast<float>(i) / kPlaces, static_cast<float>(i) / kPlaces});
    for (const float x : {0.f, picture.min.x - 2}) look({x, at.y}, {picture.min.x + 1, at.y});
    for (const float x : {window.x - 1, picture.max.x + 1}) look({x, at.y}, {picture.max.x - 2, at.y});
    for (const float y : {0.f, picture.min.y - 2}) look({at.x, y}, {at.x, picture.min.y + 1});
    for (const float y : {window.y - 1, picture.max.y + 1}) look({at.x, y}, {at.x, picture.max.y - 2});
  }
  if (bare > 0) faults.push_back(Format("black bands: {0} of {1} places beside the picture", bare, places));
}

Faults SurveyPopup(Stage& stage, PopupBoxType type, const PopupBox::Sample& sample, const std::string& folder) {
  ShowPopup(type, sample());
  stage.Frame();
  const Ref<Node> popup = PopupBox::Instance().Find(type);
  stage.Wait(kSettleSeconds);
  if (!folder.empty()) stage.Shot(Format("{0}/{1}.png", folder, NameOf(type)));

  Faults faults = popup ? Inspect(*popup) : Faults{};
  InspectBands(stage, faults);
  const auto hasWayOut = [&] {
    if (!popup || type == PopupBoxType::PopupBoxLoading) return true;  // whoever shows that one ends it
    const auto buttons = ButtonsWithin(*popup);
    return std::any_of(buttons.begin(), buttons.end(),
                       [](Button* button) { return button->IsInteractable() && TouchablePoint(button->GetNode()); });
  };
  if (!stage.TryUntil(hasWayOut, kLongestWithoutWayOut)) faults.push_back("no way out");
  for (const std::string& error : stage.TakeUnexpectedErrors()) faults.push_back("logged: " + error);

  // Closing would set off whatever follows the popup.
  for (const auto& [other, unused] : PopupBox::Instance().Samples()) {
    while (const Ref<Node> open = PopupBox::Instance().Find(other)) open->Destroy();
  }
  for (PopupCanvas* layer : FindAll<PopupCanvas>("PopupCanvas")) layer->HideBackdrop();
  Time::SetScale(1);
  return faults;
}

const Command inspect("inspect", [](Stage& stage, const Arguments& arguments) {
  const Node* root = arguments.Count() > 0 ? FindNode(arguments.Word(0)) : &World::Current().Root();
  if (!root) throw std::runtime_error("no active node " + arguments.Word(0));
  Faults faults = Inspect(*root);
  if (arguments.Count() == 0) InspectBands(stage, faults);
  return Verdict(faults);
});

const Command survey("survey", [](Stage& stage, const Arguments& arguments) {
  Faults faults;
  for (const auto& [type, sample] : PopupBox::Instance().Samples()) {
    for (const std::string& fault : SurveyPopup(stage, type, sample, arguments.Count() > 0 ? arguments.Word(0) : "")) {
      faults.push_back(Format("{0}: {1}", NameOf(type), fault));
    }
  }
  return Verdict(faults);
});

}  // namespace
}  // namespace zorvane::playtest
