// What the atlas gives back when it needs room: pictures drawn the longest time ago, and whole textures.
#include "engine/draw/atlas.h"

#include <SDL.h>

namespace zorvane {

// Forgets what lies on the page, so that it can be filled anew.
void Atlas::Evict(Page& page) {
  for (int shelf = 0; shelf < std::ssize(page.shelves); ++shelf) {
    for (int slot = 0; slot < std::ssize(page.shelves[shelf].slots); ++slot) Forget(page, shelf, slot);
  }
  if (page.use == Use::Glyphs)
    std::erase_if(glyphs, [&](const auto& glyph) { return glyph.second.patch.page == &page; });
  page.Empty();
}

bool Atlas::InSight(const Slot& slot) const {
  if (!slot.taken || slot.kept) return slot.kept;
  if (!slot.owner) return true;  // a glyph
  const auto& [file, grey, level] = *slot.owner;
  const auto stored = pictures[grey].find(file);
  return stored != pictures[grey].end() && stored->second[level].lastDrawn + 1 >= frame;
}

bool Atlas::GiveBackOutOfSight(Page& page) {
  std::vector<int> emptied;
  for (int i = 0; i < std::ssize(page.shelves); ++i) {
    const std::vector<Slot>& slots = page.shelves[i].slots;
    bool forgot = false;
    for (int j = 0; j < std::ssize(slots); ++j) {
      if (!slots[j].taken || InSight(slots[j])) continue;
      Forget(page, i, j);
      forgot = true;
    }
    if (forgot) emptied.push_back(i);
  }
  // Joining one shelf's room may join another's into it, or empty the page.
  for (const int i : emptied) {
    if (i < std::ssize(page.shelves) && page.shelves[i].height > 0) page.Tidy(i);
  }
  return !emptied.empty();
}

void Atlas::Forget(Page& page, int shelf, int slot) {
  Slot& place = page.shelves[shelf].slots[slot];
  if (place.owner) {
    const auto& [file, grey, level] = *place.owner;
    const auto stored = pictures[grey].find(file);
    Patch& patch = stored->second[level];
    if (patch.page == &page && patch.shelf == shelf && patch.slot == slot) patch = {};
    // A picture with no level left is forgotten altogether, so that a long play does not collect names.
    if (std::none_of(stored->second.begin(), stored->second.end(), [](const Patch& left) { return left.texture; }))
      pictures[grey].erase(stored);
  }
  place.owner.reset();
  place.taken = false;
  place.kept = false;
  ++counts.changes;
}

bool Atlas::EvictFor(int w, int h, bool loose) {
  // The place to free: slots side by side on a shelf, or a run of whole shelves one below the other that are merged
  // into one.
  struct Choice {
    Page* page = nullptr;
    std::vector<int> slots;    // on the one shelf; none for a run of shelves
    std::vector<int> shelves;  // the one, or the run
    std::int64_t drawn = 0;    // the latest of what it holds
  } best;
  best.drawn = frame - 1;
  const auto drawnAt = [&](const Slot& slot) -> std::optional<std::int64_t> {
    if (slot.kept) return std::nullopt;
    if (!slot.owner) return slot.taken ? frame : 0;  // a glyph, or free
    const auto& [file, grey, level] = *slot.owner;
    return pictures[grey][file][level].lastDrawn;
  };
  for (auto& page : pages) {
    if (page->use != Use::Pictures || page->huge) continue;
    // The shelves from the top down; those merged into others have no height.
    std::vector<int> order;
    for (int i = 0; i < std::ssize(page->shelves); ++i) {
      if (page->shelves[i].height > 0) order.push_back(i);
    }
    std::sort(order.begin(), order.end(), [&](int a, int b) { return page->shelves[a].top < page->shelves[b].top; });
    for (int at = 0; at < std::ssize(order); ++at) {
      const Shelf& shelf = page->shelves[order[at]];
      if (loose ? h <= shelf.height : shelf.Suits(h)) {
        std::vector<int> across;
        for (int j = 0; j < std::ssize(shelf.slots); ++j) {
          if (shelf.slots[j].width > 0) across.push_back(j);
        }
        std::sort(across.begin(), across.end(), [&](int a, int b) { return shelf.slots[a].x < shelf.slots[b].x; });
        for (int first = 0; first < std::ssize(across); ++first) {
          int width = 0;
          std::int64_t latest = 0;
          for (int next = first; next < std::ssize(across); ++next) {
            const Slot& slot = shelf.slots[across[next]];
            const auto drawn = drawnAt(slot);
            latest = drawn ? std::max(latest, *drawn) : frame;
            if (latest >= best.drawn) break;
            width += slot.width;
            // The last slot of the shelf also frees the shelf's free end.
            if (width + (slot.x + slot.width == shelf.used ? page->width - shelf.used : 0) >= w) {
              best = {page.get(), {across.begin() + first, across.begin() + next + 1}, {order[at]}, latest};
              break;
            }
          }
        }
      }
      int height = 0;
      std::int64_t latest = 0;
      for (int next = at; next < std::ssize(order); ++next) {
        for (const Slot& slot : page->shelves[order[next]].slots) {
          const auto drawn = drawnAt(slot);
          latest = drawn ? std::max(latest, *drawn) : frame;
        }
        if (latest >= best.drawn) break;
        height += page->shelves[order[next]].height;
        if (height >= h && w <= page->width) {
          best = {page.get(), {}, {order.begin() + at, order.begin() + next + 1}, latest};
          break;
        }
      }
    }
  }
  if (!best.page) return false;
  Page& page = *best.page;
  if (!best.slots.empty()) {
    for (const int slot : best.slots) Forget(page, best.shelves.front(), slot);
    page.Tidy(best.shelves.front());
    return true;
  }
  int height = 0;
  for (const int j : best.shelves) {
    for (int slot = 0; slot < std::ssize(page.shelves[j].slots); ++slot) Forget(page, j, slot);
    height += std::exchange(page.shelves[j].height, 0);
    page.shelves[j].slots.clear();
    page.shelves[j].used = 0;
  }
  // Shelves keep their places in the list, which the stored pictures refer to.
  page.shelves[best.shelves.front()].height = height;
  page.Tidy(best.shelves.front());
  return true;
}

void Atlas::Destroy(Page& page) {
  Evict(page);
  SDL_DestroyTexture(page.texture);
  std::erase_if(pages, [&](const auto& held) { return held.get() == &page; });
}

bool Atlas::MakeRoom(std::size_t bytes) {
  // Pictures of their own are given back before the shared pages, which are slow to make again, and empty ones before
  // those that hold something.
  const auto rank = [&](const Page& page) {
    const bool empty = std::none_of(page.shelves.begin(), page.shelves.end(), [](const Shelf& shelf) {
      return std::any_of(shelf.slots.begin(), shelf.slots.end(), [](const Slot& slot) { return slot.taken; });
    });
    return std::tuple{!page.huge, !empty, page.lastDrawn};
  };
  const auto givable = [&](const Page& page) { return page.use == Use::Free || OutOfSight(page); };
  // Nothing is given back for room that cannot be made.
  std::size_t spare = 0;
  for (const auto& page : pages) spare += givable(*page) ? PageBytes(page->width, page->height) : 0;
  if (Bytes() + bytes > budget + spare) return false;
  while (Bytes() + bytes > budget) {
    Page* given = nullptr;
    for (auto& page : pages) {
      if (!givable(*page)) continue;
      if (!given || rank(*page) < rank(*given)) given = page.get();
    }
    if (!given) return false;
    Destroy(*given);
  }
  return true;
}

}  // namespace zorvane
