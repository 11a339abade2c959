/*
 * Rebuilds the grid of fish when the change counters, the books' address or their size differ from
 * the last build. If just places have changed, the flat list of records is reused and each fish is
 * put into its cell again.
 */
#include "client/app/Game/fish2d/FishIndex.h"

#include "client/app/Game/fish2d/FishNode.h"

namespace parlour::fish {

void FishIndex::refresh(const std::map<int, FishRecord>& books) {
  const bool sameBooks = builtFor_ == &books && builtSize_ == books.size();
  if (builtAt_ == changes_ && sameBooks) return;
  if (listedAt_ != booksChanges_ || !sameBooks) {
    listedAt_ = booksChanges_;
    listed_.clear();
    for (const auto& [id, fish] : books) listed_.push_back(fish.get());
  }
  builtAt_ = changes_;
  builtFor_ = &books;
  builtSize_ = books.size();

  // A counting sort by cell, which keeps the books' order within each cell.
  unsorted_.clear();
  starts_.assign(kColumns * kRows + 1, 0);
  std::uint32_t order = 0;
  for (FisModel* fish : listed_) {
    const FishNode* node = fish->node_.get();
    ++order;
    if (!node) continue;
    const Vec2 middle = node->getScenePostion();
    if (!kField.contains(middle)) continue;
    const auto [column, row] = cellOf(middle);
    const auto cell = static_cast<std::uint32_t>(row * kColumns + column);
    unsorted_.push_back({fish, middle, order, cell});
    // Counted one cell ahead, so that the running sum leaves each cell's first slot: counts of 2,
    // 0 and 1 give starts of 0, 2, 2 and 3.
    ++starts_[cell + 1];
  }
  for (std::size_t cell = 1; cell < starts_.size(); ++cell) starts_[cell] += starts_[cell - 1];
  filled_.assign(starts_.begin(), starts_.end() - 1);
  entries_.resize(unsorted_.size());
  for (const Entry& entry : unsorted_) entries_[filled_[entry.cell]++] = entry;
}

}  // namespace parlour::fish
