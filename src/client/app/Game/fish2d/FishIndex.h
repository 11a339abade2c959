#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "client/app/Game/fish2d/FishModel.h"

namespace parlour::fish {

// The fish on the field by cells of it, so that a bullet looks only at those near it. It is made anew from the books
// whenever a fish has moved or the books have changed since, so it always answers for the places of the moment.
class FishIndex {
 public:
  // Of the fish whose middle lies within `reach` of `point` on both axes, the one with the lowest id that `hits`
  // accepts: the same one that a walk of the books in their order would find. Fish off the field are never found.
  template <class Hits>
  FisModel* firstNear(const std::map<int, FishRecord>& books, Vec2 point, float reach, Hits hits) {
    refresh(books);
    const auto [left, bottom] = cellOf(point - Vec2(reach, reach));
    const auto [right, top] = cellOf(point + Vec2(reach, reach));
    near_.clear();
    for (int row = bottom; row <= top; ++row) {
      const auto first = static_cast<std::size_t>(row) * kColumns;
      for (auto entry = starts_[first + static_cast<std::size_t>(left)];
           entry < starts_[first + static_cast<std::size_t>(right) + 1]; ++entry) {
        const Vec2 way = entries_[entry].middle - point;
        if (std::abs(way.x) <= reach && std::abs(way.y) <= reach) near_.push_back(entry);
      }
    }
    std::ranges::sort(near_, {}, [this](std::uint32_t entry) { return entries_[entry].order; });
    for (const std::uint32_t entry : near_) {
      if (hits(*entries_[entry].fish)) return entries_[entry].fish;
    }
    return nullptr;
  }

  // Called on any change of the place of one of this table's fish.
  void noteChange() { ++changes_; }
  // Called on any change of this table's books.
  void noteBooksChange() {
    ++booksChanges_;
    ++changes_;
  }

 private:
  static constexpr float kCell = 100;
  static constexpr int kColumns = 14, kRows = 8;
  static_assert(kColumns * kCell >= kRevolutionWidth && kRows * kCell >= kRevolutionHeight);

  struct Entry {
    FisModel* fish;
    Vec2 middle;
    // The place in the books.
    std::uint32_t order;
    std::uint32_t cell;
  };

  // Clamped to the field, which holds every fish indexed. Below the field, truncating lands on the first cell as
  // flooring would, and within it the two agree, so the cheaper one serves.
  static std::pair<int, int> cellOf(Vec2 point) {
    const auto clamped = [](float value, int cells) {
      return std::clamp(static_cast<int>(value / kCell), 0, cells - 1);
    };
    return {clamped(point.x, kColumns), clamped(point.y, kRows)};
  }
  void refresh(const std::map<int, FishRecord>& books);

  std::uint64_t changes_ = 0, booksChanges_ = 0;
  std::uint64_t builtAt_ = UINT64_MAX, listedAt_ = UINT64_MAX;
  const void* builtFor_ = nullptr;
  std::size_t builtSize_ = 0;
  // The books in their order, kept while they stay the same, so that a frame's rebuild walks no tree.
  std::vector<FisModel*> listed_;
  // Entries by cell, row after row, in the books' order within each cell; a cell's run starts at `starts_[cell]`.
  std::vector<Entry> entries_, unsorted_;
  std::vector<std::uint32_t> starts_, filled_, near_;
};

}  // namespace parlour::fish
