#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Service.h"
#include "engine/TouchDispatcher.h"

namespace parlour {

class Fonts;
class TextField;

inline constexpr Size kDesignSize{1334, 750};

// The logical screen with everything on it. The host feeds it time and input and hands its draw list to the renderer.
// While one exists it is `stage()`.
class Stage {
 public:
  // `resourceRoot` is the folder of the baked assets.
  explicit Stage(const std::filesystem::path& resourceRoot, std::uint64_t seed = 1);
  ~Stage();

  // The logical screen is 750 high and at least 1334 wide, and is stretched onto the frame on each axis.
  void setFrameSize(Size pixels);
  // Keeps the logical screen, to which the open views were fitted, and stretches it onto a frame of another size.
  void stretchOnto(Size pixels);
  Size frameSize() const { return frameSize_; }
  Size size() const { return size_; }
  Vec2 center() const { return size_.center(); }
  // From a pixel of the frame, counted from its top left.
  Vec2 fromFrame(Vec2 pixel) const;
  Vec2 toFrame(Vec2 point) const;

  Node* root() { return &root_; }
  // Where the views hang, and a layer above it.
  Node* uiNode() { return uiNode_; }
  Node* topNode() { return topNode_; }

  Scheduler& scheduler() { return scheduler_; }
  Resources& resources() { return resources_; }
  Fonts& fonts() { return *fonts_; }
  Random& random() { return random_; }
  TouchDispatcher& touches() { return touches_; }

  // The field that takes the keyboard, if any. Changing it ends the editing of the previous one.
  TextField* focusedField() const;
  void focus(TextField* field);

  // One step: completions of sheet loads, actions, timers, and the destruction of removed nodes.
  void update(double seconds);
  // Valid until the next call.
  const DrawList& draw();
  // One node alone, filling so many pixels at the frame's top left.
  const DrawList& draw(Node& node, Size pixels);

  // Has the next drawn frame written to a file, as JPEG for ".jpg" and otherwise as PNG; `done` then learns whether
  // that worked.
  void captureScreen(const Owner* owner, std::filesystem::path file, std::function<void(bool)> done);
  // The same for one node on black, made smaller if it is wider than `maxWidth` or larger than the frame.
  void captureNode(Node& node, float maxWidth, std::filesystem::path file, std::function<void(bool)> done);
  struct Capture {
    std::filesystem::path file;
    std::function<void(bool)> done;
    // Both unset for the whole screen.
    Handle<Node> node = {};
    Size pixels = {};
  };
  std::vector<Capture> takeCaptures() { return std::exchange(captures_, {}); }

  // Keeps a removed node until the frame ends.
  void bury(std::unique_ptr<Node> node) { removed_.push_back(std::move(node)); }

 private:
  void destroyRemoved();
  // `box` is in the space of the node's parent.
  const DrawList& draw(Node& node, const Rect& box, Size pixels);

  Service<Stage>::Binding binding_{*this};
  Size frameSize_ = kDesignSize;
  Size size_ = kDesignSize;
  Random random_;
  Scheduler scheduler_;
  Resources resources_;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<DrawList> drawList_;
  std::vector<Capture> captures_;
  std::vector<std::unique_ptr<Node>> removed_;
  // Those of `removed_` being destroyed.
  std::vector<std::unique_ptr<Node>> dying_;
  Node root_;
  Node* uiNode_ = root_.add();
  Node* topNode_ = root_.add();
  TouchDispatcher touches_{root_};
  Handle<Node> focused_;
};

inline Stage& stage() { return *Service<Stage>(); }

}  // namespace parlour
