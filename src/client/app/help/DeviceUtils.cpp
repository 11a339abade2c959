/*
 * Wraps the device, the bridge and the stage in helpers for gauges, position, captures, touches,
 * video and JSON files. On the desktop the gauges read full, the coordinates are zero and a video
 * ends at once. Position and city are fields of one location string, picked by index. Both
 * captures fix their file path first and hand it to the caller only on success.
 */
#include "client/app/help/DeviceUtils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/extend/stringEx.h"
#include "client/services.h"
#include "engine/Checked.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "host/Files.h"

namespace parlour::Utils {
namespace {

constexpr int kFullLevel = 100;
constexpr double kEarthRadiusKm = 6371.004;
constexpr double kKilometre = 1000;

// One bar for each threshold that is reached, and never none.
std::string gaugeIcon(const char* gauge, int level, std::initializer_list<int> thresholds) {
  // With thresholds 20, 50 and 80, a level of 60 reaches two and gives "Battery_2"; a level of 5
  // reaches none and still gives "Battery_1".
  const auto bars = std::ranges::count_if(thresholds, [&](int from) { return level >= from; });
  return fmt::format("common/common/{}_{}.png", gauge, std::max<std::ptrdiff_t>(bars, 1));
}

// Field 0 is the latitude, 1 the longitude and 2 the city.
std::string locationField(int index) { return valueAt(strings::split(GHost->device.getLocation(), "_"), index); }

std::string wholeOrTwoDecimals(double number) {
  // The inner braces take the precision from the last argument, so 800 gives "800" and 1.5 gives
  // "1.50".
  return fmt::format("{:.{}f}", number, number == std::floor(number) ? 0 : 2);
}

std::filesystem::path jsonFile(const std::string& name) {
  const std::filesystem::path folder = GHost->device.getWritablePath() + (isDesktop() ? "updater_" : "");
  // Only the last part of the name counts: "a/b.json" and "b.json" are the same file.
  return folder / std::filesystem::path(name).filename();
}

std::function<void(bool)> reportingPath(std::string path, std::function<void(const std::string&)> done) {
  return [path = std::move(path), done = std::move(done)](bool captured) {
    // A failed capture is silent, so a caller must not wait for `done`.
    if (captured) done(path);
  };
}

}  // namespace

std::string getPowerTexture() {
  return gaugeIcon("Battery", isDesktop() ? kFullLevel : GHost->device.getPowerInfo(), {20, 50, 80});
}

std::string getWifiSignalRes() {
  return gaugeIcon("Signal", isDesktop() ? kFullLevel : GHost->device.getWifiSign(), {0, 15, 45});
}

Coordinates getGPSLocation() {
  if (isDesktop()) return {};
  // A field that is no number becomes 0.
  return {strings::toNumber(locationField(0)).value_or(0), strings::toNumber(locationField(1)).value_or(0)};
}

std::string getCity() { return locationField(2); }

double greatCircle(Coordinates from, Coordinates to, double radiusKm) {
  constexpr double kRadiansPerDegree = std::numbers::pi / 180;
  const auto haversine = [](double degrees) { return std::pow(std::sin(degrees * kRadiansPerDegree / 2), 2); };
  const double narrowing = std::cos(from.latitude * kRadiansPerDegree) * std::cos(to.latitude * kRadiansPerDegree);
  const double angle = haversine(to.latitude - from.latitude) + narrowing * haversine(to.longitude - from.longitude);
  // Rounding can push the value just past 1 for opposite points, where asin would give NaN. One
  // degree of latitude on the earth's radius comes to about 111195 metres.
  return 2 * std::asin(std::sqrt(std::clamp(angle, 0.0, 1.0))) * radiusKm * kKilometre;
}

double calcDistance(Coordinates from, Coordinates to) { return std::max(greatCircle(from, to, kEarthRadiusKm), 10.0); }

std::string checkKm(double metres) {
  // Exactly 1000 still counts as metres; only more turns into kilometres.
  return metres > kKilometre ? strings::fromNumber(metres / kKilometre) + "km  " : strings::fromNumber(metres) + "m  ";
}

std::string getDistanceStr(const Json& metres) {
  const auto distance = metres.toNumber();
  if (!distance) return "未知";
  if (*distance > kKilometre) return "相距" + wholeOrTwoDecimals(*distance / kKilometre) + "km";
  return "相距" + wholeOrTwoDecimals(*distance) + "m";
}

void simulateWithNoedSpace(Vec2 point) {
  // The stage measures y from the bottom: on a stage 720 high, a point 20 below the top lies at
  // 700.
  const Vec2 place{point.x, stage().size().height - point.y};
  stage().touches().press(place);
  stage().touches().release(place);
}

void catchScreenShot(const Owner* owner, std::function<void(const std::string&)> done) {
  const std::string path = fmt::format("{}screenshot{}.jpg", GHost->device.getWritablePath(), GHost->clock.seconds());
  stage().captureScreen(owner, path, reportingPath(path, std::move(done)));
}

void captureScreen(Node* node, std::function<void(const std::string&)> done) {
  constexpr float kWidestCapture = 640;
  // The name is fixed, so a later capture writes over the picture of an earlier one.
  const std::string path = GHost->device.getWritablePath() + "jietu_1.jpg";
  stage().captureNode(*node, kWidestCapture, path, reportingPath(path, std::move(done)));
}

void randomCallBack(const Owner* owner, int earliest, int latest, std::function<void()> callback) {
  stage().scheduler().after(owner, stage().random().between(earliest, latest), std::move(callback));
}

void playVideo(const std::string& file, std::function<void()> done) {
  const auto ended = [done](const auto&) { done(); };
  // A bridge call that reports failure counts as a finished video, so the caller is not left
  // waiting.
  if (isDesktop() || !GHost->bridges.call({.method = "playVideo", .arguments = {file}, .callback = ended})) done();
}

bool saveJson(const std::string& name, const Json& value) { return host::writeFile(jsonFile(name), value.dump()); }

std::optional<Json> loadJson(const std::string& name) {
  return Json::parse(host::readFile(jsonFile(name)).value_or(""));
}

}  // namespace parlour::Utils
