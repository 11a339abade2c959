/*
 * Fits nodes to frames whose shape differs from the design's and supplies small widget helpers.
 * Spreading children and scaling backgrounds draw on one computation that nothing caches, so each
 * call reads the frame anew. The check box helper keeps its shared state in the callbacks it
 * installs, and the animated helpers queue actions on a node and return before these have run.
 */
#include "client/app/help/WidgetUtils.h"

#include <array>
#include <numeric>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace parlour::WidgetUtils {
namespace {

constexpr float kNotchPixels = 60;
constexpr int kFaceCount = 30;
constexpr double kReplayFacesShorterThan = 1.2;

// Dividing both ratios by the smaller one drops the uniform part of the scaling: 1.2 across and 1
// up give (1.2, 1).
std::pair<float, float> excess(float across, float up) {
  return up < across ? std::pair(across / up, 1.f) : std::pair(1.f, up / across);
}

void showSelection(CheckBox& box, bool selected, Color color) {
  box.setSelected(selected);
  for (Node* child : box.children()) {
    if (auto* label = dynamic_cast<Text*>(child)) label->setTextColor(color);
  }
}

std::string faceFrame(int face, std::size_t frame) { return fmt::format("faceeffect{}_{}.png", face, frame + 1); }

// The faces share five rhythms.
std::vector<double> faceDurations(int face) {
  const std::array<std::vector<double>, 5> rhythms = {{{0.5, 0.3, 0.2, 0.1, 0.2},
                                                       {0.2, 0.2, 0.2, 0.2},
                                                       {0.6, 0.1, 0.1, 0.4},
                                                       {0.15, 0.15, 0.15, 0.15, 0.3},
                                                       {0.3, 0.05, 0.05, 0.3}}};
  // Faces count from 1, so face 7 takes the second rhythm. The length of a rhythm also fixes how
  // many frames the face needs.
  return rhythms[static_cast<std::size_t>(face - 1) % rhythms.size()];
}

}  // namespace

// A frame of 1624 by 750 is longer than 2:1, so 60 pixels go at each side and 1504 remain:
// offxscale is 1504 / 1334, about 1.13, and offxscaleBg 1624 / 1334, about 1.22.
Factors factors(Size framePixels) {
  Factors result{.lhWidth = framePixels.width > 2 * framePixels.height ? kNotchPixels : 0};
  const float up = framePixels.height / kDesignSize.height;
  const float usableWidth = framePixels.width - 2 * result.lhWidth;
  std::tie(result.offxscale, result.offyscale) = excess(usableWidth / kDesignSize.width, up);
  std::tie(result.offxscaleBg, result.offyscaleBg) = excess(framePixels.width / kDesignSize.width, up);
  return result;
}

// Works from the present positions, so a second call would spread the children twice.
void setScalepos(Node* node) {
  const Factors by = factors();
  for (Node* child : node->children()) child->setPosition({child->x() * by.offxscale, child->y() * by.offyscale});
}

void setBgScale(Node* node) {
  const Factors by = factors();
  node->setScale(std::max(by.offxscale, by.offyscale));
  node->setPosition(stage().center());
}

Node* getNodeByName(const Node* node, std::string_view name) { return node ? node->findDescendant(name) : nullptr; }

// A missing step makes the node null and the later names leave it so; an empty list returns the
// node given.
Node* getNodeByWay(Node* node, const std::vector<std::string_view>& names) {
  for (const std::string_view name : names) node = node ? node->findChild(name) : nullptr;
  return node;
}

bool nodeIsExist(const Handle<Node>& node) { return node && node->onStage(); }

std::unique_ptr<Button> createnullBtn(Size size) {
  auto button = std::make_unique<Button>("common/null.png");
  button->setSize(size);
  return button;
}

void createSingleBox(const std::vector<CheckBox*>& boxes, int selected, std::function<void(CheckBox*, bool)> onChange,
                     Color selectedColor, Color unselectedColor) {
  if (!hasIndex(boxes, selected)) throw std::invalid_argument("WidgetUtils:createSingleBox defaultsSelected is nil");
  const auto current = std::make_shared<Handle<CheckBox>>(valueAt(boxes, selected));
  const auto set = [=](CheckBox* box, bool on) { showSelection(*box, on, on ? selectedColor : unselectedColor); };
  for (CheckBox* box : boxes) {
    set(box, current->get() == box);
    // The reported state is ignored: a tap on the selected box must not leave the group without a
    // selection, so the box is set again.
    box->onChange([=](bool) {
      set(box, true);
      // The new box is stored before `onChange` runs, and a second tap on the same box reports
      // nothing.
      CheckBox* previous = std::exchange(*current, box).get();
      if (previous == box) return;
      if (previous) set(previous, false);
      if (previous && onChange) onChange(previous, false);
      if (onChange) onChange(box, true);
    });
  }
}

// The present scale is the target, so a call during an earlier swell would take a passing scale as
// the final one.
void addLayerAnimation(Node* node, std::function<void()> done) {
  const Vec2 scale = node->scale();
  node->setScale(scale / 2);
  node->runAction(act::scaleTo(0.5, scale, ease::backOut));
  if (done) node->after(0.5, std::move(done));
}

std::unique_ptr<Sprite> getFaceeffect(int face) {
  if (face < 1 || face > kFaceCount) return nullptr;
  const auto durations = faceDurations(face);
  std::vector<Action> frames;
  for (const double seconds : durations) frames.push_back(act::animate({{faceFrame(face, frames.size())}, seconds}));
  // The second rhythm lasts 0.8 seconds and plays twice; the first lasts 1.3 and plays once.
  const int plays = std::reduce(durations.begin(), durations.end()) < kReplayFacesShorterThan ? 2 : 1;

  auto sprite = std::make_unique<Sprite>(faceFrame(face, 0));
  sprite->runAction(act::sequence(
      {act::repeat(act::sequence(frames), plays), act::delay(0.1), act::fadeOut(0.2), act::removeSelf()}));
  return sprite;
}

}  // namespace parlour::WidgetUtils
