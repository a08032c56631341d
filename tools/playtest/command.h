// The words that a play script may use. A file makes its own known:
//
//   const playtest::Command play("play-spy", [](Stage& stage, const Arguments& arguments) { ...; return Json(score);
//   });
//
// A command fails by throwing std::runtime_error; what it returns is the "value" of its answer.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/format.h"
#include "platform/json.h"

namespace zorvane::playtest {

class Stage;

// The words after the command. Double quotes keep spaces within one.
class Arguments {
 public:
  explicit Arguments(std::string line);

  std::size_t Count() const { return words.size(); }
  // These throw when the word is missing or unfit.
  std::string Word(std::size_t index) const;
  double Number(std::size_t index) const;
  // The line as it stands, from that word to its end or up to the word `end`.
  std::string Rest(std::size_t index, std::size_t end = SIZE_MAX) const;

 private:
  struct Span {
    std::size_t start;
    std::size_t end;
  };

  std::string line;
  std::vector<Span> words;
};

struct Command {
  using Run = std::function<Json(Stage&, const Arguments&)>;
  Command(std::string name, Run run);
};

Json RunCommand(Stage& stage, std::string_view line);

}  // namespace zorvane::playtest
