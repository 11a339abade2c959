#pragma once

#include <functional>

#include "client/app/help/Controls.h"

namespace parlour::activities {

// A row or tile that is a copy of a layout's template, centred on this node. Its first filling waits and pops in, so
// that the rows of a new list arrive one after the other; once it is reused it is refilled at once.
class StaggeredRow : public Node {
 protected:
  static constexpr double kPopSeconds = 0.3;

  explicit StaggeredRow(const Node& model, double popSeconds = kPopSeconds);

  void fill(double firstDelay, const std::function<void()>& draw);

  Widget* item() const { return item_; }
  template <class T = Node>
  T* find(std::string_view path) const {
    return findIn<T>(item_, path);
  }
  void setText(std::string_view path, std::string_view text) const;

 private:
  Widget* item_;
  double popSeconds_;
  bool used_ = false;
};

}  // namespace parlour::activities
