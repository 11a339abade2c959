#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/Callback.h"
#include "engine/Json.h"
#include "engine/Node.h"

namespace parlour {

// A skeletal animation: a tree of nodes around this node's origin, moved by the keyframes of named movements. Its tint
// and opacity apply to the whole figure.
class Armature : public Node {
 public:
  explicit Armature(std::string file);
  ~Armature() override;

  // Starts a movement and forgets those queued. Without `loop`, the file says whether it loops.
  void play(std::string_view movement, std::optional<bool> loop = {});
  void playIndex(int index, std::optional<bool> loop = {});
  // Plays a movement once the current one and those queued before it have run through.
  void queue(std::string_view movement, std::optional<bool> loop = {});
  void stop();
  void setSpeed(float factor) { speed_ = factor; }

  // Called with the movement's name when one that does not loop has ended.
  void onComplete(std::function<void(const std::string&)> handler) { onComplete_ = std::move(handler); }

  const std::string& file() const { return file_; }
  bool playing() const;
  // The one playing or last played.
  const std::string& movement() const { return current_.name; }
  bool hasMovement(std::string_view movement) const { return !findMovement(movement).isNull(); }
  double duration(std::string_view movement) const { return findMovement(movement)["duration"].number(); }

 protected:
  std::unique_ptr<Node> copy() const override;

 private:
  struct Track;
  struct Request {
    std::string name;
    std::optional<bool> loop;
  };

  Armature(const Armature& other);
  const Json& findMovement(std::string_view movement) const;
  void start(Request request);
  void addTracks(const Node& figure, const Json& entry);
  void advance(float seconds);
  void complete();
  void pose();

  std::string file_;
  const Json& description_;
  Request current_;
  std::deque<Request> queued_;
  std::vector<Track> tracks_;
  double duration_ = 0;
  double time_ = 0;
  float speed_ = 1;
  // The movement whose tracks `tracks_` holds.
  const Json* tracksOf_ = nullptr;
  // Once started, the timer goes on for as long as the armature lives, and idles while nothing plays.
  Timer timer_;
  bool ticking_ = false;
  bool playing_ = false;
  double startedAt_ = -1;
  Callback<const std::string&> onComplete_;
};

}  // namespace parlour
