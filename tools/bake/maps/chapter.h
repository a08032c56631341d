// A chapter file read on top of the shared library: its lists, vignettes and settings replace the library's of the
// same name, and its other statements are kept in order for the land, the composer and the story to read.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/maps/script.h"

namespace zorvane::bake::maps {

class Chapter {
 public:
  // Reads more statements; later definitions win.
  void Read(const std::vector<Statement>& script);

  std::vector<const Statement*> All(const std::string& keyword) const;
  const std::vector<Statement>& Statements() const { return statements; }
  // The last statement with this keyword. `Find` gives null without one; `Get` fails.
  const Statement* Find(const std::string& keyword) const;
  const Statement& Get(const std::string& keyword) const;

  const Statement* Vignette(const std::string& name) const;
  const std::vector<std::string>* List(const std::string& name) const;
  // The first entry of a list; `$name` in it is followed.
  std::string Setting(const std::string& name) const;
  double Number(const std::string& name) const;
  // The colours dealt to every drawing by class, and the natural sizes of icons.
  const Values& Recolouring() const { return recolouring; }
  const Values& Sizes() const { return sizes; }

  int Id() const { return Get("chapter").Integer(0); }
  Rect Bounds() const;

 private:
  std::vector<Statement> statements;
  std::map<std::string, Statement> vignettes;
  std::map<std::string, std::vector<std::string>> lists;
  Values recolouring;
  Values sizes;
};

}  // namespace zorvane::bake::maps
