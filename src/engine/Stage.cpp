/*
 * Maps between frame pixels and the logical screen, runs the per-frame step and records nodes into
 * one draw list that all the draw() calls share. Nodes buried during a step live until update()
 * reaches its end, so timers and actions may remove nodes that are still in use. Captures are only
 * queued here, until takeCaptures() hands them over.
 */
#include "engine/Stage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/text/Fonts.h"
#include "engine/widgets/TextField.h"

namespace parlour {

Stage::Stage(const std::filesystem::path& resourceRoot, std::uint64_t seed)
    : random_(seed),
      resources_(resourceRoot),
      fonts_(std::make_unique<Fonts>(resources_)),
      drawList_(std::make_unique<DrawList>(fonts_->atlas().solid())) {
  root_.setOnStage(true);
  setFrameSize(kDesignSize);
}

// Nodes, scheduled work and buried nodes go in the body, while stage() still answers and the other
// members exist.
Stage::~Stage() {
  root_.removeAllChildren();
  scheduler_.clear();
  destroyRemoved();
}

// At least one pixel each way, because the conversions divide by this size.
void Stage::stretchOnto(Size pixels) { frameSize_ = {std::max(pixels.width, 1.f), std::max(pixels.height, 1.f)}; }

void Stage::setFrameSize(Size pixels) {
  stretchOnto(pixels);
  // A 2340x1080 frame gives 1625x750; a 1024x768 one would give a width of 1000, is held at 1334
  // and so appears squeezed sideways.
  size_ = {std::max(frameSize_.width * kDesignSize.height / frameSize_.height, kDesignSize.width), kDesignSize.height};
  for (Node* layer : {&root_, uiNode_, topNode_}) layer->setSize(size_);
}

Vec2 Stage::fromFrame(Vec2 pixel) const {
  return {pixel.x * size_.width / frameSize_.width, size_.height - pixel.y * size_.height / frameSize_.height};
}

Vec2 Stage::toFrame(Vec2 point) const {
  return {point.x * frameSize_.width / size_.width, (size_.height - point.y) * frameSize_.height / size_.height};
}

// The cast holds because focus() is the one place that sets focused_, and it takes a TextField.
TextField* Stage::focusedField() const { return static_cast<TextField*>(focused_.get()); }

void Stage::focus(TextField* field) {
  TextField* previous = focusedField();
  if (previous == field) return;
  focused_ = field;
  if (previous) previous->setEditing(false);
  // Ending the previous field's editing may itself move the focus; the new field starts only if it
  // still has it.
  if (field && focusedField() == field) field->setEditing(true);
}

void Stage::update(double seconds) {
  resources_.update();
  scheduler_.update(seconds);
  if (focused_ && !focused_->shown()) focus(nullptr);
  destroyRemoved();
}

void Stage::destroyRemoved() {
  // A destructor may remove further nodes. Both lists keep their room, so that burying allocates nothing once warm.
  while (!removed_.empty()) {
    // Nodes buried by these destructors land in removed_, not in the vector being cleared, and go
    // in the next round.
    dying_.swap(removed_);
    dying_.clear();
  }
}

const DrawList& Stage::draw() { return draw(root_, {0, 0, size_.width, size_.height}, frameSize_); }

const DrawList& Stage::draw(Node& node, Size pixels) { return draw(node, node.boundingBox(), pixels); }

const DrawList& Stage::draw(Node& node, const Rect& box, Size pixels) {
  // The height is negated because the frame counts y downwards and nodes count it upwards.
  const Vec2 scale{pixels.width / box.width, -pixels.height / box.height};
  const Transform toPixels = Transform{.ty = pixels.height}.scaled(scale).translated({-box.x, -box.y});
  const auto record = [&] {
    drawList_->begin(frameSize_, -toPixels.d);
    node.visit(*drawList_, {toPixels});
  };
  const int generation = fonts_->atlas().generation();
  record();
  // The glyphs recorded before the atlas ran full and started afresh are gone.
  if (fonts_->atlas().generation() != generation) record();
  return *drawList_;
}

void Stage::captureScreen(const Owner* owner, std::filesystem::path file, std::function<void(bool)> done) {
  const auto report = [done = std::move(done)](bool saved) {
    if (done) runProtected("a screen capture's handler", [&] { done(saved); });
  };
  captures_.push_back({std::move(file), guarded(owner, report)});
}

void Stage::captureNode(Node& node, float maxWidth, std::filesystem::path file, std::function<void(bool)> done) {
  const Rect box = node.boundingBox();
  if (box.empty()) return done(false);
  // Never enlarges: a 1000x500 box with a maxWidth of 500 on a 1334x750 frame takes min(1, 0.5,
  // 1.5) and becomes 500x250.
  const float scale = std::min({1.f, std::min(maxWidth, frameSize_.width) / box.width, frameSize_.height / box.height});
  captureScreen(&node, std::move(file), std::move(done));
  captures_.back().node = &node;
  captures_.back().pixels = {std::max(std::round(box.width * scale), 1.f),
                             std::max(std::round(box.height * scale), 1.f)};
}

}  // namespace parlour
