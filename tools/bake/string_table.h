// The texts of the game in its three languages, gathered from tab-separated files and checked as they are added.
#pragma once

#include <array>
#include <map>
#include <string>

#include "bake/baker.h"

namespace zorvane::bake {

class StringTable {
 public:
  // Korean, English, Traditional Chinese.
  using Texts = std::array<std::string, 3>;

  explicit StringTable(Baker& baker) : baker(baker) {}

  // `name` may be empty for a text that only table rows refer to.
  void Add(int id, const std::string& name, const Texts& texts, const std::string& origin);
  // Lines of id, name and the three texts.
  void AddTsv(std::string_view text, const std::string& file);

  bool Has(int id) const { return entries.contains(id); }
  // Throws for an unknown name.
  int IdOf(const std::string& name) const;
  std::string Json() const;

  struct Entry {
    Texts texts;
    // File and line.
    std::string origin;
  };
  const std::map<int, Entry>& Entries() const { return entries; }

 private:
  Baker& baker;
  std::map<int, Entry> entries;
  std::map<std::string, int> idOfName;
};

}  // namespace zorvane::bake
