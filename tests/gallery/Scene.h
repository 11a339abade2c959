#pragma once

#include <set>

#include "support/Rig.h"

namespace parlour::test {

// A short journey that ends in pictures. Each scene has a rig of its own.
//
//   GALLERY(Mailbox) {
//     player.logIn();
//     player.tap("Button_Mail");
//     shot(routes::MailView);
//   }
class Scene : public Rig {
 public:
  struct Entry {
    std::string name;  // "lobby/Mailbox": its file and its own name
    std::unique_ptr<Scene> (*create)();
  };

  virtual ~Scene() = default;

  // Plays the scene, and returns the paths of the views whose plain picture it took.
  std::set<std::string> play(const std::filesystem::path& folder);

  static std::vector<Entry>& all();
  static bool add(const std::filesystem::path& file, const std::string& name, std::unique_ptr<Scene> (*create)());

 protected:
  // Lets popups finish opening, then writes "<view path>.png" or "<view path>@<state>.png". The view must be open.
  void shot(const ViewPath& view, const std::string& state = "");
  // The same at this very moment, for an animation.
  void shotNow(const ViewPath& view, const std::string& state = "");

 private:
  virtual void script() = 0;

  std::filesystem::path folder_;
  std::set<std::string> pictured_;
};

}  // namespace parlour::test

// As GALLERY, on a class derived from Scene that holds what several scenes share.
#define GALLERY_F(Base, Name)                                                                                        \
  namespace {                                                                                                        \
  class Name##Scene : public Base { /* NOLINT(bugprone-macro-parentheses): a base is named bare */                   \
    void script() override;                                                                                          \
  };                                                                                                                 \
  [[maybe_unused]] const bool kRegistered##Name = ::parlour::test::Scene::add(                                       \
      __FILE__, #Name, []() -> std::unique_ptr<::parlour::test::Scene> { return std::make_unique<Name##Scene>(); }); \
  }                                                                                                                  \
  void Name##Scene::script()

#define GALLERY(Name) GALLERY_F(::parlour::test::Scene, Name)
