/*
 * Draws small scenes into an offscreen target and judges the renderer by single pixels, draw call
 * counts and the picture files written. Scenes count y from the bottom and pictures count rows
 * from the top, so y is read in row 749 - y. Pixels are those of the last drawing, so a test draws
 * before it reads one.
 */
#include "engine/render/Renderer.h"

#include "Bare.h"
#include "engine/render/Bitmap.h"
#include "support/Offscreen.h"

namespace parlour::test {
namespace {

constexpr Color kRed{255, 0, 0}, kBlue{0, 0, 255};

class Drawing : public Bare {
 protected:
  static std::unique_ptr<Panel> patch(const Rect& box, Color color) {
    auto panel = std::make_unique<Panel>(Size(box.width, box.height));
    panel->setPosition({box.x, box.y});
    panel->setFill(color);
    return panel;
  }
  // Draws the screen anew; the file is only a by-product. Reads of offscreen.pixel that follow see
  // the same picture, in rows counted from the top.
  Color colorAt(int x, int y) {
    renderer.savePicture(screen, scratch / "screen.png");
    return offscreen.pixel(x, 749 - y);
  }

  Offscreen offscreen{kDesignSize};
  Renderer renderer{offscreen.target()};
};

TEST_F(Drawing, ClipsStencilsAndCascadesReachThePixels) {
  auto* window = ui->addChild(patch({0, 0, 100, 100}, kBlack));
  window->setClipping(true);
  window->setColor(kBlack);
  // Reaches x 250, past the window's edge at 100, so x 75 must be red and x 125 cut off. The
  // window's black colour must not tint it, while opacity does pass down: 255 * 128 / 255 = 128.
  window->addChild(patch({50, 0, 200, 100}, kRed));
  // The stencil opens x 320 to 359 and y 20 to 59 of the blue patch. Row 710 is y 39, so x 340
  // lies inside and x 390 outside; inverting swaps the two.
  auto* spotlight = ui->add<StencilNode>(patch({320, 20, 40, 40}, kWhite));
  spotlight->addChild(patch({300, 0, 100, 100}, kBlue));

  EXPECT_EQ(colorAt(75, 50), kRed);
  EXPECT_EQ(offscreen.pixel(125, 700), kBlack);
  EXPECT_EQ(offscreen.pixel(340, 710), kBlue);
  EXPECT_EQ(offscreen.pixel(390, 710), kBlack);

  window->setOpacity(128);
  spotlight->setInverted(true);
  EXPECT_NEAR(colorAt(75, 50).r, 128, 1);
  EXPECT_EQ(offscreen.pixel(340, 710), kBlack);
  EXPECT_EQ(offscreen.pixel(390, 710), kBlue);
}

TEST_F(Drawing, AlternatingPicturesAndTextsShareDrawCallsAndAStillScreenSubmitsNothing) {
  for (int column = 0; column < 8; ++column) {
    auto* icon = ui->add<Sprite>("icon/gift.png");
    icon->setPosition({80 + column * 160, 300});
    icon->add<Text>("礼包")->setPosition(icon->size().center());
  }
  EXPECT_TRUE(renderer.render(screen));
  // Strictly in order, icon and text by turns would take 16 calls. The pairs stand 160 apart, so
  // all icons can be drawn first and all texts after them.
  EXPECT_EQ(renderer.statistics().drawCalls, 2);
  EXPECT_FALSE(renderer.render(screen));

  bool saved = false;
  screen.captureScreen(ui, scratch / "shot.png", [&](bool done) { saved = done; });
  renderer.render(screen);
  EXPECT_TRUE(saved);
  EXPECT_EQ(Bitmap::measure(scratch / "shot.png"), std::pair(1334, 750));
}

// A sheet for screens of twice the density, whose one frame is in stripes a pixel wide.
TEST_F(Drawing, ASheetForDenserScreensIsKeptSmallerUntilTheFrameShowsItsDetail) {
  // White columns 0 and 2 with black between them, in rows 0 to 3 of the picture: the 4 by 4 frame
  // cut out below.
  for (const float x : {0, 2}) ui->addChild(patch({x, 746, 1, 4}, kWhite));
  renderer.savePicture(screen, scratch / "stripes.png");
  ui->removeAllChildren();
  write("stripes.plist", R"(<plist><dict><key>density</key><integer>2</integer><key>frames</key><dict>
    <key>stripes</key><dict><key>rect</key><array><integer>0</integer><integer>0</integer><integer>4</integer>
    <integer>4</integer></array></dict></dict></dict></plist>)");
  ASSERT_TRUE(screen.resources().loadSheet("stripes"));
  auto* stripes = ui->add<Sprite>("stripes");
  stripes->setPosition({20, 730});
  // At density 2 the frame's 4 pixels measure 2 units, 8 once scaled, centred on x 20: columns 16
  // to 23. A halved sheet blends white and black to about 127, hence the range of 120 to 136.
  stripes->setScale(4);
  // From the top left of the frame.
  const auto row = [&](int y, int from, int to) {
    renderer.savePicture(screen, scratch / "screen.png");
    std::vector<int> reds;
    for (int x = from; x < to; ++x) reds.push_back(offscreen.pixel(x, y).r);
    return reds;
  };

  EXPECT_THAT(row(20, 17, 22), testing::Each(testing::AllOf(testing::Ge(120), testing::Le(136))));
  // Twice the pixels each way puts the frame in columns 32 to 47, four to a stripe, so bright and
  // dark must both turn up.
  screen.stretchOnto({2668, 1500});
  EXPECT_THAT(row(40, 34, 46), testing::AllOf(testing::Contains(testing::Ge(200)), testing::Contains(testing::Le(48))));
}

TEST_F(Drawing, ANodeIsCapturedAloneAndNoWiderThanAsked) {
  Panel* card = ui->addChild(patch({300, 200, 800, 400}, kRed));
  card->addChild(patch({0, 0, 400, 200}, kWhite));
  // Hides the card on the screen, yet must not show in its capture.
  ui->addChild(patch({0, 0, 1334, 750}, kBlue));

  screen.captureNode(*card, 640, scratch / "card.jpg", [](bool saved) { EXPECT_TRUE(saved); });
  renderer.render(screen);
  const Bitmap picture = Bitmap::decode(scratch / "card.jpg").value();
  ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(640, 320));
  EXPECT_EQ(Bitmap::measure(scratch / "card.jpg"), std::pair(640, 320));
  std::filesystem::resize_file(scratch / "card.jpg", 100);
  EXPECT_EQ(Bitmap::measure(scratch / "card.jpg"), std::nullopt);
  // Four bytes a pixel, blue the third. White fills the lower left quarter and the rest is red,
  // which has no blue; the margins allow for JPEG losses.
  const auto blueAt = [&](int x, int y) { return picture.pixels.at((y * picture.width + x) * 4 + 2); };
  EXPECT_GT(blueAt(160, 240), 240);
  EXPECT_LT(blueAt(160, 80), 15);
  EXPECT_LT(blueAt(480, 240), 15);
  EXPECT_EQ(offscreen.pixel(10, 10), kBlue);
}

// What the picture library would take for a PNG but is not a whole one never reaches it, so that nothing but the
// caller's log line tells of it.
TEST_F(Drawing, APngSpoiltOnItsWayIsNoPictureAndPrintsNothing) {
  renderer.savePicture(screen, scratch / "whole.png");
  std::ifstream file(scratch / "whole.png", std::ios::binary);
  const std::string whole{std::istreambuf_iterator<char>(file), {}};
  std::string converted = whole;
  // A PNG signature itself holds a CR LF pair, so dropping the CR always damages at least the
  // header.
  for (std::size_t at = 0; (at = converted.find("\r\n", at)) != std::string::npos;) converted.erase(at, 1);
  const struct {
    const char* spoilt;
    std::string bytes;
  } files[] = {
      {"by a download as text", converted},
      {"cut short", whole.substr(0, whole.size() / 2)},
      {"cut in its first chunk", whole.substr(0, 20)},
  };
  ASSERT_TRUE(Bitmap::decode(scratch / "whole.png"));
  for (const auto& [spoilt, bytes] : files) {
    SCOPED_TRACE(spoilt);
    std::ofstream(scratch / "spoilt.png", std::ios::binary) << bytes;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Bitmap::decode(scratch / "spoilt.png"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
}

TEST_F(Drawing, APictureDecodesBeforeTheTargetIsGivenAndIsDrawnOnceItIs) {
  ui->addChild(patch({0, 0, 40, 40}, kRed));
  renderer.savePicture(screen, scratch / "red.png");
  ui->removeAllChildren();

  Renderer later;
  const std::string picture = (scratch / "red.png").string();
  // The picture is as large as the screen and sprites are placed by their centre, so it covers the
  // screen exactly.
  ui->add<Sprite>(picture)->setPosition({667, 375});
  later.decodeAhead(screen, *screen.resources().frame(picture)->texture);
  later.attach(offscreen.target());
  EXPECT_TRUE(later.render(screen));
  later.savePicture(screen, scratch / "screen.png");
  EXPECT_EQ(offscreen.pixel(10, 740), kRed);
  EXPECT_EQ(offscreen.pixel(600, 300), kBlack);
}

}  // namespace
}  // namespace parlour::test
