#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/config.h"
#include "engine/Json.h"
#include "engine/Owner.h"
#include "engine/Service.h"
#include "host/Http.h"

namespace parlour {

// Values are texts or numbers: {{"id", 7}, {"phone", phone}}.
using HttpParams = std::map<std::string, Json>;

// The one HTTP client. It sends forms and queries, signs the requests of the HTTP API, and keeps downloaded pictures
// as files. A callback runs only for a status from 200 to 300, and only while its owner lives.
class HttpClient : public Owner {
 public:
  using Callback = std::function<void(const std::string& response)>;
  // The reply of the HTTP API is {code, message, data}; one that is not JSON reads as null.
  using ApiCallback = std::function<void(const Json& reply)>;
  using ImageCallback = std::function<void(const std::string& path)>;

  HttpClient(host::Http& http, std::string writablePath);

  void sendGET(const std::string& url, const HttpParams& params, const Owner* owner, Callback callback);
  // `failed` runs in the place of the callback for any other status, or none.
  void sendPOST(const std::string& url, const HttpParams& params, const Owner* owner, Callback callback,
                std::function<void()> failed = {});

  // Signed requests to a path of the HTTP API, such as "rank-list/gold-top".
  void apiGET(std::string_view path, HttpParams params, const Owner* owner, ApiCallback callback);
  void apiPOST(std::string_view path, HttpParams params, const Owner* owner, ApiCallback callback);
  // The same GET, answered with the reply's text as it arrived.
  void apiGETText(std::string_view path, HttpParams params, const Owner* owner, Callback callback);

  // Answers at once when the picture is on disk already. "" and "0" are no pictures, and get no answer.
  void downloadImage(const std::string& url, const Owner* owner, ImageCallback callback);

  // The query text that is signed: sorted "key=value" pairs, not encoded.
  static std::string dataParse(const HttpParams& params);
  // Adds `appid`, `uid` unless it is there, and `sign` over all of them.
  HttpParams withSignature(HttpParams params) const;
  // Encodes only what would change the meaning of a query in a URL.
  static std::string escapeForUrl(std::string_view value);
  static Callback decoding(ApiCallback callback);
  // The reply of the HTTP API read as JSON; null, with a warning, when it is not JSON.
  static Json decoded(const std::string& response);

  // The configuration's, until the login view has chosen by the login server's address.
  const ApiEnvironment& environment() const;
  void chooseEnvironment(bool release) { release_ = release; }

  // Hears the status of every request that failed.
  std::function<void(int status)> serverErrorCallback;

 private:
  void send(host::HttpRequest request, const Owner* owner, Callback callback, std::function<void()> failed = {});
  void storeImage(const std::string& url, const std::string& path, const std::string& bytes);

  host::Http& http_;
  std::string writablePath_;
  std::optional<bool> release_;
  std::map<std::string, std::vector<ImageCallback>> imagesInFlight_;
};

inline constexpr Service<HttpClient> HttpManager;

// The letters and digits after the last dot of a URL's path; "" when it does not end in such a run.
std::string getExtension(std::string_view url);

}  // namespace parlour
