#pragma once

// The helpers of `Utils` for the device: its gauges, its place, its screen and its files.

#include <functional>
#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Json.h"
#include "engine/Node.h"
#include "engine/Owner.h"

namespace parlour::Utils {

// The icons for the battery's and the Wi-Fi's level.
std::string getPowerTexture();
std::string getWifiSignalRes();

// In degrees.
struct Coordinates {
  double latitude = 0, longitude = 0;
};

Coordinates getGPSLocation();
std::string getCity();

// Metres along the surface of a sphere.
double greatCircle(Coordinates from, Coordinates to, double radiusKm);
// The same on the earth, and at least 10.
double calcDistance(Coordinates from, Coordinates to);
// "1.5km  " or "800m  ".
std::string checkKm(double metres);
// "相距1.50km", "相距800m", or "未知" for what is no number.
std::string getDistanceStr(const Json& metres);

// A tap at a point measured from the top of the screen.
void simulateWithNoedSpace(Vec2 point);
void catchScreenShot(const Owner* owner, std::function<void(const std::string& path)> done);
// The node alone, at most 640 wide. The callback ends with the node.
void captureScreen(Node* node, std::function<void(const std::string& path)> done);
// After a whole number of seconds from `earliest` to `latest`.
void randomCallBack(const Owner* owner, int earliest, int latest, std::function<void()> callback);
// The desktop plays nothing and is done at once.
void playVideo(const std::string& file, std::function<void()> done);

// By file name, in the writable folder.
bool saveJson(const std::string& name, const Json& value);
std::optional<Json> loadJson(const std::string& name);

}  // namespace parlour::Utils
