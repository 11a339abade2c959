#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

#include "engine/Frame.h"
#include "engine/Node.h"

namespace parlour {

// One frame as batches of textured quads, in the frame's pixels. A quad joins the earliest batch of its kind that it
// can reach without passing anything that it overlaps, so pictures and text that alternate still take few draw calls.
class DrawList {
 public:
  struct Vertex {
    Vec2 position;
    // Premultiplied. An alpha of 0 with some colour adds light.
    Color color;
    Vec2 uv;
  };

  // A texture as it is, turned grey, or made a mask.
  struct Source {
    const Texture* texture = nullptr;
    bool grey = false;
    int maskThreshold = -1;

    auto operator<=>(const Source&) const = default;
  };

  enum class Command { Draw, BeginStencilled, BeginStencil, KeepInside, KeepOutside };

  // Four to a quad. Cleared, they keep their memory for the next frame, and room for more is given unwritten.
  class Vertices {
   public:
    Vertices() = default;
    Vertices(const Vertices& other) : store_(other.begin(), other.end()), size_(other.size_), room_(other.size_) {}
    Vertices(Vertices&& other) noexcept
        : store_(std::move(other.store_)), size_(std::exchange(other.size_, 0)), room_(std::exchange(other.room_, 0)) {}
    Vertices& operator=(const Vertices& other) {
      store_.assign(other.begin(), other.end());
      size_ = room_ = other.size_;
      return *this;
    }
    Vertices& operator=(Vertices&& other) noexcept {
      store_ = std::move(other.store_);
      size_ = std::exchange(other.size_, 0);
      room_ = std::exchange(other.room_, 0);
      return *this;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Vertex* data() const { return store_.data(); }
    const Vertex* begin() const { return store_.data(); }
    const Vertex* end() const { return store_.data() + size_; }
    void clear() { size_ = 0; }
    // The next `count`, for the caller to write.
    Vertex* extend(std::size_t count) {
      if (size_ + count > room_) [[unlikely]]
        grow(count);
      Vertex* added = store_.data() + size_;
      size_ += count;
      return added;
    }

   private:
    [[gnu::noinline]] void grow(std::size_t count) {
      store_.resize(std::max(2 * store_.size(), size_ + count));
      room_ = store_.size();
    }

    std::vector<Vertex> store_;
    std::size_t size_ = 0;
    // The store's size, kept so that extending it need not divide by the size of a vertex.
    std::size_t room_ = 0;
  };

  struct Batch {
    Command command = Command::Draw;
    Source source;
    Rect clip;
    Vertices vertices;

    bool operator==(const Batch& other) const;
  };

  // `solid` is a white frame, from which plain colours are drawn.
  explicit DrawList(const Frame& solid) : solid_(solid) {}
  DrawList(const DrawList&) = delete;
  DrawList& operator=(const DrawList&) = delete;

  void begin(Size frame, float density);
  // Pixels to a point.
  float density() const { return density_; }

  // Boxes are in the brush's space. A negative width or height mirrors.
  void picture(const Brush& brush, const Frame& frame, const Rect& box);
  // The box from the origin to the size.
  void picture(const Brush& brush, const Frame& frame, Size size);
  void sliced(const Brush& brush, const Frame& frame, const Rect& box, const Insets& borders);
  // Sliced if the frame has borders.
  void stretched(const Brush& brush, const Frame& frame, const Rect& box);
  // The corners are shares of the box, and of the frame.
  void triangle(const Brush& brush, const Frame& frame, const Rect& box, const std::array<Vec2, 3>& corners);
  void fill(Brush brush, const Rect& box, Color color);

  void pushClip(const Rect& pixels);
  void popClip();
  bool inSight(const Rect& pixels) const { return pixels.intersects(clips_.back()); }

  // What is drawn after the first is cut by what is drawn after the second.
  void beginStencilled() { command(Command::BeginStencilled); }
  void beginStencil(float alphaThreshold);
  void endStencilled(bool inverted);

  std::span<const Batch> batches() const { return {batches_.data(), used_}; }

 private:
  static constexpr int kCellSize = 32;

  // The brush's colour as the vertices take it.
  static Color premultiplied(const Brush& brush) {
    return brush.color.a == 255 && !brush.grey && !brush.additive ? brush.color : blended(brush);
  }
  [[gnu::noinline]] static Color blended(const Brush& brush);
  // Of a picture, whose four corners are already on the frame.
  void framedQuad(const Brush& brush, const Frame& frame, const std::array<Vec2, 4>& corners);
  void quad(const Brush& brush, const Frame& frame, const Rect& box, const std::array<Vec2, 4>& corners);
  // The vertices of the batch that takes a quad seen within `bounds` on the frame.
  Vertices& verticesFor(const Brush& brush, const Frame& frame, const Rect& bounds);
  Batch& batchFor(const Source& source, const Rect& area);
  Batch& append(Command command, const Source& source);
  void command(Command command);
  void noteClip() { clipEdges_ = {clips_.back().x, clips_.back().y, clips_.back().right(), clips_.back().top()}; }

  const Frame& solid_;
  float density_ = 1;
  int maskThreshold_ = -1;
  std::vector<Rect> clips_;
  // The edges of the last clip, so that testing a picture against it adds nothing up.
  struct Edges {
    float left = 0, bottom = 0, right = 0, top = 0;
  } clipEdges_;
  // Batches beyond those in use keep their memory for the next frame.
  std::vector<Batch> batches_;
  std::size_t used_ = 0;
  std::size_t firstOpen_ = 0;
  // The one batch since the last command while the clip is the one it was found under, which takes every quad of its
  // source; null when that is unknown.
  Batch* lone_ = nullptr;
  // The lone batch when its source is a texture as it is and no mask is being drawn, so that a picture that is neither
  // grey nor a mask joins it on one compare of the texture; null otherwise.
  Batch* plainLone_ = nullptr;
  // For each cell of the frame, the last batch that draws there.
  std::vector<std::uint32_t> lastBatchIn_;
  int columns_ = 0;
};

[[gnu::always_inline]] inline void DrawList::framedQuad(const Brush& brush, const Frame& frame,
                                                        const std::array<Vec2, 4>& corners) {
  const float low = std::min(std::min(corners[0].x, corners[1].x), std::min(corners[2].x, corners[3].x));
  const float high = std::max(std::max(corners[0].x, corners[1].x), std::max(corners[2].x, corners[3].x));
  const float bottom = std::min(std::min(corners[0].y, corners[1].y), std::min(corners[2].y, corners[3].y));
  const float upper = std::max(std::max(corners[0].y, corners[1].y), std::max(corners[2].y, corners[3].y));
  // Nothing when the box lies wholly outside the clip, also where it only touches the clip's edge.
  if (!(std::min(high, clipEdges_.right) > std::max(low, clipEdges_.left) &&
        std::min(upper, clipEdges_.top) > std::max(bottom, clipEdges_.bottom))) {
    return;
  }
  // Neither grey nor a mask, a source is its texture, which the lone open batch most often draws.
  const bool plain = !brush.grey && plainLone_ && plainLone_->source.texture == frame.texture;
  Vertices& vertices =
      plain ? plainLone_->vertices : verticesFor(brush, frame, {low, bottom, high - low, upper - bottom});
  const Color color = premultiplied(brush);
  const float uRight = frame.uv.x + frame.uv.width, vBottom = frame.uv.y + frame.uv.height;
  Vertex* vertex = vertices.extend(4);
  vertex[0] = {corners[0], color, {frame.uv.x, vBottom}};
  vertex[1] = {corners[1], color, {uRight, vBottom}};
  vertex[2] = {corners[2], color, {uRight, frame.uv.y}};
  vertex[3] = {corners[3], color, {frame.uv.x, frame.uv.y}};
}

// A box from the origin has no products with its left or bottom edge.
[[gnu::always_inline]] inline void DrawList::picture(const Brush& brush, const Frame& frame, Size size) {
  if (brush.color.a == 0) return;
  const Transform& transform = brush.transform;
  const float aRight = transform.a * size.width, bRight = transform.b * size.width;
  const float cTop = transform.c * size.height, dTop = transform.d * size.height;
  framedQuad(brush, frame,
             {{{transform.tx, transform.ty},
               {aRight + transform.tx, bRight + transform.ty},
               {aRight + cTop + transform.tx, bRight + dTop + transform.ty},
               {cTop + transform.tx, dTop + transform.ty}}});
}

}  // namespace parlour
