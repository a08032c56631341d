// Filling lists with widgets, and reusing the ones that are there.
#pragma once

#include "engine/ui/view.h"

namespace zorvane {

// Adds a widget's view to `parent` and answers its component.
template <class Widget>
Widget& AddRow(Node& parent, ui::View view) {
  return *parent.Add(std::move(view)).Get<Widget>();
}

// Shows `count` rows below `parent`: child i is reused, or made by `make()`, and given to `fill(row, i)`. Further
// children are hidden.
template <class Widget, class Make, class Fill>
void ReflashRows(Node& parent, std::size_t count, Make make, Fill fill) {
  const int shown = static_cast<int>(count);
  for (int i = 0; i < shown; ++i) {
    Node& row = i < parent.ChildCount() ? parent.Child(i) : parent.Add(make());
    row.Show();
    fill(*row.Get<Widget>(), i);
  }
  for (int i = shown; i < parent.ChildCount(); ++i) parent.Child(i).Hide();
}

// For effects and markers that hide themselves when done: shows the first hidden child of `parent` again, or makes one.
template <class Make>
Node& TakeFromPool(Node& parent, Make make) {
  for (Node* member : parent.Children()) {
    if (member->IsActiveSelf()) continue;
    member->Show();
    return *member;
  }
  return parent.Add(make());
}

}  // namespace zorvane
