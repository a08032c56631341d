// The first half of reading MS-NRBF: the stream as a graph of plain objects, checked for form but not yet given any
// meaning. Its texts point into the stream, and its size is in proportion to the stream's.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/nrbf/wire.h"

namespace zorvane::nrbf {

// A member of a class, or an entry of an array.
struct Slot {
  // Other stands for the primitives that no field can hold.
  enum class Kind { Nulls, Bool, Integer, Real, Other, Reference };

  Kind kind = Kind::Nulls;
  int64_t number = 0;  // the bool or integer, the id referred to, or the length of a run of nulls
  double real = 0;

  // How many members or entries it fills.
  int64_t Span() const { return kind == Kind::Nulls ? number : 1; }
};

struct ClassLayout {
  struct Member {
    std::string_view name;
    std::optional<Primitive> primitive;  // set when the value stands in the stream without a tag
  };

  std::string_view name;
  std::vector<Member> members;
};

struct Object {
  enum class Kind { String, Class, Array };

  Kind kind = Kind::String;
  std::string_view text;
  const ClassLayout* layout = nullptr;
  std::vector<Slot> slots;
};

struct Graph {
  int32_t rootId = 0;
  // Holds the root and every id that a slot refers to. Not hashed: ids can be chosen to collide.
  std::map<int32_t, Object> objects;
  std::deque<ClassLayout> layouts;
};

// Throws Error. `rootType` supplies the member types of classes that the stream declares without them.
Graph ParseGraph(std::string_view stream, const ValueType& rootType);

}  // namespace zorvane::nrbf
