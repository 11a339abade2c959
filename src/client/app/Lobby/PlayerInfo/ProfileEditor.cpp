/*
 * Drives the panel where the player changes nickname, gender and head. The constructor wires the
 * buttons and builds the heads; open fills the panel with the present values, and the yes button
 * hands name, gender and head to the save callback before closing.
 */
#include "client/app/Lobby/PlayerInfo/ProfileEditor.h"

#include "client/app/Common/FormField.h"
#include "client/packages/mvc/mvc.h"

namespace parlour::profile {
namespace {

constexpr int kNameLength = 11;
constexpr int kBuiltInHeads = 20;
constexpr int kHeadsInRow = 6;
constexpr float kFirstHeadX = 75;
constexpr Vec2 kHeadStep{110, 90};

constexpr std::pair<const char*, int> kGenderPanels[] = {{"Panel_Men", kMan}, {"Panel_Woman", kWoman}};

// None when the head is not a number. "7" gives 7, and "0" is raised to 1, the lowest head there
// is.
std::optional<int> ownHeadNumber() {
  const std::string& head = GlobalUserItem->szThirdPartyUrl;
  if (!Utils::isDigits(head)) return {};
  return std::max(Json(head).int32(), 1);
}

}  // namespace

ProfileEditor::ProfileEditor(Node* panel, int& gender, std::function<void(const ProfileChange&)> save)
    : panel_(panel), gender_(gender), name_(addFormField(panel, {"name", "请输入新昵称", kNameLength, 360})) {
  for (const char* button : {"back", "Button_no"}) {
    onTap(findIn<Widget>(panel_, button), Sound::CloseWindow, [this] { panel_->setVisible(false); });
  }
  for (const auto& [name, value] : kGenderPanels) {
    findIn<Widget>(panel_, name)->onTap([this, tapped = value] {
      if (tapped == gender_) return;
      AudioUtils->playClick();
      chooseGender(tapped);
    });
  }
  onTap(findIn<Widget>(panel_, "Button_yes"), Sound::Click, [this, save = std::move(save)] {
    // An empty head text means that no numbered head is chosen.
    save({name_->text(), gender_, head_ ? std::to_string(*head_) : ""});
    panel_->setVisible(false);
  });
  addHeads();
}

void ProfileEditor::open(std::int64_t changeNameCost) {
  panel_->setVisible(true);
  name_->setText(GlobalUserItem->szNickName);
  if (changeNameCost != 0) {
    findIn<Label>(panel_, "tips")->setText(std::to_string(changeNameCost));
    findIn(panel_, "tag")->setVisible(true);
  }
  chooseGender(gender_);
  chooseHead(ownHeadNumber());
}

// Stops at the first missing frame, so heads_ has no gaps and head n stays at index n - 1, as
// chooseHead expects. Head 8 gets row 1 and column 1, which puts it at x = 75 + 110 = 185, with a
// y 90 less than the first head's.
void ProfileEditor::addHeads() {
  auto* first = findIn<Sprite>(panel_, "Node_1/Image1");
  for (int number = 1; number <= kBuiltInHeads; ++number) {
    const std::string frame = fmt::format("common/headicons/00{}.png", number);
    if (!stage().resources().hasFrame(frame)) return;
    Sprite* head = number == 1 ? first : first->parent()->addChild(first->clone<Sprite>());
    const auto [row, column] = std::div(number - 1, kHeadsInRow);
    head->setName(fmt::format("Image{}", number));
    head->setImage(frame);
    head->setPosition({kFirstHeadX + kHeadStep.x * column, first->y() - kHeadStep.y * row});
    onTap(head, Sound::Click, [this, number] { chooseHead(number); });
    heads_.push_back(head);
  }
}

void ProfileEditor::chooseGender(int gender) {
  gender_ = gender;
  for (const auto& [name, value] : kGenderPanels) {
    // A gender other than kMan marks the woman's panel, so exactly one of the two is marked.
    const bool chosen = (value == kMan) == (gender == kMan);
    findIn(panel_, name)
        ->child<Sprite>("Image_Sel")
        ->setImage(chosen ? "lobby/Myhead/kogjian_xuanzhong.png" : "lobby/Myhead/kogjian_weixuan.png");
  }
}

void ProfileEditor::chooseHead(std::optional<int> number) {
  head_ = number;
  // With no number the comparison is false for every head, and none is marked.
  for (int i = 0; i < std::ssize(heads_); ++i) heads_[i]->child("sel")->setVisible(i + 1 == number);
}

}  // namespace parlour::profile
