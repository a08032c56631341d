/*
 * Unfolds a name by recursion: Add either makes one sprite from an art or walks a vignette's
 * parts, and AddPart resolves a part's options, enters its frame and calls Add again. Position,
 * scale, mirroring, depth and motion pass downwards in the Frame, while finished sprites gather in
 * one list. Decks and dice are shared by all builds of a Stage, so one more draw changes what
 * later builds get.
 */
#include "bake/maps/stage.h"

namespace zorvane::bake::maps {
namespace {

constexpr std::string_view kNothing = "nothing";
constexpr int kDeepestNesting = 12;
constexpr double kIconSize = 46;
// Icons have a margin: their feet are this share of their size below their centre.
constexpr double kIconFoot = 0.44;
constexpr double kShadowShare = 0.4;

const std::map<std::string, Motion> kMotions = {
    {"bob", {"bob", 5, 2.6}}, {"sway", {"sway", 3, 3.4}}, {"drift", {"drift", 14, 7}}, {"spin", {"spin", 0, 16}}};

std::string Text(const Values& options, const std::string& name) {
  const auto found = options.find(name);
  return found == options.end() ? "" : found->second;
}

double Number(const Values& options, const std::string& name, double fallback) {
  return options.contains(name) ? ParseNumber(options.at(name)) : fallback;
}

std::string Filled(std::string text, const Values& variables) {
  for (auto open = text.find('{'); open != text.npos; open = text.find('{', open)) {
    const std::size_t length = text.find('}', open) - open - 1;
    const std::string name = text.substr(open + 1, length);
    if (!variables.contains(name)) throw ContentError("there is no variable '" + name + "'");
    text.replace(open, length + 2, variables.at(name));
  }
  return text;
}

// Resolve and Enter throw without knowing the statement they work for; this has it fail with their
// message. Exceptions other than ContentError pass through.
template <class Work>
void Blaming(const Statement& statement, Work work) {
  try {
    work();
  } catch (const ContentError& error) {
    statement.Fail(error.what());
  }
}

}  // namespace

std::string Stage::Deal(const std::string& list) {
  std::vector<std::string>& deck = decks[list];
  // An empty deck means a list not yet dealt from or one dealt to its end, so each entry comes
  // once before the list is shuffled again.
  if (deck.empty()) {
    if (!chapter.List(list)) throw ContentError("there is no list '" + list + "'");
    deck = *chapter.List(list);
    std::erase_if(deck, [&](const std::string& entry) { return forbidden.contains(entry); });
    dice.Shuffle(deck);
  }
  // Still empty: the list has no entry that is allowed, and Add skips this name.
  if (deck.empty()) return std::string(kNothing);
  const std::string entry = deck.back();
  deck.pop_back();
  return entry;
}

std::string Stage::Resolve(const std::string& text, const Values& variables) {
  std::string value = Filled(text, variables);
  // A result may need another step: `$goods|3` may pick `$goods`, deal `jug|vase` and then pick
  // `jug`. Dealt entries are not filled in again, and a chain of twelve lists fails even when it
  // has an end.
  for (int step = 0; step < kDeepestNesting; ++step) {
    if (value.find('|') != value.npos) value = dice.Pick(Split(value, "|"));
    if (const auto range = ParsePair(value, "..")) return NumberText(dice.Between(range->x, range->y));
    if (!value.starts_with('$')) return value;
    value = Deal(value.substr(1));
  }
  throw ContentError("the list " + text + " leads back to itself");
}

Values Stage::ResolveOptions(const Statement& statement, const Values& variables) {
  Values options;
  for (const auto& [name, value] : statement.options) options[name] = Resolve(value, variables);
  return options;
}

Sprites Stage::Build(const std::string& name, Point foot, const Values& options) {
  Sprites sprites;
  Add(name, Enter({foot}, {}, options), options, sprites);
  return sprites;
}

Sprites Stage::Build(const std::string& name, Point foot, const Statement& statement) {
  Sprites sprites;
  Blaming(statement, [&] { sprites = Build(Resolve(name), foot, ResolveOptions(statement, {})); });
  return sprites;
}

Stage::Frame Stage::Enter(const Frame& outer, Point offset, const Values& options) {
  Frame frame = outer;
  // The offset is mirrored and scaled by the outer frame, not by the part's own options: from
  // (100, 50), mirrored at scale 2, an offset of (10, -5) leads to (80, 40).
  frame.origin = outer.origin + Point{outer.mirrored ? -offset.x : offset.x, offset.y} * outer.scale;
  frame.scale *= Number(options, "scale", 1);
  frame.mirrored ^= Text(options, "flip") == "yes";
  frame.flat |= Text(options, "flat") == "yes";
  // The outermost `z` wins and counts from the outer origin; whatever is inside then shares that
  // depth.
  if (options.contains("z") && !outer.depth) frame.depth = outer.origin.y + Number(options, "z", 0) * outer.scale;
  if (options.contains("motion")) {
    const auto stock = kMotions.find(options.at("motion"));
    if (stock == kMotions.end()) throw ContentError("a motion is one of bob, sway, drift and spin");
    // Without a given period each copy gets its own, 2.21 to 2.99 for bob, and the phase is
    // random, so neighbours do not move in step.
    frame.motion = {stock->first, Number(options, "amount", stock->second.amount),
                    Number(options, "period", stock->second.period * dice.Between(0.85, 1.15)), dice.Between(0, 1)};
  }
  if (++frame.nesting > kDeepestNesting) throw ContentError("a vignette holds itself");
  return frame;
}

void Stage::Add(const std::string& name, const Frame& frame, const Values& options, Sprites& sprites) {
  if (name == kNothing || forbidden.contains(name)) return;
  const Statement* vignette = chapter.Vignette(name);
  if (!vignette) {
    sprites.push_back(MakeSprite(gallery.Get(name), frame, options));
    return;
  }
  Values variables = options;
  for (const Statement& part : vignette->parts) {
    Blaming(part, [&] {
      if (part.keyword != "let") return AddPart(part, frame, variables, sprites);
      for (const auto& [variable, value] : part.options) {
        // The caller's option beats the `let`, which is thus a default. Later parts see the value,
        // earlier ones do not.
        if (!options.contains(variable)) variables[variable] = Resolve(value, variables);
      }
    });
  }
}

void Stage::AddPart(const Statement& part, const Frame& frame, const Values& variables, Sprites& sprites) {
  if (!part.words.empty() || part.size) throw ContentError("a part takes only points and name=value options");
  for (const Point offset : part.points.empty() ? std::vector<Point>(1) : part.points) {
    // Resolved anew for each point, so copies can differ. This comes before the chance, so a part
    // left out has still used up its cards.
    const Values options = ResolveOptions(part, variables);
    if (options.contains("chance") && !dice.Chance(Number(options, "chance", 1))) continue;
    Add(Resolve(part.keyword, variables), Enter(frame, offset, options), options, sprites);
  }
}

Sprite Stage::MakeSprite(const Art& art, const Frame& frame, const Values& options) {
  const Box& box = art.drawing.viewBox;
  const double longerSide = std::max(box.width, box.height);
  Point scale{1, 1};
  if (const auto stretched = ParsePair(Text(options, "size"), "x")) {
    scale = {stretched->x / box.width, stretched->y / box.height};
  } else {
    const double natural = Number(chapter.Sizes(), art.name, art.isIcon ? kIconSize : longerSide);
    // A single `size` is the longer side: a 20x40 drawing with size=80 becomes 40x80.
    scale = scale * (Number(options, "size", natural) / longerSide);
  }
  scale = scale * frame.scale;

  Sprite sprite{.art = &art, .foot = frame.origin, .flat = frame.flat, .motion = frame.motion};
  Pose& pose = sprite.pose;
  pose.mirrored = frame.mirrored ^ (art.isIcon && !options.contains("flip") && dice.Chance(0.5));
  pose.tilt = Number(options, "tilt", 0) * (frame.mirrored ? -1 : 1);
  pose.size = {box.width * scale.x, box.height * scale.y};
  const Point middle =
      art.isIcon ? Point{0, -kIconFoot * box.height} : Point{box.x + box.width / 2, box.y + box.height / 2};
  pose.centre = frame.origin + Point{middle.x * scale.x * (pose.mirrored ? -1 : 1), middle.y * scale.y};
  sprite.depth = frame.depth.value_or(frame.origin.y);
  if (!frame.depth && !frame.flat) {
    // The option is in the frame's units; the default comes from a size already scaled, so that is
    // divided out first.
    sprite.shadow = Number(options, "shadow", kShadowShare * pose.size.x / frame.scale) * frame.scale;
  }

  for (const auto& [name, value] : options) {
    if (name.starts_with('#') || art.HasClass(name)) sprite.palette[name] = value;
  }
  // Options beat the chapter's colours, and each sprite resolves its own, taking a new card from a
  // `$list`.
  for (const auto& [name, value] : chapter.Recolouring()) {
    if (!art.isIcon && !options.contains(name) && art.HasClass(name)) sprite.palette[name] = Resolve(value);
  }
  return sprite;
}

}  // namespace zorvane::bake::maps
