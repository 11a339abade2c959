/*
 * Runs web requests side by side on the calling thread through curl's multi interface. `send` only
 * enters a transfer, `poll` moves all of them forward and then runs the completions of those that
 * ended, and `wait` sleeps until curl has something to do. A transfer lives in the list from
 * `send` until it ends or is cancelled, and owns every buffer that curl points into.
 */
#include "host/desktop/CurlHttp.h"

#include <curl/curl.h>

#include <optional>

#include "engine/Log.h"

namespace parlour::host {

namespace {

// 64 MiB, counted over the whole body.
constexpr std::size_t kMaxReplySize = 64 << 20;
constexpr long kMaxRedirects = 5;

std::size_t appendReply(char* bytes, std::size_t /*one*/, std::size_t count, void* reply) {
  auto& body = *static_cast<std::string*>(reply);
  // Returning fewer bytes than were offered makes curl abort the transfer, so an oversized reply
  // completes with status 0 and no partial body.
  if (body.size() + count > kMaxReplySize) return 0;
  body.append(bytes, count);
  return count;
}

}  // namespace

class CurlHttp::Transfer {
 public:
  Transfer(CURLM* multi, HttpRequest request, Completion completion)
      : multi_(multi), request_(std::move(request)), completion_(std::move(completion)) {
    // Lets `poll` find the transfer again from the bare handle that curl reports.
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began over https may not be redirected to plain http.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, request_.url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, appendReply);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &reply_);
    if (request_.method == HttpRequest::Method::Post) {
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
      // Curl does not copy the body, so it must stay in `request_` until the transfer ends. The
      // explicit size above lets it contain zero bytes.
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
    }
    // Curl would never report a handle that was not added, so the failure is recorded here and the
    // next `poll` completes it.
    if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) result = CURLE_FAILED_INIT;
  }

  ~Transfer() {
    // The handle must leave the multi handle before it is cleaned up.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
  }

  // Curl holds pointers to this object and its reply, so it must stay at one address.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  void complete() {
    // The query is cut off so that its parameters stay out of the log.
    const std::string address = loggable(request_.url.substr(0, request_.url.find('?')));
    HttpResponse response;
    if (result == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
      response = {static_cast<int>(status), std::move(reply_)};
      if (status < 200 || status > 300) logWarning("{}: status {}", address, status);
    } else {
      logWarning("{}: {}", address, curl_easy_strerror(*result));
    }
    // The completion runs after a failure too, with the response still at status 0.
    if (completion_) runProtected("the completion of " + address, [&] { completion_(response); });
  }

  // Empty while the transfer runs; once set, the next sweep in `poll` takes the transfer out.
  std::optional<CURLcode> result;

 private:
  CURLM* multi_;
  CURL* easy_ = curl_easy_init();
  HttpRequest request_;
  Completion completion_;
  std::string reply_;
};

CurlHttp::CurlHttp() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
  // The transfers detach themselves from `multi_`, so they must go before it does.
  cancelAll();
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

void CurlHttp::send(HttpRequest request, Completion completion) {
  transfers_.push_back(std::make_unique<Transfer>(multi_, std::move(request), std::move(completion)));
}

void CurlHttp::poll() {
  if (transfers_.empty()) return;
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* news = curl_multi_info_read(multi_, &count)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(news->easy_handle, CURLINFO_PRIVATE, &transfer);
    if (news->msg == CURLMSG_DONE) transfer->result = news->data.result;
  }

  // Completions send further requests, so the ended transfers leave the list before any of them runs.
  std::list<std::unique_ptr<Transfer>> ended;
  for (auto next = transfers_.begin(); next != transfers_.end();) {
    // The step forward comes before the splice, which would otherwise carry the iterator into the
    // other list.
    const auto transfer = next++;
    if ((*transfer)->result) ended.splice(ended.end(), transfers_, transfer);
  }
  for (const auto& transfer : ended) transfer->complete();
}

// Returns early on network activity, but handles none of it; that is left to `poll`.
void CurlHttp::wait(std::chrono::milliseconds limit) {
  curl_multi_poll(multi_, nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

// Dropped transfers do not run their completions.
void CurlHttp::cancelAll() { transfers_.clear(); }

}  // namespace parlour::host
