/*
 * Answers the HTTP calls of the client from handlers registered by path, and lets a test replace,
 * delay or withhold the answers. `poll` takes what has arrived, and `receive` parses it, notes it
 * in the history and puts it in `waiting_`. From there `answerWaiting` sends it at once, when a
 * timer fires, or when `restore` releases the path. `answerTo` picks the answer: a fixed one
 * first, then the handler, then 404.
 */
#include "standin/core/HttpApi.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/Log.h"
#include "host/Crypto.h"
#include "standin/core/Network.h"

namespace parlour::standin {
namespace {

// Undoes form encoding: "a%20b+c" becomes "a b c". A percent sign without two hex digits after it
// is kept as it stands.
std::string percentDecoded(std::string_view text) {
  std::string plain;
  for (size_t at = 0; at < text.size(); ++at) {
    const char* digits = text.data() + at + 1;
    unsigned byte = 0;
    if (text[at] == '%' && at + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      plain += static_cast<char>(byte);
      at += 2;
    } else {
      plain += text[at] == '+' ? ' ' : text[at];
    }
  }
  return plain;
}

// Splits before decoding, so an encoded "&" or "=" inside a value does not break the pair. The
// first "=" divides a pair, a pair without one is dropped, and of two equal keys the later wins.
std::map<std::string, std::string> parseForm(const std::string& form) {
  std::map<std::string, std::string> parameters;
  std::istringstream pairs(form);
  for (std::string pair; std::getline(pairs, pair, '&');) {
    const size_t equals = pair.find('=');
    if (equals == std::string::npos) continue;
    parameters[percentDecoded(pair.substr(0, equals))] = percentDecoded(pair.substr(equals + 1));
  }
  return parameters;
}

// The signed text is made of the decoded pairs, sorted, each followed by "&", and then the key:
// b=2 and a=1 give "a=1&b=2&" before it.
bool isSigned(const HttpCall& call) {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : call.parameters) {
    const bool addedAfterSigning = key == "sign" || (key == "channel_id" && call.path == "recharge/gear");
    if (!addedAfterSigning) pairs.push_back(key + "=" + value);
  }
  // The map's order by key is not enough. As whole strings "a1=x" sorts before "a=x", because "1"
  // is less than "=", while as keys "a" comes first.
  std::ranges::sort(pairs);
  std::string text;
  for (const std::string& pair : pairs) text += pair + "&";
  return call.text("appid") == HttpApi::kAppId && call.text("sign") == host::md5(text + HttpApi::kSigningKey);
}

}  // namespace

HttpApi::HttpApi(Accounts& accounts, Timers& timers, bool keepHistory)
    : accounts_(accounts), timers_(timers), keepHistory_(keepHistory) {}

std::string HttpApi::url(const std::string& path) const {
  return fmt::format("http://{}:{}/{}", kLoopback, listener_.port(), path);
}

void HttpApi::on(const std::string& path, Handler handler) {
  // The signature check is part of the stored handler, so a fixed answer, which bypasses the
  // handler, is given whatever the signature.
  handlers_[path] = [handler](const HttpCall& call) {
    if (isSigned(call)) return handler(call);
    logError("The stand-in refused {}: its signature or application id is wrong", loggable(call.path));
    return HttpAnswer::refusal("签名错误");
  };
}

void HttpApi::onUnsigned(const std::string& path, Handler handler) { handlers_[path] = std::move(handler); }

void HttpApi::answer(const std::string& path, HttpAnswer answer) {
  fixedAnswers_.insert_or_assign(path, std::move(answer));
}

// The settings are cleared before the waiting calls are answered, so these get the handler's
// answer. That includes calls still in their delay, whose timers then find nothing left to do.
void HttpApi::restore(const std::string& path) {
  fixedAnswers_.erase(path);
  delays_.erase(path);
  withheld_.erase(path);
  answerWaiting([&](const Request& request) { return request.call.path == path; });
}

void HttpApi::poll() {
  for (HttpListener::Exchange& exchange : listener_.take()) receive(std::move(exchange));
}

void HttpApi::receive(HttpListener::Exchange exchange) {
  HttpCall call{exchange.method, exchange.path, parseForm(exchange.form)};
  // Null when no account has that id, so a handler has to allow for a call without a user.
  call.user = accounts_.find(static_cast<UserId>(call.integer("uid")));
  if (keepHistory_) history_.push_back(call);
  // The timer remembers this number and not the request itself, which `restore` may have answered
  // and removed by then.
  const int number = ++arrivals_;
  waiting_.push_back({number, call, std::move(exchange.reply)});

  // The request stays in `waiting_` without a timer until `restore` is called for its path.
  if (withheld_.contains(call.path)) return;
  const auto answerIt = [this, number] { answerWaiting([&](const Request& one) { return one.number == number; }); };
  // The delay of the path and the general one add up, and `extraDelay` is asked afresh for each
  // call.
  const double delay = (delays_.contains(call.path) ? delays_.at(call.path) : 0) + (extraDelay ? extraDelay() : 0);
  if (delay > 0) {
    timers_.after(*this, delay, answerIt);
  } else {
    answerIt();
  }
}

// Replies and removes in one walk, so each request is answered once. Handlers run during the walk
// and must not lead back here, as that would change the list under it.
void HttpApi::answerWaiting(const std::function<bool(const Request&)>& which) {
  waiting_.remove_if([&](const Request& request) {
    if (!which(request)) return false;
    HttpAnswer answer = answerTo(request.call);
    // Comes last, so it can alter every kind of answer, including fixed ones and errors.
    if (tamper) tamper(answer);
    request.reply(answer.status, std::move(answer.body));
    return true;
  });
}

HttpAnswer HttpApi::answerTo(const HttpCall& call) const {
  if (const auto fixed = fixedAnswers_.find(call.path); fixed != fixedAnswers_.end()) return fixed->second;
  const auto handler = handlers_.find(call.path);
  if (handler == handlers_.end()) {
    logWarning("The stand-in has nothing at {}", loggable(call.path));
    return {404, ""};
  }
  // Exceptions end here as answers, so one failing handler does not keep the other waiting calls
  // from theirs. A `Refusal` passes its text on to the client, while for other errors the text
  // goes only to the log.
  try {
    return handler->second(call);
  } catch (const Refusal& refusal) {
    return HttpAnswer::refusal(refusal.what());
  } catch (const std::exception& error) {
    logError("The stand-in failed on {}: {}", loggable(call.path), error.what());
    return {500, ""};
  }
}

std::vector<HttpCall> HttpApi::all(const std::string& path) const {
  std::vector<HttpCall> found;
  std::ranges::copy_if(history_, std::back_inserter(found), [&](const HttpCall& call) { return call.path == path; });
  return found;
}

// Throws when there is no such call, which is also the case whenever the history is not kept.
HttpCall HttpApi::last(const std::string& path) const {
  const auto calls = all(path);
  if (calls.empty()) throw std::out_of_range("Nobody has asked for " + path);
  return calls.back();
}

}  // namespace parlour::standin
