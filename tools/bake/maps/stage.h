// Turns a name from a chapter file into sprites: deals from the chapter's lists, fills in variables and unfolds
// vignettes into their parts.
#pragma once

#include <set>

#include "bake/maps/chapter.h"
#include "bake/maps/gallery.h"

namespace zorvane::bake::maps {

class Stage {
 public:
  Stage(const Chapter& chapter, Gallery& gallery, Dice& dice) : chapter(chapter), gallery(gallery), dice(dice) {}

  // From now on this name is dealt from no list and left out of every vignette.
  void Forbid(const std::string& name) { forbidden.insert(name); }

  // Fills in `{variable}`, then picks one of `a|b`, deals from `$list` or draws from `1..2`. Lists are dealt like
  // shuffled cards, which spreads colours and goods more evenly than dice do.
  std::string Resolve(const std::string& text, const Values& variables = {});

  // The vignette or art `name`, standing at `foot`. `options` are those of a vignette's part, already resolved.
  Sprites Build(const std::string& name, Point foot, const Values& options = {});
  // The same with the options and size that `statement` gives, and its line named in any failure.
  Sprites Build(const std::string& name, Point foot, const Statement& statement);

 private:
  // What a part takes over from the vignettes around it.
  struct Frame {
    Point origin;
    double scale = 1;
    bool mirrored = false;
    bool flat = false;
    std::optional<double> depth;
    Motion motion;
    int nesting = 0;
  };

  std::string Deal(const std::string& list);
  Values ResolveOptions(const Statement& statement, const Values& variables);
  Frame Enter(const Frame& outer, Point offset, const Values& options);
  void Add(const std::string& name, const Frame& frame, const Values& options, Sprites& sprites);
  void AddPart(const Statement& part, const Frame& frame, const Values& variables, Sprites& sprites);
  Sprite MakeSprite(const Art& art, const Frame& frame, const Values& options);

  const Chapter& chapter;
  Gallery& gallery;
  Dice& dice;
  std::set<std::string> forbidden;
  std::map<std::string, std::vector<std::string>> decks;
};

}  // namespace zorvane::bake::maps
