// The second half of reading MS-NRBF: filling a record from the graph. The walk follows the record's type, so a cycle
// in the graph cannot keep it going.
#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/format.h"
#include "platform/nrbf/graph.h"
#include "platform/nrbf/nrbf.h"

namespace zorvane::nrbf {
namespace {

// Shared objects and runs of nulls let a short stream describe a vast record. So the bytes made and the slots visited
// are counted against an allowance that no real save comes near.
constexpr int64_t kBaseAllowance = 4 << 20;
// A stream of 1,000 bytes may therefore cost up to 4,194,304 + 64,000 = 4,258,304 before the
// reader gives up.
constexpr int64_t kAllowancePerByte = 64;

[[noreturn]] void Mismatch(std::string_view expected) { throw Error(Format("{0} is expected", expected)); }

// Lists and nested records pass through untouched. The fields of a nested record are cleared only
// if a member leads BindRecord to it.
void ClearField(ValueRef field) {
  if (PrimitiveOf(*field.type)) std::memset(field.address, 0, field.type->size);
  if (field.type->kind == ValueKind::Text) field.As<std::string>().clear();
}

// A whole number is accepted for a Float or Double field, but a Real slot never fits an Int field,
// because Bind checks that case itself.
double NumberOf(const Slot& slot) {
  if (slot.kind == Slot::Kind::Integer) return static_cast<double>(slot.number);
  if (slot.kind != Slot::Kind::Real) Mismatch("a number");
  return slot.real;
}

// Walks the target's type and the graph side by side: Bind picks the case, Follow resolves a
// reference, and BindRecord and BindList come back to Bind for what lies inside. One allowance
// serves the whole walk, so an object that is referenced twice is paid for twice.
class Binder {
 public:
  Binder(const Graph& graph, size_t streamSize)
      : graph(graph), allowance(kBaseAllowance + kAllowancePerByte * static_cast<int64_t>(streamSize)) {}

  void Bind(const Slot& slot, ValueRef target) {
    switch (target.type->kind) {
      case ValueKind::Int:
        if (slot.kind != Slot::Kind::Integer || slot.number < INT_MIN || slot.number > INT_MAX) Mismatch("an integer");
        target.As<int>() = static_cast<int>(slot.number);
        break;
      case ValueKind::Float:
        target.As<float>() = static_cast<float>(NumberOf(slot));
        break;
      case ValueKind::Double:
        target.As<double>() = NumberOf(slot);
        break;
      case ValueKind::Bool:
        if (slot.kind != Slot::Kind::Bool) Mismatch("a bool");
        target.As<bool>() = slot.number != 0;
        break;
      case ValueKind::Text: {
        const std::string_view text = Follow(slot, Object::Kind::String, "a text").text;
        // Paid before the copy, since many slots may share one long string.
        Spend(std::ssize(text));
        target.As<std::string>() = text;
        break;
      }
      case ValueKind::List:
        BindList(Follow(slot, Object::Kind::Class, "a list"), target);
        break;
      case ValueKind::Record:
        BindRecord(Follow(slot, Object::Kind::Class, target.type->name), target);
        break;
    }
  }

 private:
  void Spend(int64_t amount) {
    allowance -= amount;
    if (allowance < 0) throw Error("the stream describes far more than it holds");
  }

  // The kind is checked here because callers go straight on to the part of the object that belongs
  // to it, such as its text or its layout.
  const Object& Follow(const Slot& slot, Object::Kind kind, std::string_view expected) const {
    if (slot.kind != Slot::Kind::Reference) Mismatch(expected);
    const Object& object = graph.objects.at(static_cast<int32_t>(slot.number));
    if (object.kind != kind) Mismatch(expected);
    return object;
  }

  // Calls visit(name, slot) for each member that is not null.
  template <class Visit>
  void ForEachMember(const Object& object, Visit visit) {
    Spend(std::ssize(object.slots));
    size_t index = 0;
    for (const Slot& slot : object.slots) {
      if (slot.kind != Slot::Kind::Nulls) visit(object.layout->members[index].name, slot);
      // One slot can stand for a run of nulls, so the index moves by the span. After one member
      // and a run of two nulls, the next slot belongs to member 3.
      index += slot.Span();
    }
  }

  void BindRecord(const Object& object, ValueRef record) {
    if (object.layout->name != record.type->name) Mismatch(record.type->name);
    // All fields are cleared before any member is bound, so a default from the struct does not
    // survive where the stream has no value.
    for (const FieldInfo& field : record.type->fields) ClearField(record.Field(field));
    ForEachMember(object, [&](std::string_view name, const Slot& slot) {
      if (const FieldInfo* field = record.type->FindField(name)) Bind(slot, record.Field(*field));
    });
  }

  // The array and the size are collected first, because the members may come in either order and
  // the entries need both.
  void BindList(const Object& object, ValueRef list) {
    if (!object.layout->name.starts_with(kListClass)) Mismatch("a list");
    const Object* items = nullptr;
    int64_t size = -1;
    ForEachMember(object, [&](std::string_view name, const Slot& slot) {
      if (name == kListItems) items = &Follow(slot, Object::Kind::Array, "an array");
      if (name == kListSize && slot.kind == Slot::Kind::Integer) size = slot.number;
    });
    if (size < 0 || size > INT_MAX) Mismatch("the size of a list");
    list.Resize(0);
    if (size == 0) return;
    // Checked only after the return for size 0, so an empty list may come without an array.
    if (!items) Mismatch("an array");
    BindEntries(*items, size, list);
  }

  void BindEntries(const Object& array, int64_t size, ValueRef list) {
    const ValueType& element = *list.type->element;
    // Paid before Resize, so a huge declared size fails before its memory is taken.
    Spend(size * static_cast<int64_t>(element.size));
    list.Resize(size);
    int64_t left = size;
    size_t filled = 0;
    // The array may be longer than the list. Entries past `size` are not read, and a run of nulls
    // that reaches beyond it is cut short.
    for (auto slot = array.slots.begin(); left > 0; ++slot) {
      if (slot == array.slots.end()) throw Error("a list is longer than its array");
      const int64_t span = std::min(slot->Span(), left);
      left -= span;
      // A null number goes to Bind, which throws. Null texts keep their places as empty strings,
      // while other nulls take no place. With size 4 and the slots reference, two nulls,
      // reference, a list of texts ends with 4 entries and a list of records with 2.
      if (slot->kind != Slot::Kind::Nulls || PrimitiveOf(element)) {
        Bind(*slot, list.Element(filled++));
      } else if (element.kind == ValueKind::Text) {
        filled += span;
      }
    }
    list.Resize(filled);
  }

  const Graph& graph;
  int64_t allowance;
};

}  // namespace

OwnedValue Read(std::string_view stream, const ValueType& type) {
  const Graph graph = ParseGraph(stream, type);
  OwnedValue record(type);
  // The root is bound through a reference like any nested value, so its kind and class name get
  // the same checks.
  Binder(graph, stream.size()).Bind({Slot::Kind::Reference, graph.rootId}, record.Ref());
  return record;
}

}  // namespace zorvane::nrbf
