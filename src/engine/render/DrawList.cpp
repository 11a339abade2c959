#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>

namespace parlour {
namespace {

// The four edges of three bands along one axis. The outer bands shrink only when there is no room for both.
std::array<float, 4> bandEdges(float start, float length, float first, float last) {
  const float fit = std::copysign(first + last > std::abs(length) ? std::abs(length) / (first + last) : 1, length);
  return {start, start + first * fit, start + length - last * fit, start + length};
}

}  // namespace

Color DrawList::blended(const Brush& brush) {
  const std::uint8_t alpha = brush.color.a;
  Color color = (brush.grey ? brush.color.greyed() : brush.color) * Color{alpha, alpha, alpha, 255};
  if (brush.additive) color.a = 0;
  return color;
}

bool DrawList::Batch::operator==(const Batch& other) const {
  return command == other.command && source == other.source && clip == other.clip &&
         vertices.size() == other.vertices.size() &&
         (vertices.empty() ||
          std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex)) == 0);
}

void DrawList::begin(Size frame, float density) {
  density_ = density;
  clips_ = {{0, 0, frame.width, frame.height}};
  noteClip();
  used_ = firstOpen_ = 0;
  lone_ = plainLone_ = nullptr;
  columns_ = static_cast<int>(frame.width) / kCellSize + 1;
  lastBatchIn_.assign(columns_ * (static_cast<std::size_t>(frame.height) / kCellSize + 1), 0);
}

// The same as a quad with the corners of the box, written out so that each product is taken once, nothing is multiplied
// by 0 or 1, and the corners give the box on the frame.
void DrawList::picture(const Brush& brush, const Frame& frame, const Rect& box) {
  if (brush.color.a == 0) return;
  const Transform& transform = brush.transform;
  const float right = box.x + box.width, top = box.y + box.height;
  const float aLeft = transform.a * box.x, aRight = transform.a * right, bLeft = transform.b * box.x,
              bRight = transform.b * right;
  const float cBottom = transform.c * box.y, cTop = transform.c * top, dBottom = transform.d * box.y,
              dTop = transform.d * top;
  framedQuad(brush, frame,
             {{{aLeft + cBottom + transform.tx, bLeft + dBottom + transform.ty},
               {aRight + cBottom + transform.tx, bRight + dBottom + transform.ty},
               {aRight + cTop + transform.tx, bRight + dTop + transform.ty},
               {aLeft + cTop + transform.tx, bLeft + dTop + transform.ty}}});
}

void DrawList::triangle(const Brush& brush, const Frame& frame, const Rect& box, const std::array<Vec2, 3>& corners) {
  quad(brush, frame, box, {corners[0], corners[1], corners[2], corners[2]});
}

void DrawList::sliced(const Brush& brush, const Frame& frame, const Rect& box, const Insets& borders) {
  if (frame.size.width <= 0 || frame.size.height <= 0) return;
  const Vec2 perPoint{frame.uv.width / frame.size.width, frame.uv.height / frame.size.height};
  const auto xs = bandEdges(box.x, box.width, borders.left, borders.right);
  const auto ys = bandEdges(box.y, box.height, borders.bottom, borders.top);
  const auto us = bandEdges(frame.uv.x, frame.uv.width, borders.left * perPoint.x, borders.right * perPoint.x);
  const auto vs = bandEdges(frame.uv.y, frame.uv.height, borders.top * perPoint.y, borders.bottom * perPoint.y);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Frame part{frame.texture,
                       {us[column], vs[2 - row], us[column + 1] - us[column], vs[3 - row] - vs[2 - row]}};
      picture(brush, part, {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]});
    }
  }
}

void DrawList::stretched(const Brush& brush, const Frame& frame, const Rect& box) {
  frame.slice ? sliced(brush, frame, box, *frame.slice) : picture(brush, frame, box);
}

void DrawList::fill(Brush brush, const Rect& box, Color color) {
  brush.color = brush.color * color;
  picture(brush, solid_, box);
}

DrawList::Vertices& DrawList::verticesFor(const Brush& brush, const Frame& frame, const Rect& bounds) {
  // Live textures are white, so the vertex colour alone greys them. Neither grey nor a mask, a source is its texture.
  const bool fromFile = (brush.grey || maskThreshold_ >= 0) && frame.texture->pixels.empty();
  const Source source{frame.texture, fromFile && brush.grey, fromFile ? maskThreshold_ : -1};
  if (lone_ && lone_->source == source) return lone_->vertices;
  return batchFor(source, bounds.intersection(clips_.back())).vertices;
}

void DrawList::quad(const Brush& brush, const Frame& frame, const Rect& box, const std::array<Vec2, 4>& corners) {
  if (brush.color.a == 0) return;
  // Empty too when the box is empty or lies wholly outside the clip, also where it only touches the clip's edge.
  const Rect bounds = brush.transform.bounds(box);
  if (bounds.intersection(clips_.back()).empty()) return;
  const Color color = premultiplied(brush);
  Vertex* vertex = verticesFor(brush, frame, bounds).extend(corners.size());
  for (const Vec2 corner : corners) {
    *vertex++ = {brush.transform.apply({box.x + corner.x * box.width, box.y + corner.y * box.height}),
                 color,
                 {frame.uv.x + corner.x * frame.uv.width, frame.uv.y + (1 - corner.y) * frame.uv.height}};
  }
}

DrawList::Batch& DrawList::batchFor(const Source& source, const Rect& area) {
  const auto cell = [](float pixel) { return static_cast<int>(pixel) / kCellSize; };
  const auto forEachCell = [&](auto visit) {
    const int left = cell(area.x), right = cell(area.right());
    for (int row = cell(area.y), last = cell(area.top()); row <= last; ++row) {
      for (int column = left; column <= right; ++column) visit(lastBatchIn_[row * columns_ + column]);
    }
  };

  std::size_t index = firstOpen_;
  forEachCell([&](std::uint32_t last) { index = std::max<std::size_t>(index, last); });
  while (index < used_ && !(batches_[index].source == source && batches_[index].clip == clips_.back())) ++index;
  if (index == used_) append(Command::Draw, source);
  forEachCell([index](std::uint32_t& last) { last = static_cast<std::uint32_t>(index); });
  // While the batches since the last command are one, every cell holds that batch or an earlier one, which counts no
  // more than the command does; a quad that the batch takes leaves the cells as they are.
  lone_ = used_ == firstOpen_ + 1 ? &batches_[firstOpen_] : nullptr;
  plainLone_ = lone_ && maskThreshold_ < 0 && lone_->source == Source{lone_->source.texture} ? lone_ : nullptr;
  return batches_[index];
}

DrawList::Batch& DrawList::append(Command command, const Source& source) {
  lone_ = plainLone_ = nullptr;
  if (used_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[used_++];
  batch.command = command;
  batch.source = source;
  batch.clip = clips_.back();
  batch.vertices.clear();
  return batch;
}

void DrawList::command(Command command) {
  append(command, {});
  firstOpen_ = used_;
}

void DrawList::pushClip(const Rect& pixels) {
  clips_.push_back(clips_.back().intersection(pixels));
  noteClip();
  lone_ = plainLone_ = nullptr;
}

void DrawList::popClip() {
  clips_.pop_back();
  noteClip();
  lone_ = plainLone_ = nullptr;
}

void DrawList::beginStencil(float alphaThreshold) {
  command(Command::BeginStencil);
  maskThreshold_ = static_cast<int>(std::clamp(alphaThreshold, 0.f, 1.f) * 255);
}

void DrawList::endStencilled(bool inverted) {
  command(inverted ? Command::KeepOutside : Command::KeepInside);
  maskThreshold_ = -1;
}

}  // namespace parlour
