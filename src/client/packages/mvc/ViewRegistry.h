#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "client/packages/mvc/Route.h"
#include "client/packages/mvc/View.h"

namespace parlour {

// How to make the view of a path, and how to hand new arguments to it while it is open. Empty arguments stand for the
// defaults.
struct ViewType {
  std::string_view path;
  std::unique_ptr<View> (*create)(const std::any& arguments);
  void (*reopen)(View& view, const std::any& arguments);

  template <class ViewClass, class Args, class Ops>
  static ViewType of(const Route<Args, Ops>& route) {
    static_assert(std::is_base_of_v<Ops, ViewClass>, "a view implements the operations of its route");
    static_assert(std::is_constructible_v<ViewClass, const Args&> || std::is_default_constructible_v<ViewClass>,
                  "a view is constructed from the arguments of its route, or from nothing");
    return {route.path, &createView<ViewClass, Args>, &reopenView<ViewClass, Args>};
  }

 private:
  template <class Args>
  static Args unpack(const std::any& arguments) {
    return arguments.has_value() ? std::any_cast<Args>(arguments) : Args{};
  }

  template <class ViewClass, class Args>
  static std::unique_ptr<View> createView([[maybe_unused]] const std::any& arguments) {
    if constexpr (std::is_constructible_v<ViewClass, const Args&>) {
      return std::make_unique<ViewClass>(unpack<Args>(arguments));
    } else {
      return std::make_unique<ViewClass>();
    }
  }

  template <class ViewClass, class Args>
  static void reopenView([[maybe_unused]] View& view, [[maybe_unused]] const std::any& arguments) {
    if constexpr (requires { &ViewClass::onReopen; }) static_cast<ViewClass&>(view).onReopen(unpack<Args>(arguments));
  }
};

// The views that are built into the program. It is filled before `main` and only read afterwards.
namespace ViewRegistry {

void add(ViewType type);
const ViewType* find(std::string_view path);
// In alphabetical order.
std::vector<std::string> paths();

}  // namespace ViewRegistry

// The last line of a view's file:
//
//   const RegisterView<HelpView> registration(routes::HelpView);
template <class ViewClass>
struct RegisterView {
  template <class Args, class Ops>
  explicit RegisterView(const Route<Args, Ops>& route) {
    ViewRegistry::add(ViewType::of<ViewClass>(route));
  }
};

}  // namespace parlour
