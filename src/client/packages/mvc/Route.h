#pragma once

#include <string_view>

namespace parlour {

class View;

struct NoArgs {};

// The address of a view: its path, the struct that opens it, and the interface through which others talk to it. Every
// member of the struct has a default, so that a view can also be opened by its path alone.
template <class ArgsType = NoArgs, class OpsType = View>
struct Route {
  using Args = ArgsType;
  using Ops = OpsType;

  std::string_view path;
};

// The base of every operations interface. The UI manager owns the view, so nobody deletes one through it.
class ViewOps {
 protected:
  ViewOps() = default;
  ViewOps(const ViewOps&) = delete;
  ViewOps& operator=(const ViewOps&) = delete;
  virtual ~ViewOps() = default;
};

}  // namespace parlour
