/*
 * Turns selectors into nodes of the current world, and nodes into JSON for scripts. FindNodes
 * starts at the root, cuts the selector into steps, and searches on and below the matches of one
 * step for those of the next. Searching, TextOf and DescribeTree share one walk, which skips
 * inactive children with everything below them. Class names come from the C++ runtime type
 * information and are kept after the first use.
 */
#include "playtest/selector.h"

#include <cxxabi.h>
#include <charconv>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/world.h"
#include "engine/draw/camera.h"
#include "engine/draw/text.h"
#include "engine/draw/text_layout.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "foundation/list_extras.h"
#include "platform/class_name.h"

namespace zorvane::playtest {
namespace {

constexpr std::string_view kTextPrefix = "text=";

struct Step {
  std::string_view name;
  std::size_t pick = 0;  // from 1; 0 keeps all
};

// A text may hold slashes, so it is always the last step.
Step TakeStep(std::string_view& selector) {
  // "Popup/Button#2" gives the step Popup and leaves "Button#2", which gives Button with pick 2.
  // "text=1/2" stays whole. A # at the very start belongs to the name.
  const std::size_t end = selector.starts_with(kTextPrefix) ? selector.npos : selector.find('/');
  Step step{selector.substr(0, end)};
  selector = end == selector.npos ? "" : selector.substr(end + 1);
  if (const std::size_t mark = step.name.rfind('#'); mark != step.name.npos && mark > 0) {
    const char* const last = step.name.data() + step.name.size();
    const auto [stop, error] = std::from_chars(step.name.data() + mark + 1, last, step.pick);
    if (error == std::errc() && stop == last) {
      step.name = step.name.substr(0, mark);
    } else {
      // from_chars has already stored the leading digits: "Item#2x" would otherwise keep the pick
      // 2, although all of it is the name.
      step.pick = 0;
    }
  }
  return step;
}

// Walks the type information of the Itanium C++ ABI, which GCC and Clang use outside MSVC mode. A
// class with one plain base has the first form, other derived classes have the second, and a class
// without bases has neither, which ends the recursion. Component is left out, since it would match
// every node that has a component.
void AddClassNames(const std::type_info& type, std::vector<std::string>& names) {
  if (type == typeid(Component)) return;
  AddUnique(names, ClassNameOf(type));
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
    AddClassNames(*single->__base_type, names);
  } else if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
    const abi::__base_class_type_info* bases = several->__base_info;
    for (unsigned i = 0; i < several->__base_count; ++i) AddClassNames(*bases[i].__base_type, names);
  }
}

// The component's own class, then those that it derives from.
const std::vector<std::string>& ClassesOf(const Component& component) {
  // References into an unordered_map survive later insertions, so callers may keep the result
  // while other classes are added.
  static std::unordered_map<const std::type_info*, std::vector<std::string>> known;
  std::vector<std::string>& names = known[&typeid(component)];
  if (names.empty()) AddClassNames(typeid(component), names);
  return names;
}

bool Matches(const Node& node, std::string_view name) {
  if (name.starts_with(kTextPrefix)) {
    const Text* text = node.Get<Text>();
    return text && StripTags(text->GetText()) == name.substr(kTextPrefix.size());
  }
  if (node.HasName(name)) return true;
  for (const auto& component : node.Components()) {
    if (Contains(ClassesOf(*component), name)) return true;
  }
  return false;
}

// Visits a node before its children, which gives tree order. The starting node is visited even if
// it is inactive. `visit` must not remove nodes, because the child count is read only once.
template <class Visit>
void ForEachActive(Node& node, Visit& visit) {
  visit(node);
  for (int i = 0, count = node.ChildCount(); i < count; ++i) {
    if (Node& child = node.Child(i); child.IsActiveSelf()) ForEachActive(child, visit);
  }
}

Json Describe(const Node& node) {
  Json classes = Json::Array();
  for (const auto& component : node.Components()) {
    for (const std::string& name : ClassesOf(*component)) classes.Push(name);
  }
  const Button* button = node.Get<Button>();
  const Text* text = node.Get<Text>();
  const Rect rect = ScreenRectOf(node);
  const Vec2 topLeft = Camera::Main().ScreenToWindow(rect.At({0, 1}));
  return Json::Object({{"name", node.name},
                       {"classes", classes},
                       {"action", button ? button->actionName : ""},
                       {"text", text ? StripTags(text->GetText()) : ""},
                       {"rect", Json::Array({std::lround(topLeft.x), std::lround(topLeft.y), std::lround(rect.Width()),
                                             std::lround(rect.Height())})},
                       {"clipped", text && text->IsClipped()}});
}

}  // namespace

// Each step also tests the nodes that the last one matched, so "A/B" finds a node that is both A
// and B.
std::vector<Node*> FindNodes(std::string_view selector) {
  std::vector<Node*> matches{&World::Current().Root()};
  do {
    const Step step = TakeStep(selector);
    // Matches can lie inside one another. Without this set, a button below two nested matches
    // would be found twice and shift the numbers that # counts.
    std::unordered_set<Node*> seen;
    const auto collect = [&](Node& node) {
      if (Matches(node, step.name) && seen.insert(&node).second) matches.push_back(&node);
    };
    for (Node* scope : std::exchange(matches, {})) ForEachActive(*scope, collect);
    // The pick counts across all scopes together: "Row/Button#2" is the second button in all rows,
    // not the second of each row. A pick past the end leaves no match, and so nothing for later
    // steps.
    if (step.pick > 0)
      matches = step.pick <= matches.size() ? std::vector{matches[step.pick - 1]} : std::vector<Node*>{};
  } while (!selector.empty());
  return matches;
}

Node* FindNode(std::string_view selector) {
  const auto matches = FindNodes(selector);
  return matches.empty() ? nullptr : matches.front();
}

std::string TextOf(const Node& node) {
  const Text* first = nullptr;
  const auto look = [&](Node& below) { first = first ? first : below.Get<Text>(); };
  ForEachActive(const_cast<Node&>(node), look);
  return first ? StripTags(first->GetText()) : "";
}

Rect ScreenRectOf(const Node& node) {
  // A node without a size of its own borrows the first collider on or below it. If there is none,
  // the result is its empty rectangle.
  const Collider* collider = node.Size() == Vec2{} ? node.GetInChildren<Collider>() : nullptr;
  return Camera::Main().WorldToScreenTransform().Bounds(collider ? collider->Bounds() : node.WorldRect());
}

Json DescribeTree(const Node& root) {
  Json list = Json::Array();
  const auto describe = [&](Node& node) {
    // A node that is left out still has its children visited, so they appear in the flat list.
    if (!node.name.empty() || !node.Components().empty()) list.Push(Describe(node));
  };
  ForEachActive(const_cast<Node&>(root), describe);
  return list;
}

}  // namespace zorvane::playtest
