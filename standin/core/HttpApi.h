#pragma once

#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "standin/core/HttpCall.h"
#include "standin/core/HttpListener.h"
#include "standin/core/Timers.h"

namespace parlour::standin {

// The signed HTTP API, and whatever else is fetched from the web. Paths are written without the leading "/".
class HttpApi : public Owner {
 public:
  using Handler = std::function<HttpAnswer(const HttpCall&)>;

  // Development values, which no real server accepts.
  static constexpr const char* kAppId = "10001";
  static constexpr const char* kSigningKey = "standin_only";

  HttpApi(Accounts& accounts, Timers& timers, bool keepHistory);

  // The address of a path; that of "" is the API's base address.
  std::string url(const std::string& path = "") const;
  void poll();

  // Answering. A later handler replaces an earlier one. `on` refuses a request without the right signature.
  void on(const std::string& path, Handler handler);
  void onUnsigned(const std::string& path, Handler handler);

  // Each of these holds for every later request of the path, until `restore`.
  void answer(const std::string& path, HttpAnswer answer);
  void refuse(const std::string& path, const std::string& message) { answer(path, HttpAnswer::refusal(message)); }
  void fail(const std::string& path, int status = 500) { answer(path, {status, ""}); }
  void garble(const std::string& path) { answer(path, {200, R"({"code":0,"data":[{"id")"}); }
  void delay(const std::string& path, double seconds) { delays_[path] = seconds; }
  void withhold(const std::string& path) { withheld_.insert(path); }
  // Back to the usual answer, which the requests that are waiting get now.
  void restore(const std::string& path);

  // While set, these two come between every request and its answer.
  std::function<double()> extraDelay;
  std::function<void(HttpAnswer&)> tamper;

  // What has been received, answered or not. `last` throws when there has been none.
  std::vector<HttpCall> all(const std::string& path) const;
  HttpCall last(const std::string& path) const;
  int count(const std::string& path) const { return static_cast<int>(all(path).size()); }

  // How many requests have arrived, and how many of them are delayed or withheld.
  int arrivals() const { return arrivals_; }
  int waiting() const { return static_cast<int>(waiting_.size()); }
  // Ends those unanswered, for a client that has gone.
  void dropWaiting() { waiting_.clear(); }

 private:
  struct Request {
    int number;
    HttpCall call;
    std::function<void(int, std::string)> reply;
  };

  void receive(HttpListener::Exchange exchange);
  void answerWaiting(const std::function<bool(const Request&)>& which);
  HttpAnswer answerTo(const HttpCall& call) const;

  Accounts& accounts_;
  Timers& timers_;
  bool keepHistory_;
  HttpListener listener_;
  std::map<std::string, Handler> handlers_;
  std::map<std::string, HttpAnswer> fixedAnswers_;
  std::map<std::string, double> delays_;
  std::set<std::string> withheld_;
  std::list<Request> waiting_;
  std::vector<HttpCall> history_;
  int arrivals_ = 0;
};

}  // namespace parlour::standin
