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

// Sets a property to a share of the way between two keys' values.
using Setter = std::function<void(Node&, const Json& from, const Json& to, float share)>;

Vec2 between(const Json& from, const Json& to, float share) { return mix(readVec2(from), readVec2(to), share); }

Setter setterOf(const std::string& property, Vec2 laidOutAt) {
  using Key = const Json&;
  if (property == "at" || property == "offset") {
    return [origin = property == "at" ? Vec2() : laidOutAt](Node& node, Key from, Key to, float share) {
      node.setPosition(origin + between(from, to, share));
    };
  }
  static const std::map<std::string, Setter> setters = {
      {"scale", [](Node& node, Key from, Key to, float share) { node.setScale(between(from, to, share)); }},
      {"rotation", [](Node& node, Key from, Key to, float share) { node.setRotation(between(from, to, share).x); }},
      {"opacity",
       [](Node& node, Key from, Key to, float share) { node.setOpacity(std::lround(between(from, to, share).x)); }},
      {"visible", [](Node& node, Key from, Key, float) { node.setVisible(from.boolean(from.number() != 0)); }},
      {"image", [](Node& node, Key from, Key, float) { dynamic_cast<Sprite&>(node).setImage(from.text()); }},
  };
  const auto setter = setters.find(property);
  if (setter == setters.end()) throw std::runtime_error("unknown property " + property);
  return setter->second;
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

// The keys of one property of one node.
struct Armature::Track {
  struct Key {
    double time;
    const Json* value;
    Ease ease;
  };

  Handle<Node> node;
  Setter set;
  std::function<void()> restore;
  std::vector<Key> keys;

  void pose(double time) const {
    if (!node || keys.empty()) return;
    const auto next = std::ranges::upper_bound(keys, time + kTimeTolerance, {}, &Key::time);
    const Key& from = next == keys.begin() ? *next : next[-1];
    const Key& to = next == keys.end() ? from : *next;
    const auto share = to.time > from.time ? static_cast<float>((time - from.time) / (to.time - from.time)) : 0.f;
    set(*node, *from.value, *to.value, to.ease ? to.ease(std::max(share, 0.f)) : share);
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
    Track track{node, setterOf(property, node->position()), restorerOf(*node)};
    for (const Json& key : keys.items()) {
      track.keys.push_back({key[0].number(), &key[1], ease::named(key[2].text("linear"))});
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
