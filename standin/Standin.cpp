/*
 * Builds the servers, creates the registered areas on top of them and drives it all from poll.
 * STANDIN_AREA fills the registry during static initialisation; the constructor then runs each
 * creator, which asks for its area and so creates it unless another area has already done so. An
 * area that another's constructor asks for is adopted first, which gives areasByAge_ its order.
 */
#include "standin/Standin.h"

#include <chrono>

#include "engine/Log.h"
#include "host/Files.h"
#include "standin/areas/Providers.h"

namespace parlour::standin {
namespace {

// By name, so that the order of creation does not depend on the linker's.
std::multimap<std::string, void (*)(Standin&)>& registry() {
  // Built on first use, because areas register while other files' statics are being initialised,
  // in no fixed order between files.
  static std::multimap<std::string, void (*)(Standin&)> areas;
  return areas;
}

}  // namespace

Area::Area(Standin& owner)
    : standin(owner), login(owner.login), game(owner.game), http(owner.http), accounts(owner.accounts) {}

void Area::after(double seconds, Timers::Task task) { standin.timers.after(*this, seconds, std::move(task)); }

void Area::every(double seconds, Timers::Task task) { standin.timers.every(*this, seconds, std::move(task)); }

Standin::Standin(const host::Clock& injectedClock, Options options)
    : options_(std::move(options)),
      clock(injectedClock),
      timers(clock),
      accounts(clock.seconds()),
      login("login", network_, options_.keepHistory),
      game("game", network_, options_.keepHistory),
      http(accounts, timers, options_.keepHistory),
      loginPort(login.listen()) {
  // Has to wait for the body: area constructors put their handlers on the servers and the HTTP
  // API, which are complete by now.
  for (const auto& [name, create] : registry()) create(*this);
}

Standin::~Standin() {
  while (!areasByAge_.empty()) areasByAge_.pop_back();
}

bool Standin::registerArea(const char* name, void (*create)(Standin&)) {
  registry().emplace(name, create);
  return true;
}

// Runs after the area's constructor has returned. Until then areas_ does not know the area, so two
// areas must not ask for each other in their constructors.
Area& Standin::adopt(std::type_index type, std::unique_ptr<Area> area) {
  areas_[type] = area.get();
  return *areasByAge_.emplace_back(std::move(area));
}

void Standin::poll() {
  network_.poll();
  http.poll();
  timers.poll();
  login.poll();
  game.poll();
}

std::map<std::string, std::string> Standin::clientSettings() const {
  std::map<std::string, std::string> settings = {
      {"LOGIN_IP", kLoopback},           {"LOGIN_PORT", std::to_string(loginPort)},
      {"DEV_SERVICE", http.url("dev/")}, {"WECHAT_API", http.url()},
      {"UPDATE_ADDRESS", http.url()},
  };
  for (const std::string environment : {"", "TEST_"}) {
    settings[environment + "HTTP_ADDRESS"] = http.url();
    settings[environment + "APP_ID"] = HttpApi::kAppId;
    settings[environment + "APP_SECRET"] = HttpApi::kSigningKey;
  }
  for (const std::string brand : {"", "SECOND_"}) {
    settings[brand + "WECHAT_APP_ID"] = Providers::kWechatAppId;
    settings[brand + "WECHAT_APP_SECRET"] = Providers::kWechatSecret;
  }
  return settings;
}

Day Standin::today() const {
  using namespace std::chrono;
  const std::tm local = clock.localTime(now());
  // The local date is counted as days since 1 January 1970, so the number changes at local
  // midnight: 2 January 1970 gives 1.
  const year_month_day date{year(local.tm_year + 1900), month(local.tm_mon + 1), day(local.tm_mday)};
  return {static_cast<int>(sys_days(date).time_since_epoch().count())};
}

Random Standin::randomFor(std::string_view subject) const {
  Random random(options_.seed);
  // Each letter is mixed into the seed of the next source. Nothing is stored, so the result
  // depends on the seed and the subject alone, not on when it is asked for.
  for (const unsigned char letter : subject) random = Random(random.next() + letter);
  return random;
}

Json Standin::table(const std::string& resource) const {
  return Json::parse(host::readFile(options_.resources / resource).value_or("")).value_or(Json());
}

std::string Standin::pictureUrl(const std::string& resource) {
  const std::string path = "pictures/" + resource;
  // The file is read at each request, so a missing picture shows up as a 404 when it is fetched,
  // not here.
  http.onUnsigned(path, [file = options_.resources / resource](const HttpCall&) -> HttpAnswer {
    if (auto bytes = host::readFile(file)) return {200, std::move(*bytes)};
    logError("The stand-in's picture {} is missing", file.string());
    return {404, ""};
  });
  return http.url(path);
}

}  // namespace parlour::standin
