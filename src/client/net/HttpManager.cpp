/*
 * Builds, signs and sends HTTP requests, and hands replies to callbacks that are bound to an
 * owner. All public calls end in the private `send`, which alone decides between success and
 * failure. API calls first pass through `withSignature`, and their JSON variants through
 * `decoding`. Pictures are kept as files named by the hash of their URL, and `imagesInFlight_`
 * gathers everyone who waits for the same one, so that it is requested once.
 */
#include "client/net/HttpManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include "client/model/GlobalUserItem.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "host/Crypto.h"
#include "host/Files.h"

namespace parlour {
namespace {

// A space is escaped in a URL but left as it is in a form body. "=" is in neither set, because
// whole "key=value" pairs are encoded and their separator must survive.
constexpr std::string_view kReservedInForm = "%&+#";
constexpr std::string_view kReservedInUrl = "%&+# ";

bool isSuccess(int status) { return status >= 200 && status <= 300; }

std::string escape(std::string_view text, std::string_view reserved) {
  std::string escaped;
  for (const char character : text) {
    // Where `char` is signed, the bytes of UTF-8 text would be negative and pass for control
    // characters. As unsigned values they are 0x80 or more and go through unescaped. With the URL
    // set, "a b&c" becomes "a%20b%26c".
    const auto byte = static_cast<unsigned char>(character);
    if (byte < ' ' || byte == 0x7f || reserved.find(character) != std::string_view::npos) {
      escaped += fmt::format("%{:02X}", byte);
    } else {
      escaped += character;
    }
  }
  return escaped;
}

// Whole pairs are compared, so "b2=5" comes before "b=1".
std::vector<std::string> sortedPairs(const HttpParams& params) {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : params) pairs.push_back(key + "=" + value.text());
  std::ranges::sort(pairs);
  return pairs;
}

template <class Encode>
std::string queryOf(const HttpParams& params, Encode encode) {
  std::string query;
  // Sorting comes before encoding, and the joining "&" is added after it, so only an "&" inside a
  // pair is escaped.
  for (const std::string& pair : sortedPairs(params)) query += (query.empty() ? "" : "&") + encode(pair);
  return query;
}

}  // namespace

std::string getExtension(std::string_view url) {
  // The query is cut off first, so "a/b.png?v=1.2" gives "png" and not "2".
  const std::string_view path = url.substr(0, url.find('?'));
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return {};
  const std::string_view tail = path.substr(dot + 1);
  // A dot in a folder name is caught here: "a.b/c" leaves "b/c", whose slash makes the result
  // empty. The lambda takes an `unsigned char` because `std::isalnum` is undefined for negative
  // values.
  return std::ranges::all_of(tail, [](unsigned char byte) { return std::isalnum(byte); }) ? std::string(tail) : "";
}

HttpClient::HttpClient(host::Http& http, std::string writablePath)
    : http_(http), writablePath_(std::move(writablePath)) {}

const ApiEnvironment& HttpClient::environment() const {
  if (!release_) return GConfig->api();
  return *release_ ? GConfig->releaseApi : GConfig->testApi;
}

std::string HttpClient::dataParse(const HttpParams& params) { return queryOf(params, std::identity()); }

std::string HttpClient::escapeForUrl(std::string_view value) { return escape(value, kReservedInUrl); }

HttpParams HttpClient::withSignature(HttpParams params) const {
  // `try_emplace` keeps a `uid` given by the caller, whereas `appid` is always overwritten.
  params.try_emplace("uid", GlobalUserItem->dwUserID);
  params["appid"] = environment().APP_ID;
  // Computed before `sign` is added, so the signature does not cover itself. With `id` 7, `uid` 5
  // and `appid` 3 the hashed text is "appid=3&id=7&uid=5&" followed by the secret. The pairs are
  // unencoded here, though they are encoded for sending.
  const std::string sign = host::md5(dataParse(params) + "&" + environment().APP_SECRET);
  params["sign"] = sign;
  return params;
}

HttpClient::Callback HttpClient::decoding(ApiCallback callback) {
  // An empty callback stays empty, so `send` skips it; wrapped, it would look callable and throw
  // when it was run.
  if (!callback) return {};
  return [callback = std::move(callback)](const std::string& response) { callback(decoded(response)); };
}

Json HttpClient::decoded(const std::string& response) {
  const auto reply = Json::parse(response);
  if (!reply) logWarning("A reply of the HTTP API is not JSON");
  return reply.value_or(Json());
}

void HttpClient::sendGET(const std::string& url, const HttpParams& params, const Owner* owner, Callback callback) {
  const std::string query = queryOf(params, escapeForUrl);
  // Without parameters the URL is sent unchanged, with no trailing "?".
  send({.url = query.empty() ? url : url + "?" + query}, owner, std::move(callback));
}

void HttpClient::sendPOST(const std::string& url, const HttpParams& params, const Owner* owner, Callback callback,
                          std::function<void()> failed) {
  const std::string form = queryOf(params, [](std::string_view pair) { return escape(pair, kReservedInForm); });
  send({.method = host::HttpRequest::Method::Post, .url = url, .body = form}, owner, std::move(callback),
       std::move(failed));
}

void HttpClient::apiGET(std::string_view path, HttpParams params, const Owner* owner, ApiCallback callback) {
  apiGETText(path, std::move(params), owner, decoding(std::move(callback)));
}

void HttpClient::apiPOST(std::string_view path, HttpParams params, const Owner* owner, ApiCallback callback) {
  sendPOST(environment().HTTP_ADDRESS + std::string(path), withSignature(std::move(params)), owner,
           decoding(std::move(callback)));
}

void HttpClient::apiGETText(std::string_view path, HttpParams params, const Owner* owner, Callback callback) {
  sendGET(environment().HTTP_ADDRESS + std::string(path), withSignature(std::move(params)), owner, std::move(callback));
}

void HttpClient::send(host::HttpRequest request, const Owner* owner, Callback callback, std::function<void()> failed) {
  // The caller's handlers are tied to the caller's owner, while the outer one below is tied to
  // this client, whose members it uses. Either may end before the reply arrives.
  if (callback) callback = guarded(owner, std::move(callback));
  if (failed) failed = guarded(owner, std::move(failed));
  http_.send(std::move(request), guarded(this, [this, callback, failed](const host::HttpResponse& response) {
               if (isSuccess(response.status)) {
                 if (callback) runProtected("An HTTP reply's handler", [&] { callback(response.body); });
                 return;
               }
               // The request's own failure handler runs first, then the general one, which is told
               // the status even when the request has no handler of its own.
               if (failed) runProtected("An HTTP failure's handler", failed);
               if (serverErrorCallback) serverErrorCallback(response.status);
             }));
}

void HttpClient::downloadImage(const std::string& url, const Owner* owner, ImageCallback callback) {
  if (url.empty() || url == "0") return;
  const std::string extension = getExtension(url);
  // Hashing gives a fixed-length name without the URL's special characters, and the extension is
  // kept when there is one.
  const std::string path = writablePath_ + host::md5(url) + (extension.empty() ? "" : "." + extension);
  // This answer comes before the function returns, so a caller must be ready for its callback at
  // that point.
  if (stage().resources().hasFrame(path)) return callback(path);

  std::vector<ImageCallback>& waiting = imagesInFlight_[url];
  // Each waiter is guarded by its own owner, but the download belongs to the client, so one
  // owner's end does not cancel it for the others.
  waiting.push_back(guarded(owner, std::move(callback)));
  if (waiting.size() > 1) return;
  send(
      {.url = url}, this, [this, url, path](const std::string& bytes) { storeImage(url, path, bytes); },
      [this, url] { imagesInFlight_.erase(url); });
}

void HttpClient::storeImage(const std::string& url, const std::string& path, const std::string& bytes) {
  // Taking the list out first means that every early return leaves the URL free to be requested
  // again. A callback that asks for pictures also cannot change the list being walked.
  const auto download = imagesInFlight_.extract(url);
  if (!host::writeFile(path, bytes)) return;
  if (!stage().resources().hasFrame(path)) {
    logWarning("The download of {} is no picture", loggable(url));
    std::error_code ignored;
    // The file is removed so that bytes which are no picture do not stay behind under the
    // picture's name.
    std::filesystem::remove(path, ignored);
    return;
  }
  for (const ImageCallback& callback : download.mapped()) runProtected("A picture's handler", [&] { callback(path); });
}

}  // namespace parlour
