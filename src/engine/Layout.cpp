/*
 * Builds a tree of nodes from a JSON description. For each entry `buildTree` picks a maker by the
 * entry's type, applies the keys that all nodes share, and then does the same for the children.
 * Makers read only the keys special to their type, and a missing key mostly leaves a default in
 * place. A `std::runtime_error` from anywhere in the tree ends the build and leaves with the
 * file's name in front.
 */
#include "engine/Layout.h"

#include <map>

#include "engine/Engine.h"
#include "engine/JsonValues.h"

namespace parlour {
namespace {

using Made = std::unique_ptr<Node>;

// The key of the colour varies because a button's "color" is its tint, so its title takes
// "textColor".
TextStyle readTextStyle(const Json& entry, std::string_view colorKey) {
  TextStyle style;
  style.font = entry["font"].text(style.font);
  style.fontSize = readFloat(entry["fontSize"], style.fontSize);
  style.color = readColor(entry[colorKey]);
  // "outline" is a pair of colour and width. Without it both look-ups give null, hence black with
  // a width of 0.
  style.outlineColor = readColor(entry["outline"][0], kBlack);
  style.outlineWidth = readFloat(entry["outline"][1]);
  style.lineSpacing = readFloat(entry["lineSpacing"], style.lineSpacing);
  const std::string align = entry["align"].text();
  const std::string vertical = entry["valign"].text();
  // Any other word keeps the style's default without an error.
  if (align == "center") style.align = Align::Center;
  if (align == "right") style.align = Align::Right;
  if (vertical == "center") style.verticalAlign = VerticalAlign::Center;
  if (vertical == "bottom") style.verticalAlign = VerticalAlign::Bottom;
  return style;
}

// Serves every type that can be made from one image name and has the sprite's setters: sprites,
// buttons and loading bars.
template <class T>
std::unique_ptr<T> makePicture(const Json& entry) {
  auto sprite = std::make_unique<T>(entry["image"].text());
  sprite->setFlippedX(entry["flipX"].boolean());
  sprite->setFlippedY(entry["flipY"].boolean());
  sprite->setAdditive(entry["additive"].boolean());
  return sprite;
}

template <class T>
std::unique_ptr<T> withBackground(std::unique_ptr<T> panel, const Json& entry) {
  panel->setFill(readColor(entry["fill"], panel->fill()));
  panel->setBackground(entry["image"].text());
  return panel;
}

template <class T>
std::unique_ptr<T> makeScrolling(const Json& entry) {
  // Anything but "horizontal" scrolls vertically, a missing key included.
  const auto direction = entry["direction"].text() == "horizontal" ? Direction::Horizontal : Direction::Vertical;
  auto view = withBackground(std::make_unique<T>(readSize(entry["size"]), direction), entry);
  view->setBounce(entry["bounce"].boolean(true));
  view->setInnerSize(readSize(entry["inner"]));
  return view;
}

Made makeList(const Json& entry) {
  auto list = makeScrolling<ListView>(entry);
  list->setGap(readFloat(entry["gap"]));
  return list;
}

Made makeButton(const Json& entry) {
  auto button = makePicture<Button>(entry);
  button->setPressedImage(entry["pressed"].text());
  button->setDisabledImage(entry["disabled"].text());
  button->setTitleStyle(readTextStyle(entry, "textColor"));
  button->setTitle(entry["text"].text());
  return button;
}

Made makeText(const Json& entry) {
  auto text = std::make_unique<Text>(entry["text"].text(), readTextStyle(entry, "color"));
  // Called only when the key is there, since a missing one would read as a width of 0.
  if (entry.has("maxWidth")) text->setMaxWidth(readFloat(entry["maxWidth"]));
  return text;
}

Made makeCharacterMap(const Json& entry) {
  auto label = std::make_unique<BitmapText>();
  // Only the first character of "first" counts. It may also be written as a number, because `text`
  // turns 5 into "5".
  label->setCharacterMap(entry["image"].text(), readSize(entry["cell"]), entry["first"].text("0")[0]);
  label->setText(entry["text"].text());
  return label;
}

Made makeTextField(const Json& entry) {
  auto field = std::make_unique<TextField>(readSize(entry["size"]), entry["image"].text());
  field->setStyle(readTextStyle(entry, "color"));
  field->setPlaceholder(entry["placeholder"].text());
  // A missing colour would read as white and override the field's own.
  if (entry.has("placeholderColor")) field->setPlaceholderColor(readColor(entry["placeholderColor"]));
  field->setMaxLength(entry["maxLength"].int32());
  field->setPassword(entry["password"].boolean());
  field->setMultiline(entry["multiline"].boolean());
  field->setText(entry["text"].text());
  return field;
}

Made makeCheckBox(const Json& entry) {
  auto box = std::make_unique<CheckBox>(entry["image"].text(), entry["mark"].text());
  box->setSelected(entry["selected"].boolean());
  return box;
}

// Also takes a slider, which converts to a loading bar. Without "percent" the bar is given the
// value that it already has.
Made withPercent(std::unique_ptr<LoadingBar> bar, const Json& entry) {
  bar->setPercent(readFloat(entry["percent"], bar->percent()));
  return bar;
}

Made makeSlider(const Json& entry) {
  return withPercent(std::make_unique<Slider>(entry["image"].text(), entry["bar"].text(), entry["thumb"].text()),
                     entry);
}

Made makeArmature(const Json& entry) {
  auto armature = std::make_unique<Armature>(entry["file"].text());
  // No loop argument is passed, so the animation file decides whether the movement loops.
  if (entry.has("play")) armature->play(entry["play"].text());
  return armature;
}

Made makeNode(const Json& entry) {
  // Built once, on the first call. "image" and "sprite" share a maker, as do "textfield" and
  // "editbox".
  static const std::map<std::string, std::function<Made(const Json&)>> makers = {
      {"node", [](const Json&) { return std::make_unique<Node>(); }},
      {"panel", [](const Json& entry) { return withBackground(std::make_unique<Panel>(), entry); }},
      {"image", makePicture<Sprite>},
      {"sprite", makePicture<Sprite>},
      {"button", makeButton},
      {"text", makeText},
      {"bmfont",
       [](const Json& entry) { return std::make_unique<BitmapText>(entry["font"].text(), entry["text"].text()); }},
      {"atlas", makeCharacterMap},
      {"textfield", makeTextField},
      {"editbox", makeTextField},
      {"checkbox", makeCheckBox},
      {"slider", makeSlider},
      {"bar", [](const Json& entry) { return withPercent(makePicture<LoadingBar>(entry), entry); }},
      {"scroll", makeScrolling<ScrollView>},
      {"list", makeList},
      {"page", [](const Json& entry) { return withBackground(std::make_unique<PageView>(), entry); }},
      {"armature", makeArmature},
      {"particles", [](const Json& entry) { return std::make_unique<Particles>(entry["file"].text()); }},
  };
  const auto maker = makers.find(entry["type"].text("node"));
  // An entry that is not an object has no type and would pass for a plain node, so its kind is
  // checked as well.
  if (!entry.isObject() || maker == makers.end()) throw std::runtime_error("unknown node type " + entry["type"].dump());
  return maker->second(entry);
}

// Runs after the maker and therefore has the last word on what both set. Anchor, clipping and
// touch fall back to what the node already has, while scale, opacity, visibility and others are
// set to fixed defaults.
void applyCommonKeys(Node& node, const Json& entry) {
  node.setName(entry["name"].text());
  node.setTag(entry["tag"].int32(Node::kNoTag));
  node.setPosition(readVec2(entry["at"]));
  // `readSize` has no fallback, so without this test a missing key would set the size to 0 by 0,
  // even on a node that its maker has sized.
  if (entry.has("size")) node.setSize(readSize(entry["size"]));
  node.setAnchor(readVec2(entry["anchor"], node.anchor()));
  node.setScale(readVec2(entry["scale"], {1, 1}));
  node.setRotation(readFloat(entry["rotation"]));
  node.setZOrder(entry["z"].int32());
  node.setVisible(entry["visible"].boolean(true));
  node.setOpacity(entry["opacity"].int32(255));
  node.setGrey(entry["grey"].boolean());
  node.setClipping(entry["clip"].boolean(node.clipping()));
  // For these two, "color" has already gone into the text style as the colour of the letters, so
  // it is not set as the node's colour too.
  const bool colorIsInk = dynamic_cast<Text*>(&node) || dynamic_cast<TextField*>(&node);
  if (!colorIsInk) node.setColor(readColor(entry["color"]));
  // On nodes that are not widgets these keys are ignored.
  if (auto* widget = dynamic_cast<Widget*>(&node)) {
    widget->setTouchEnabled(entry["touch"].boolean(widget->touchEnabled()));
    widget->setSwallowTouches(entry["swallow"].boolean(true));
    widget->setEnabled(entry["enabled"].boolean(true));
  }
}

// All nodes of a tree share one string with the file's name. Children are added in the order of
// the file, once their parent has its own settings. If one of them throws, the unique pointers
// free what has been built.
Made buildTree(const Json& entry, const std::shared_ptr<const std::string>& file) {
  Made node = makeNode(entry);
  node->setSourceFile(file);
  applyCommonKeys(*node, entry);
  for (const Json& child : entry["children"].items()) node->addChild(buildTree(child, file));
  return node;
}

}  // namespace

std::unique_ptr<Node> loadLayout(std::string_view file) {
  const Json& description = stage().resources().document(file);
  // A null document counts as unreadable; otherwise it would fail later with a misleading message
  // about an unknown type.
  if (description.isNull()) throw std::runtime_error(fmt::format("{}: the layout cannot be read", file));
  return buildNodeTree(description, file);
}

std::unique_ptr<Node> buildNodeTree(const Json& description, std::string_view file) {
  try {
    // The recursion stays inside `buildTree`, so the name is put in front once and not at each
    // level.
    return buildTree(description, std::make_shared<const std::string>(file));
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
  }
}

}  // namespace parlour
