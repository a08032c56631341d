// How the atlas's pages are packed: shelves of pictures of about one height, in slots side by side.
#include "engine/draw/atlas.h"

namespace zorvane {

std::optional<std::pair<int, int>> Atlas::Page::Reserve(int w, int h, bool loose) {
  for (int i = 0; i < std::ssize(shelves); ++i) {
    // An empty shelf that was merged from several takes whatever fits, and gives back what is left below it: to the
    // end of the page, or as another empty shelf.
    if (Shelf& open = shelves[i]; open.slots.empty() && h <= open.height && !open.Suits(h) && w <= width) {
      const int rest = open.height - h;
      open.height = h;
      if (open.top + h + rest == used) {
        used -= rest;
      } else {
        const int top = open.top + h;
        shelves[SpareShelf()] = {.top = top, .height = rest};
      }
    }
    Shelf& shelf = shelves[i];
    if (!shelf.Suits(h) && !(loose && h <= shelf.height)) continue;
    for (int j = 0; j < std::ssize(shelf.slots); ++j) {
      Slot& slot = shelf.slots[j];
      if (!slot.taken && w <= slot.width) {
        slot.taken = true;
        // What the picture leaves of the slot stays free.
        if (const int rest = slot.width - w; rest > 0) {
          slot.width = w;
          const int x = slot.x + w;
          const auto spare = std::find_if(shelf.slots.begin(), shelf.slots.end(),
                                          [](const Slot& other) { return !other.taken && other.width == 0; });
          if (spare == shelf.slots.end()) {
            shelf.slots.push_back({.x = x, .width = rest});
          } else {
            *spare = {.x = x, .width = rest};
          }
        }
        return std::pair{i, j};
      }
    }
    if (shelf.used + w <= width) {
      shelf.slots.push_back({.x = std::exchange(shelf.used, shelf.used + w), .width = w, .taken = true});
      return std::pair{i, static_cast<int>(shelf.slots.size()) - 1};
    }
  }
  if (w > width || used + h > height) return std::nullopt;
  const int spare = SpareShelf();
  shelves[spare] = {
      .top = std::exchange(used, used + h), .height = h, .used = w, .slots = {{.width = w, .taken = true}}};
  return std::pair{spare, 0};
}

int Atlas::Page::SpareShelf() {
  const auto spare = std::find_if(shelves.begin(), shelves.end(), [](const Shelf& shelf) { return shelf.height == 0; });
  if (spare != shelves.end()) return static_cast<int>(spare - shelves.begin());
  shelves.emplace_back();
  return static_cast<int>(shelves.size()) - 1;
}

void Atlas::Page::Tidy(int i) {
  Shelf& shelf = shelves[i];
  // Free slots side by side become one, and one at the end of the shelf goes back to its free end.
  for (bool joined = true; joined;) {
    joined = false;
    for (Slot& slot : shelf.slots) {
      if (slot.taken || slot.width == 0) continue;
      if (slot.x + slot.width == shelf.used) {
        shelf.used = slot.x;
        slot.width = 0;
        joined = true;
        continue;
      }
      for (Slot& next : shelf.slots) {
        if (!next.taken && next.width > 0 && next.x == slot.x + slot.width) {
          slot.width += std::exchange(next.width, 0);
          joined = true;
        }
      }
    }
  }
  if (shelf.used == 0) {
    shelf.slots.clear();
    // Empty shelves one below the other become one.
    Shelf* joined = &shelf;
    for (bool grew = true; grew;) {
      grew = false;
      for (Shelf& other : shelves) {
        if (&other == joined || !other.slots.empty() || other.height == 0) continue;
        if (other.top == joined->top + joined->height) {
          joined->height += std::exchange(other.height, 0);
          grew = true;
        } else if (other.top + other.height == joined->top) {
          other.height += std::exchange(joined->height, 0);
          joined = &other;
          grew = true;
        }
      }
    }
  }
  // Empty shelves at the end of the page give back their height.
  for (bool shrunk = true; shrunk;) {
    shrunk = false;
    for (Shelf& last : shelves) {
      if (last.slots.empty() && last.height > 0 && last.top + last.height == used) {
        used = last.top;
        last.height = 0;
        shrunk = true;
      }
    }
  }
  if (used == kWhiteSize && !huge) Empty();
}

void Atlas::Page::Empty() {
  used = kWhiteSize;
  shelves.clear();
  use = Use::Free;
}

}  // namespace zorvane
