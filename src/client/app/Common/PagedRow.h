#pragma once

#include "engine/Node.h"

namespace parlour {

// A row of a paged list, drawn from a template of the list's layout. The rows of a new list pop in one after the other;
// a reused row is simply there on the next frame. Every fill begins with a fresh copy of the template, so nothing is
// left over from the entry before.
class PagedRow : public Node {
 protected:
  enum class Waiting { Hidden, Visible };

  // The template is anchored at its centre, and outlives the row.
  explicit PagedRow(const Node* model, Waiting waiting = Waiting::Hidden) : model_(model), waiting_(waiting) {}

  // Has `fill` called: after `delay` seconds the first time, later on the next frame.
  void present(double delay);
  virtual void fill() = 0;

  // Null until the first `present`.
  Node* content() const { return content_; }
  void setText(std::string_view path, std::string_view text) const;

 private:
  void renewContent();

  const Node* model_;
  Waiting waiting_;
  Node* content_ = nullptr;
};

}  // namespace parlour
