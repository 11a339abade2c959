#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Stage.h"

namespace parlour::fish {

// Nodes kept for reuse, last in, first out. Fish, bullets, nets and coins come and go many times a second.
template <class T>
class ObjectPool {
 public:
  ObjectPool() : make_([] { return std::make_unique<T>(); }) {}
  explicit ObjectPool(std::function<std::unique_ptr<T>()> make) : make_(std::move(make)) {}

  T* createObject(Node& parent, int zOrder = 0) {
    if (freeCount() > kMostFree) clearObject(kTrimmedTo);
    if (free_.empty()) {
      // Room for every node made, so that giving them back allocates nothing.
      if (++made_ > free_.capacity()) free_.reserve(std::max(made_, 2 * free_.capacity()));
      free_.push_back(make_());
    }
    auto* node = static_cast<T*>(parent.addChild(std::move(free_.back()), zOrder));
    free_.pop_back();
    node->setVisible(true);
    return node;
  }

  // A node may give itself back from inside its own action.
  void destroyObject(T* node) {
    if (!node || !node->alive() || !node->parent()) return;
    node->stopAllActions();
    node->setVisible(false);
    free_.push_back(node->detach());
  }

  // When more than `limit` nodes are free, drops them until fewer than `limit` are.
  void clearObject(int limit) {
    if (freeCount() <= limit) return;
    for (; !free_.empty() && freeCount() >= limit; free_.pop_back()) {
      free_.back()->removeFromParent();
      stage().bury(std::move(free_.back()));
      if (made_ > 0) --made_;  // a node may have come from elsewhere
    }
  }

  int freeCount() const { return static_cast<int>(free_.size()); }

 private:
  static constexpr int kMostFree = 25;
  static constexpr int kTrimmedTo = 10;

  std::function<std::unique_ptr<T>()> make_;
  std::size_t made_ = 0;
  std::vector<std::unique_ptr<Node>> free_;
};

}  // namespace parlour::fish
