#pragma once

#include "client/packages/mvc/View.h"

namespace parlour {

// The base of full screens. The layout, made for 1334 x 750, is stretched to the screen's width so that its nodes
// spread out; its child "bg" covers the screen undistorted. The view gives other nodes their shape back with
// `scalefanchild` and its relatives.
class ViewBase : public View {
 public:
  // Makes this view all that is on the screen. Given a time, it fades in.
  void showWithScene(double fadeSeconds = 0);

 protected:
  explicit ViewBase(std::string_view layoutFile);
};

}  // namespace parlour
