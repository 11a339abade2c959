#pragma once

// How widgets are found and how they answer the finger. Views have shorter forms of these; rows and other parts use
// them as they are. A null widget is ignored.

#include <functional>
#include <string_view>

#include "client/app/help/AudioUtils.h"
#include "engine/widgets/Widget.h"

namespace parlour {

// Follows names joined by "/", looking for each at any depth below the one before, direct children first.
Node* searchIn(const Node* root, std::string_view path);

// The same for a node that must be there; it throws otherwise.
template <class T = Node>
T* findIn(const Node* root, std::string_view path) {
  if (T* found = dynamic_cast<T*>(searchIn(root, path))) return found;
  return root->child<T>(path);  // says which layout lacks it
}

// A tap that plays a sound and then acts. Buttons show the press by themselves.
void onTap(Widget* widget, Sound sound, std::function<void()> action);

enum class Press { Grow, Shrink };

struct TouchFeedback {
  std::function<void()> onPress;
  std::function<void()> onRelease;  // the tap
  std::function<void()> onCancel;
  Press press = Press::Grow;
};

// Makes a picture act as a button: its scale changes by 0.1 while it is held.
void customizeTouch(Widget* widget, TouchFeedback feedback);
// `onTap` with that feedback.
void onPress(Widget* widget, Sound sound, std::function<void()> action, Press press = Press::Grow);
void removeTouch(Widget* widget);

// Locks a button for a while against repeated presses; the second form also greys it.
void disableButton(Widget* button, double seconds);
void disableButtonNChildren(Widget* button, double seconds);
// Greys the button and the pictures directly on it while it is disabled.
void setButtonNChildrenEnabled(Widget* button, bool enabled);

// Shows a node by letting it spring from nothing to full size. Stopping leaves the scale where it is.
void elasticPop(Node* node, double seconds = 0.5, std::function<void()> done = {});
void stopElasticPop(Node* node);

}  // namespace parlour
