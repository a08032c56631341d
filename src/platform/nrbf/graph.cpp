/*
 * Reads the stream once from front to back and builds a graph of objects whose slots hold simple
 * values, runs of nulls or ids. ReadObject is the centre: it picks a reader by the record's tag,
 * and that reader fills the slots, coming back to ReadObject for objects written in place. Class
 * layouts are kept apart from the objects, since later objects may reuse them. Each failed check
 * throws Error, which abandons the whole parse. References are checked at the end.
 */
#include "platform/nrbf/graph.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <set>

#include "platform/nrbf/nrbf.h"

namespace zorvane::nrbf {
namespace {

// Standard writers put objects side by side; only values are ever written inside one another.
constexpr int kMaxDepth = 128;

void Require(bool condition, const char* problem) {
  if (!condition) throw Error(problem);
}

// Looks through list elements and fields, depth first, for the record a class name stands for.
// Null means that the expected types do not mention the class.
const ValueType* FindRecordType(const ValueType& type, std::string_view name) {
  if (type.element) return FindRecordType(*type.element, name);
  if (type.kind == ValueKind::Record && type.name == name) return &type;
  for (const FieldInfo& field : type.fields) {
    if (const ValueType* found = FindRecordType(*field.type, name)) return found;
  }
  return nullptr;
}

// No count in the stream is trusted with an allocation: every list here grows as its entries are actually read.
class Parser {
 public:
  Parser(std::string_view stream, const ValueType& rootType) : rest(stream), rootType(rootType) {}

  Graph Parse() {
    ReadHeader();
    for (RecordTag tag = NextTag(); tag != RecordTag::MessageEnd; tag = NextTag()) ReadObject(tag, 0);
    // Some writers hand over their whole zero-filled buffer.
    Require(rest.find_first_not_of('\0') == std::string_view::npos, "data follows the end of the stream");
    // This has to wait for the end, because a reference may come before the object it names. The
    // root's id is in the list too.
    for (const int32_t id : references) Require(graph.objects.contains(id), "a reference leads nowhere");
    // Objects point to layouts inside the graph. A move leaves those layouts where they are; in a
    // copied graph the pointers would still lead to the layouts of the first one.
    return std::move(graph);
  }

 private:
  std::string_view Take(size_t count) {
    Require(count <= rest.size(), "the stream is cut short");
    const std::string_view bytes = rest.substr(0, count);
    rest.remove_prefix(count);
    return bytes;
  }

  template <class T>
  T Get() {
    T value;
    // Copied byte by byte, because values in the stream have no alignment.
    std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
    return value;
  }

  int32_t GetCount() {
    const auto count = Get<int32_t>();
    Require(count >= 0, "a count is negative");
    return count;
  }

  std::string_view GetText() {
    constexpr int kLastShift = 28;
    uint64_t length = 0;
    // The length comes in groups of seven bits, lowest first, and a set top bit says that another
    // follows: AC 02 is 44 + (2 << 7) = 300. A fifth byte must be the last. The 64-bit sum cannot
    // overflow, so the check below sees the true length.
    for (int shift = 0;; shift += 7) {
      const auto byte = Get<uint8_t>();
      length |= static_cast<uint64_t>(byte & 0x7F) << shift;
      if (byte < 0x80) break;
      Require(shift < kLastShift, "a text length has no end");
    }
    Require(length <= INT_MAX, "a text is too long");
    const std::string_view text = Take(length);
    Require(IsUtf8(text), "a text is not UTF-8");
    return text;
  }

  Primitive GetPrimitiveType() {
    constexpr Primitive kUnused{4};
    const auto type = Get<Primitive>();
    // The value 4 lies inside the range and needs its own test.
    Require(type >= Primitive::Boolean && type <= Primitive::UInt64 && type != kUnused, "unknown primitive type");
    return type;
  }

  void ReadHeader() {
    Require(Get<RecordTag>() == RecordTag::StreamHeader, "the stream has no header");
    graph.rootId = Get<int32_t>();
    references.push_back(graph.rootId);
    Get<int32_t>();  // the header id, which only remote calls use
    Require(Get<int32_t>() == kMajorVersion && Get<int32_t>() == kMinorVersion, "unknown format version");
  }

  // A library may be declared in front of any record.
  RecordTag NextTag() {
    auto tag = Get<RecordTag>();
    for (; tag == RecordTag::Library; tag = Get<RecordTag>()) {
      // Remembered so that ReadLibraryId can check the classes that name it.
      libraries.insert(Get<int32_t>());
      GetText();
    }
    return tag;
  }

  void ReadLibraryId() { Require(libraries.contains(Get<int32_t>()), "a class names an undeclared library"); }

  // Returns the primitive for a type whose values carry no tag.
  std::optional<Primitive> ReadTypeDetail(BinaryType type) {
    Require(type <= BinaryType::PrimitiveArray, "unknown member type");
    if (type == BinaryType::Primitive) return GetPrimitiveType();
    if (type == BinaryType::PrimitiveArray) GetPrimitiveType();
    if (type == BinaryType::SystemClass || type == BinaryType::Class) GetText();
    if (type == BinaryType::Class) ReadLibraryId();
    return {};
  }

  void ReadMemberTypes(ClassLayout& layout) {
    // The type bytes of all members come first, followed by their details in the same order, so
    // the bytes are taken as one block before the first detail is read.
    const std::string_view types = Take(layout.members.size());
    for (size_t index = 0; index < types.size(); ++index) {
      layout.members[index].primitive = ReadTypeDetail(static_cast<BinaryType>(types[index]));
    }
  }

  // For classes declared without member types. An untagged value cannot be recognised from the
  // stream, so its type must be known beforehand: from the fixed members of a list, or from the
  // expected record. A member found in neither is read as a tagged value.
  void InferMemberTypes(ClassLayout& layout) const {
    const bool isList = layout.name.starts_with(kListClass);
    const ValueType* record = FindRecordType(rootType, layout.name);
    for (ClassLayout::Member& member : layout.members) {
      if (isList && (member.name == kListSize || member.name == kListVersion)) member.primitive = Primitive::Int32;
      const FieldInfo* field = record ? record->FindField(member.name) : nullptr;
      if (field) member.primitive = PrimitiveOf(*field->type);
    }
  }

  const ClassLayout& ReadLayout(RecordTag tag) {
    if (tag == RecordTag::ClassWithId) {
      const auto model = graph.objects.find(Get<int32_t>());
      // The object being read is already in the graph but has no layout yet, so this also refuses
      // an object that names itself, besides strings and arrays.
      Require(model != graph.objects.end() && model->second.layout, "an object names an undeclared class");
      return *model->second.layout;
    }
    // A deque, because objects keep pointers to their layouts and adding at its end does not move
    // the earlier ones.
    ClassLayout& layout = graph.layouts.emplace_back();
    layout.name = GetText();
    // A name takes at least one byte, so an exaggerated count runs out of stream instead of
    // reserving memory.
    for (int32_t left = GetCount(); left > 0; --left) layout.members.push_back({GetText()});
    if (tag == RecordTag::ClassWithMembersAndTypes || tag == RecordTag::SystemClassWithMembersAndTypes) {
      ReadMemberTypes(layout);
    } else {
      InferMemberTypes(layout);
    }
    // The library id stands behind the member types and can be read only after them.
    if (tag == RecordTag::ClassWithMembersAndTypes || tag == RecordTag::ClassWithMembers) ReadLibraryId();
    return layout;
  }

  // Returns how many array entries the character stands for: two for one beyond the 16-bit range.
  int SkipChar() {
    const int length = Utf8Length(Get<uint8_t>());
    Require(length > 0, "a character is not UTF-8");
    Take(length - 1);
    return length == 4 ? 2 : 1;
  }

  Slot ReadPrimitive(Primitive type) {
    switch (type) {
      case Primitive::Boolean: {
        const auto value = Get<uint8_t>();
        Require(value <= 1, "a bool is neither true nor false");
        return {Slot::Kind::Bool, value};
      }
      case Primitive::Byte:
        return {Slot::Kind::Integer, Get<uint8_t>()};
      case Primitive::SByte:
        return {Slot::Kind::Integer, Get<int8_t>()};
      case Primitive::Int16:
        return {Slot::Kind::Integer, Get<int16_t>()};
      case Primitive::UInt16:
        return {Slot::Kind::Integer, Get<uint16_t>()};
      case Primitive::Int32:
        return {Slot::Kind::Integer, Get<int32_t>()};
      case Primitive::UInt32:
        return {Slot::Kind::Integer, Get<uint32_t>()};
      case Primitive::Int64:
        return {Slot::Kind::Integer, Get<int64_t>()};
      case Primitive::UInt64:
        // Values beyond the signed range stop at INT64_MAX.
        return {Slot::Kind::Integer, static_cast<int64_t>(std::min<uint64_t>(Get<uint64_t>(), INT64_MAX))};
      case Primitive::Single:
        return {Slot::Kind::Real, 0, Get<float>()};
      case Primitive::Double:
        return {Slot::Kind::Real, 0, Get<double>()};
      case Primitive::Char:
        SkipChar();
        break;
      case Primitive::Decimal:
        GetText();
        break;
      case Primitive::TimeSpan:
      case Primitive::DateTime:
        Get<int64_t>();
        break;
    }
    // Char, Decimal, TimeSpan and DateTime end up here. Their bytes are consumed all the same, so
    // that the next value is read from the right place.
    return {Slot::Kind::Other};
  }

  Slot ReadTaggedSlot(int depth) {
    switch (const RecordTag tag = NextTag()) {
      case RecordTag::MemberPrimitiveTyped:
        return ReadPrimitive(GetPrimitiveType());
      case RecordTag::MemberReference:
        // Noted for the check at the end of Parse, as the object may not have been read yet.
        return {Slot::Kind::Reference, references.emplace_back(Get<int32_t>())};
      case RecordTag::ObjectNull:
        return {Slot::Kind::Nulls, 1};
      case RecordTag::ObjectNullMultiple256:
        return {Slot::Kind::Nulls, Get<uint8_t>()};
      case RecordTag::ObjectNullMultiple:
        return {Slot::Kind::Nulls, GetCount()};
      default:
        // An object written in place is stored in the graph like any other and leaves its id here,
        // so the slot looks the same as a reference. The growing depth limits the recursion.
        return {Slot::Kind::Reference, ReadObject(tag, depth + 1)};
    }
  }

  // Reads the next slot of an object that has `left` places to fill, and returns how many it filled.
  int64_t ReadSlot(Object& object, std::optional<Primitive> primitive, int64_t left, int depth) {
    const Slot slot = primitive ? ReadPrimitive(*primitive) : ReadTaggedSlot(depth);
    // A run of zero would leave the caller's loop standing still, and one longer than the space
    // left would spill over: with three places left, a run of four is refused.
    Require(slot.Span() >= 1 && slot.Span() <= left, "a run of nulls does not fit");
    object.slots.push_back(slot);
    return slot.Span();
  }

  void ReadClass(Object& object, RecordTag tag, int depth) {
    object.kind = Object::Kind::Class;
    object.layout = &ReadLayout(tag);
    const auto& members = object.layout->members;
    for (size_t index = 0; index < members.size();) {
      // Moves on by the places filled, not by one. Five members written as a value, a run of three
      // nulls and a value make three slots, so a slot's index is not its member's index.
      index += ReadSlot(object, members[index].primitive, std::ssize(members) - index, depth);
    }
  }

  // Characters are stepped over without storing slots, so an array of them stays empty in the
  // graph. A four-byte character uses up two of the count.
  void ReadEntries(Object& object, int64_t count, std::optional<Primitive> primitive, int depth) {
    object.kind = Object::Kind::Array;
    while (count > 0) count -= primitive == Primitive::Char ? SkipChar() : ReadSlot(object, primitive, count, depth);
  }

  void ReadBinaryArray(Object& object, int depth) {
    const auto shape = Get<ArrayShape>();
    const int32_t rank = GetCount();
    Require(shape <= ArrayShape::RectangularOffset && rank > 0, "unknown array shape");
    int64_t count = 1;
    for (int32_t dimension = 0; dimension < rank; ++dimension) {
      count *= GetCount();
      // Checked after each dimension: both factors are then at most INT_MAX, and their product
      // fits in 64 bits. 65536 by 65536 is refused here.
      Require(count <= INT_MAX, "an array is too long");
    }
    if (shape >= ArrayShape::SingleOffset) Take(rank * sizeof(int32_t));  // the lower bounds
    ReadEntries(object, count, ReadTypeDetail(Get<BinaryType>()), depth);
  }

  // Returns the object's id.
  int32_t ReadObject(RecordTag tag, int depth) {
    Require(depth <= kMaxDepth, "objects are nested too deeply");
    const auto id = Get<int32_t>();
    // The id is taken before the contents are read, so a nested object cannot claim it again. The
    // reference to the entry stays valid while nested objects are added, because a map does not
    // move its entries.
    const auto [entry, isNew] = graph.objects.try_emplace(id);
    Require(isNew, "two objects have one id");
    Object& object = entry->second;
    switch (tag) {
      case RecordTag::ObjectString:
        object.text = GetText();
        break;
      case RecordTag::ClassWithId:
      case RecordTag::SystemClassWithMembers:
      case RecordTag::ClassWithMembers:
      case RecordTag::SystemClassWithMembersAndTypes:
      case RecordTag::ClassWithMembersAndTypes:
        ReadClass(object, tag, depth);
        break;
      case RecordTag::BinaryArray:
        ReadBinaryArray(object, depth);
        break;
      case RecordTag::ArraySinglePrimitive: {
        // Read in a statement of its own: the count precedes the type in the stream, and the order
        // in which arguments are evaluated is not fixed.
        const int32_t count = GetCount();
        ReadEntries(object, count, GetPrimitiveType(), depth);
        break;
      }
      case RecordTag::ArraySingleObject:
      case RecordTag::ArraySingleString:
        ReadEntries(object, GetCount(), std::nullopt, depth);
        break;
      default:
        // Also reached by a known tag in the wrong place, such as a null outside any object or the
        // end mark inside one.
        throw Error("a record is unknown or out of place");
    }
    return id;
  }

  std::string_view rest;
  const ValueType& rootType;
  Graph graph;
  std::set<int32_t> libraries;
  std::vector<int32_t> references;
};

}  // namespace

Graph ParseGraph(std::string_view stream, const ValueType& rootType) { return Parser(stream, rootType).Parse(); }

}  // namespace zorvane::nrbf
