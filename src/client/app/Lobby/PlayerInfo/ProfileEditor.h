#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "client/app/Lobby/Data/PlayerData.h"
#include "engine/widgets/TextField.h"

namespace parlour::profile {

// The genders as the profile counts them.
inline constexpr int kMan = 0;
inline constexpr int kWoman = 1;

// The panel over the own card on which nickname, gender and head are changed.
class ProfileEditor {
 public:
  // `gender` is the card's: a choice made here stays, also when the panel is cancelled.
  ProfileEditor(Node* panel, int& gender, std::function<void(const ProfileChange&)> save);
  ProfileEditor(const ProfileEditor&) = delete;

  void open(std::int64_t changeNameCost);

 private:
  void addHeads();
  void chooseGender(int gender);
  void chooseHead(std::optional<int> number);

  Node* panel_;
  int& gender_;
  EditBox* name_;
  std::vector<Node*> heads_;
  std::optional<int> head_;  // none while the player keeps a picture from the web
};

}  // namespace parlour::profile
