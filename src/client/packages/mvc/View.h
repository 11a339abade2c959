#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "client/app/help/Controls.h"
#include "engine/Node.h"

namespace parlour {

// What the UI manager opens: a screen, a popup or a panel, whose `name` is its path. Its constructor takes the
// arguments of its route and builds it. When it is opened again while it is open, a public `onReopen(const Args&)`,
// if it has one, gets the new arguments before `onEnter` runs.
class View : public Node {
 public:
  // Only the UI manager calls these.
  // After construction, for building that needs virtual functions.
  virtual void onCreate() {}
  // After each opening, the first and any repeated one.
  virtual void onEnter() {}
  // After a priority popup that had to wait has been opened.
  virtual void onDequeued() {}
  // From `UIManager->update`.
  virtual void onUpdate(float /*seconds*/) {}
  // On closing, before and after the view's subscriptions end.
  virtual void onExit() {}
  virtual void onDestroy() {}

  // Safe inside the view's own handlers, though its nodes have stopped when it returns.
  void close();

  // The root of the view's layout, if it has one.
  Node* layout() const { return layout_.get(); }

  // A node of the layout by its name, at any depth, or by such names joined by "/". It throws when there is none.
  template <class T = Node>
  T* find(std::string_view path) const {
    return findIn<T>(&*layout_, path);
  }
  // Null for a node that only some variants of the layout have.
  template <class T = Node>
  T* tryFind(std::string_view path) const {
    return dynamic_cast<T*>(searchIn(layout(), path));
  }

  // On a stretched view these give nodes their proportions back, and keep those at an edge clear of a notch.
  void scalefanchild(Node* node) const;
  void scalefanchildren(Node* node, std::initializer_list<std::string_view> except = {}) const;
  float getEndposx(float x) const;
  // Both at once for one node, and for all children with the tag 9999, also below those with the tag 9990.
  void pinToEdge(Node* node) const;
  void initdoshipei(Node* node) const;
  // The horizontal stretch, and its inverse.
  float scalezhengx() const { return stretch_; }
  float scalefanx() const { return 1 / stretch_; }

 protected:
  // What a view takes from a child of its layout: the child itself, a tap on it, or both.
  struct Binding {
    Node** varname = nullptr;
    std::function<void()> onTouch;
  };

  // Replaces the layout. It throws when the file cannot be loaded.
  Node* createResoueceNode(std::string_view file);
  // By the names of direct children of the layout, which must be loaded and have them.
  void createResoueceBinding(const std::map<std::string, Binding, std::less<>>& bindings);
  void stretchToScreen(Node* node);

  // These take a path of the layout; Controls.h has them for any widget.
  void setText(std::string_view path, std::string_view text) const;
  Widget* onTap(std::string_view path, Sound sound, std::function<void()> action) const;
  Widget* onPress(std::string_view path, Sound sound, std::function<void()> action, Press press = Press::Grow) const;
  Widget* closeOnTap(std::string_view path, Sound sound = Sound::CloseWindow);
  // Locks the button for `seconds` at each tap, before it acts.
  Widget* onLockedTap(std::string_view path, Sound sound, double seconds, std::function<void()> action) const;

 private:
  Handle<Node> layout_;
  float stretch_ = 1;
};

}  // namespace parlour
