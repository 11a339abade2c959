#include "engine/Armature.h"

#include <algorithm>
#include <map>

#include "engine/JsonValues.h"
#include "engine/Layout.h"
#include "engine/Stage.h"
#include "engine/widgets/Sprite.h"

namespace parlour {
namespace {

constexpr std::string_view kFigureName = "figure";

// What a track changes of its node.
enum class Property { Position, Scale, Rotation, Opacity, Visible, Image };

Property propertyOf(const std::string& name) {
  static const std::map<std::string, Property, std::less<>> properties = {
      {"at", Property::Position},       {"offset", Property::Position}, {"scale", Property::Scale},
      {"rotation", Property::Rotation}, {"opacity", Property::Opacity}, {"visible", Property::Visible},
      {"image", Property::Image},
  };
  const auto property = properties.find(name);
  if (property == properties.end()) throw std::runtime_error("unknown property " + name);
  return property->second;
}

// What puts back all that a movement can change of a node.
std::function<void()> restorerOf(Node& node) {
  const auto* sprite = dynamic_cast<Sprite*>(&node);
  return guarded(&node, [&node, position = node.position(), scale = node.scale(), rotation = node.rotation(),
                         opacity = node.opacity(), visible = node.visible(), image = sprite ? sprite->image() : ""] {
    node.setPosition(position);
    node.setScale(scale);
    node.setRotation(rotation);
    node.setOpacity(opacity);
    node.setVisible(visible);
    if (!image.empty()) static_cast<Sprite&>(node).setImage(image);
  });
}

}  // namespace

// The keys of one property of one node. Their values are read from the file once, when the track is made, since
// every net on the table poses its tracks on every frame.
struct Armature::Track {
  struct Key {
    double time;
    Vec2 value;
    const Json* raw;
    Ease ease;
  };

  Handle<Node> node;
  Property property;
  // What a position is measured from.
  Vec2 origin;
  std::function<void()> restore;
  std::vector<Key> keys;

  void pose(double time) const {
    Node* target = node.get();
    if (!target || keys.empty()) return;
    const auto next = std::ranges::upper_bound(keys, time + kTimeTolerance, {}, &Key::time);
    const Key& from = next == keys.begin() ? *next : next[-1];
    const Key& to = next == keys.end() ? from : *next;
    const auto share = to.time > from.time ? static_cast<float>((time - from.time) / (to.time - from.time)) : 0.f;
    set(*target, from, to, to.ease ? to.ease(std::max(share, 0.f)) : share);
  }

  // Sets the property to a share of the way between two keys' values.
  void set(Node& target, const Key& from, const Key& to, float share) const {
    switch (property) {
      case Property::Position: return target.setPosition(origin + mix(from.value, to.value, share));
      case Property::Scale: return target.setScale(mix(from.value, to.value, share));
      case Property::Rotation: return target.setRotation(mix(from.value, to.value, share).x);
      case Property::Opacity:
        return target.setOpacity(static_cast<int>(std::lround(mix(from.value, to.value, share).x)));
      case Property::Visible: return target.setVisible(from.raw->boolean(from.raw->number() != 0));
      case Property::Image: return dynamic_cast<Sprite&>(target).setImage(from.raw->text());
    }
  }
};

Armature::Armature(std::string file) : file_(std::move(file)), description_(stage().resources().document(file_)) {
  setCascadeColor(true);
  if (description_.isNull()) return;
  runProtected("loading an armature", [this] {
    auto root = buildNodeTree(description_["root"], file_);
    Node* figure = add();
    figure->setName(std::string(kFigureName));
    figure->addChild(std::move(root));
  });
}

Armature::Armature(const Armature& other)
    : Node(other), file_(other.file_), description_(other.description_), speed_(other.speed_) {}

Armature::~Armature() = default;

std::unique_ptr<Node> Armature::copy() const {
  std::unique_ptr<Armature> twin(new Armature(*this));
  // The twin gets its figure only after this, so it joins in on the next frame.
  if (playing()) {
    twin->timer_ = stage().scheduler().after(twin.get(), 0, [&twin = *twin, now = current_] { twin.start(now); });
  }
  return twin;
}

const Json& Armature::findMovement(std::string_view movement) const {
  const auto& movements = description_["movements"].items();
  const auto found = std::ranges::find(movements, movement, [](const Json& entry) { return entry["name"].text(); });
  return description_["movements"][found - movements.begin()];
}

void Armature::play(std::string_view movement, std::optional<bool> loop) {
  queued_.clear();
  start({std::string(movement), loop});
}

void Armature::playIndex(int index, std::optional<bool> loop) {
  play(description_["movements"][index]["name"].text(std::to_string(index)), loop);
}

void Armature::queue(std::string_view movement, std::optional<bool> loop) {
  if (!playing()) return play(movement, loop);
  queued_.push_back({std::string(movement), loop});
}

bool Armature::playing() const { return ticking_ ? playing_ && timer_.active() : timer_.active(); }

void Armature::stop() {
  playing_ = false;
  // A copy's first start is still to come: that timer is not the frame's, so it goes.
  if (!ticking_) timer_.cancel();
}

void Armature::start(Request request) {
  const Json& movement = findMovement(request.name);
  const Node* figure = findChild(kFigureName);
  if (movement.isNull() || !figure) return logError("{}: no movement \"{}\"", file_, request.name);

  for (const Track& track : tracks_) track.restore();
  // Once put back, the nodes are as they were when the tracks were made, so a movement played again keeps its tracks.
  const bool kept =
      tracksOf_ == &movement && std::ranges::all_of(tracks_, [](const Track& track) { return !!track.node; });
  if (!kept) {
    tracks_.clear();
    tracksOf_ = &movement;
    if (!runProtected(file_, [&] {
          for (const Json& entry : movement["tracks"].items()) addTracks(*figure, entry);
        })) {
      tracksOf_ = nullptr;
    }
  }
  current_ = {std::move(request.name), request.loop.value_or(movement["loop"].boolean())};
  duration_ = movement["duration"].number();
  time_ = 0;
  pose();
  playing_ = true;
  // As with a timer of its own, a movement started during a frame first moves in the next.
  startedAt_ = stage().scheduler().now();
  if (ticking_ && timer_.active()) return;
  timer_.cancel();
  timer_ = everyFrame([this](float seconds) {
    if (playing_ && stage().scheduler().now() != startedAt_) advance(seconds);
  });
  ticking_ = true;
}

void Armature::addTracks(const Node& figure, const Json& entry) {
  Node* node = figure.findDescendant(entry["node"].text());
  if (!node) throw std::runtime_error("no node " + entry["node"].dump());
  for (const auto& [property, keys] : entry.members()) {
    if (property == "node") continue;
    const Property changed = propertyOf(property);
    const bool numeric = changed != Property::Visible && changed != Property::Image;
    Track track{node, changed, property == "offset" ? node->position() : Vec2(), restorerOf(*node)};
    for (const Json& key : keys.items()) {
      const Json& value = key[1];
      track.keys.push_back(
          {key[0].number(), numeric ? readVec2(value) : Vec2(), &value, ease::named(key[2].text("linear"))});
    }
    tracks_.push_back(std::move(track));
  }
}

void Armature::advance(float seconds) {
  time_ += seconds * speed_;
  const bool through = time_ >= duration_ - kTimeTolerance;
  if (through && *current_.loop && queued_.empty()) {
    time_ = duration_ > 0 ? std::fmod(std::max(time_ - duration_, 0.0), duration_) : 0;
  } else if (through) {
    return complete();
  }
  pose();
}

void Armature::complete() {
  time_ = duration_;
  pose();
  stop();
  const Request finished = current_;
  if (!queued_.empty()) {
    Request next = std::move(queued_.front());
    queued_.pop_front();
    start(std::move(next));
  }
  if (!*finished.loop) onComplete_(finished.name);
}

void Armature::pose() {
  for (const Track& track : tracks_) track.pose(time_);
}

}  // namespace parlour
