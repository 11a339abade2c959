#pragma once

// Rule and help files: one entry to a line, of which those marked with "ttx" are titles.

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/ListView.h"

namespace parlour::TitledText {

struct Line {
  std::string text;
  bool isTitle = false;

  bool operator==(const Line&) const = default;
};

std::vector<Line> parse(std::string_view text);

// Appends a resource's lines as copies of two templates: a title, whose text is its child "val", and a paragraph. The
// styles "ttxTitle" and "ttxParagraph" make such templates.
void fill(ListView& list, std::string_view resource, const Node& title, const Node& paragraph);

}  // namespace parlour::TitledText
