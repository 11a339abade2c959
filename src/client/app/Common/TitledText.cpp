/*
 * Turns a text resource into list entries: parse splits it into lines and tells titles from
 * paragraphs, and fill clones the matching template for each line.
 */
#include "client/app/Common/TitledText.h"

#include "client/app/Lobby/LobbyUtils.h"
#include "client/extend/stringEx.h"

namespace parlour::TitledText {

std::vector<Line> parse(std::string_view text) {
  constexpr std::string_view kTitleMark = "ttx";
  std::vector<Line> lines;
  for (const std::string& line : strings::split(text, "\n")) {
    const bool isTitle = line.find(kTitleMark) != std::string::npos;
    // A title loses as many characters as the mark has: "ttxRules" becomes "Rules".
    lines.push_back({line.substr(isTitle ? kTitleMark.size() : 0), isTitle});
  }
  return lines;
}

void fill(ListView& list, std::string_view resource, const Node& title, const Node& paragraph) {
  for (const Line& line : parse(LobbyUtils::readJson(resource))) {
    auto item = (line.isTitle ? title : paragraph).clone();
    (line.isTitle ? *item->child<Label>("val") : dynamic_cast<Label&>(*item)).setText(line.text);
    // Set on the clone, so the templates themselves may stay hidden.
    item->setVisible(true);
    list.pushItem(std::move(item));
  }
}

}  // namespace parlour::TitledText
