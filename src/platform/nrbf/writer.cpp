/*
 * Turns a described record into one stream: a header, a library record, the objects and an end
 * mark. Writer keeps a queue of lists, arrays and records that have an id but are not yet written,
 * and PutObject takes them in order while adding those they refer to. Texts are written in place
 * at their first use and referred to by id afterwards. Ids come from one counter, so each object's
 * id must be taken at the moment it is queued or written.
 */
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/format.h"
#include "platform/nrbf/nrbf.h"
#include "platform/nrbf/wire.h"

namespace zorvane::nrbf {
namespace {

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kNoHeaderId = -1;
constexpr std::string_view kLibrary = "Zorvane, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The element's name and library are nested inside a list's name, so a list of ints is called
// List`1[[System.Int32, mscorlib, ...]] after its namespace. A list of lists repeats this by
// recursion.
std::string ClassName(const ValueType& type) {
  switch (type.kind) {
    case ValueKind::Int:
      return "System.Int32";
    case ValueKind::Float:
      return "System.Single";
    case ValueKind::Double:
      return "System.Double";
    case ValueKind::Bool:
      return "System.Boolean";
    case ValueKind::Text:
      return "System.String";
    case ValueKind::List:
      return Format("{0}[[{1}, {2}]]", kListClass, ClassName(*type.element),
                    type.element->kind == ValueKind::Record ? kLibrary : kSystemLibrary);
    case ValueKind::Record:
      break;
  }
  return std::string(type.name);
}

// Must agree with PutTypeDetail, which writes the detail that a reader expects after each of these
// tags.
BinaryType MemberType(const ValueType& type) {
  if (PrimitiveOf(type)) return BinaryType::Primitive;
  if (type.kind == ValueKind::Text) return BinaryType::String;
  return type.kind == ValueKind::List ? BinaryType::SystemClass : BinaryType::Class;
}

// Objects are written breadth first: a member holds only a reference, and its object waits in a queue.
class Writer {
 public:
  std::string Write(ValueRef root) {
    Put(RecordTag::StreamHeader, kRootId, kNoHeaderId, kMajorVersion, kMinorVersion);
    Put(RecordTag::Library, kLibraryId);
    PutText(kLibrary);
    queue.push_back({root, kRootId, false});
    // An index is used because PutObject appends to the queue during the loop, which may move its
    // elements. Entries are not removed. For a record whose only field is a list of ints, the
    // queue becomes the root 1, the list 3 and its array 4.
    for (size_t next = 0; next < queue.size(); ++next) PutObject(queue[next]);
    Put(RecordTag::MessageEnd);
    return std::move(out);
  }

 private:
  struct Waiting {
    ValueRef value;
    int32_t id;
    bool isArray;  // the array inside the list `value`, not the list itself
  };

  // Packs the arguments without padding, each at its own size, so the argument types decide the
  // layout. A tag, two int32_t and a Primitive take 1 + 4 + 4 + 1 = 10 bytes.
  template <class... Numbers>
  void Put(Numbers... numbers) {
    char bytes[(sizeof(numbers) + ...)];
    char* next = bytes;
    ((std::memcpy(next, &numbers, sizeof(numbers)), next += sizeof(numbers)), ...);
    out.append(bytes, sizeof(bytes));
  }

  // The length goes first, seven bits to a byte.
  void PutText(std::string_view text) {
    size_t length = text.size();
    // The high bit says that more length bytes follow. A length of 300 gives 0xAC and then 0x02.
    for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
    Put(static_cast<uint8_t>(length));
    out += text;
  }

  void PutReference(ValueRef value, bool isArray) {
    queue.push_back({value, ++lastId, isArray});
    Put(RecordTag::MemberReference, lastId);
  }

  void PutString(const std::string& text) {
    // The id is only proposed here; the counter moves below if the text is new. The key is a view
    // into the record's own string, so the record must stay unchanged until Write returns.
    const auto [entry, isNew] = stringIds.try_emplace(text, lastId + 1);
    if (!isNew) return Put(RecordTag::MemberReference, entry->second);
    // Checking the first use is enough, since a repeated text has the same bytes.
    if (!IsUtf8(text)) throw Error("a text is not UTF-8");
    Put(RecordTag::ObjectString, ++lastId);
    PutText(text);
  }

  // Numbers and bools are copied straight from memory, which wire.h permits by asserting a
  // little-endian platform.
  void PutValue(ValueRef value) {
    if (value.type->kind == ValueKind::Text) {
      PutString(value.As<std::string>());
    } else if (value.type->kind == ValueKind::List || value.type->kind == ValueKind::Record) {
      PutReference(value, false);
    } else {
      out.append(static_cast<const char*>(value.address), value.type->size);
    }
  }

  // What follows a BinaryType to say exactly which type is meant.
  void PutTypeDetail(const ValueType& type, std::string_view nameSuffix = "") {
    if (const auto primitive = PrimitiveOf(type)) return Put(*primitive);
    if (type.kind == ValueKind::Text) return;
    PutText(ClassName(type).append(nameSuffix));
    if (type.kind == ValueKind::Record) Put(kLibraryId);
  }

  // Three passes over the fields, because the format wants all names, then all type tags, then all
  // details. PutObject later writes the values in this same order, without names.
  void DeclareRecord(const ValueType& type, int32_t id) {
    Put(RecordTag::ClassWithMembersAndTypes, id);
    PutText(type.name);
    Put(static_cast<int32_t>(type.fields.size()));
    for (const FieldInfo& field : type.fields) PutText(field.name);
    for (const FieldInfo& field : type.fields) Put(MemberType(*field.type));
    for (const FieldInfo& field : type.fields) PutTypeDetail(*field.type);
    Put(kLibraryId);
  }

  void DeclareList(const ValueType& type, int32_t id) {
    Put(RecordTag::SystemClassWithMembersAndTypes, id);
    PutText(ClassName(type));
    Put(int32_t{3});
    for (std::string_view member : {kListItems, kListSize, kListVersion}) PutText(member);
    // The tag describes the `_items` array and not one element, so primitives and texts switch to
    // their array tags. Records and lists keep their tag and get "[]" after the class name
    // instead.
    BinaryType items = MemberType(*type.element);
    if (items == BinaryType::Primitive) items = BinaryType::PrimitiveArray;
    if (items == BinaryType::String) items = BinaryType::StringArray;
    Put(items, BinaryType::Primitive, BinaryType::Primitive);
    PutTypeDetail(*type.element, "[]");
    Put(Primitive::Int32, Primitive::Int32);
  }

  // A class is declared with its first object; later ones name that object.
  void PutClass(const ValueType& type, int32_t id) {
    // Types are told apart by address, which works because there is one ValueType for each C++
    // type.
    const auto [declared, isNew] = classIds.try_emplace(&type, id);
    if (!isNew) return Put(RecordTag::ClassWithId, id, declared->second);
    if (type.kind == ValueKind::List) return DeclareList(type, id);
    DeclareRecord(type, id);
  }

  void PutArray(ValueRef list, int32_t id) {
    const ValueType& element = *list.type->element;
    const auto count = static_cast<int32_t>(list.Count());
    if (const auto primitive = PrimitiveOf(element)) {
      Put(RecordTag::ArraySinglePrimitive, id, count, *primitive);
    } else if (element.kind == ValueKind::Text) {
      Put(RecordTag::ArraySingleString, id, count);
    } else {
      constexpr int32_t kRank = 1;
      // An array of records or lists has no short form here, so its shape, rank and element type
      // are spelled out.
      Put(RecordTag::BinaryArray, id, ArrayShape::Single, kRank, count, MemberType(element));
      PutTypeDetail(element);
    }
    for (int32_t index = 0; index < count; ++index) PutValue(list.Element(index));
  }

  // By value, because writing it makes the queue grow.
  void PutObject(Waiting object) {
    if (object.isArray) return PutArray(object.value, object.id);
    PutClass(*object.value.type, object.id);
    if (object.value.type->kind == ValueKind::List) {
      constexpr int32_t kVersion = 0;
      // These three values follow the member order of DeclareList: items, size, version. The array
      // is queued under its own id with the same list as its value, and isArray tells the two
      // apart.
      PutReference(object.value, true);
      Put(static_cast<int32_t>(object.value.Count()), kVersion);
    } else {
      for (const FieldInfo& field : object.value.type->fields) PutValue(object.value.Field(field));
    }
  }

  // Nothing here is reset, so a Writer serves for one stream.
  std::string out;
  // Ids 1 and 2 belong to the root and the library, so the first one handed out is 3.
  int32_t lastId = kLibraryId;
  std::vector<Waiting> queue;
  std::unordered_map<const ValueType*, int32_t> classIds;
  std::unordered_map<std::string_view, int32_t> stringIds;
};

}  // namespace

std::string Write(ValueRef record) { return Writer().Write(record); }

}  // namespace zorvane::nrbf
