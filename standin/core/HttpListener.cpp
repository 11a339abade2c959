#include "standin/core/HttpListener.h"

#include <httplib.h>

#include <future>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include "standin/core/Network.h"

namespace parlour::standin {
namespace {

constexpr int kUnavailable = 503;

// A thread for each connection, since any number of requests may be kept waiting.
class ThreadPerTask : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> task) override {
    tasks_.remove_if([](auto& done) { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    tasks_.push_back(std::async(std::launch::async, std::move(task)));
  }
  void shutdown() override { tasks_.clear(); }

 private:
  std::list<std::future<void>> tasks_;
};

std::string formOf(const httplib::Request& request) {
  const size_t mark = request.target.find('?');
  return request.method == "POST" ? request.body : mark == std::string::npos ? "" : request.target.substr(mark + 1);
}

}  // namespace

struct HttpListener::Impl {
  using Reply = std::pair<int, std::string>;

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  std::vector<Exchange> arrived;
  bool stopping = false;

  std::future<Reply> handOver(const httplib::Request& request) {
    const auto promise = std::make_shared<std::promise<Reply>>();
    auto future = promise->get_future();
    const std::scoped_lock lock(mutex);
    if (!stopping) {
      arrived.push_back(
          {request.method, request.path.substr(1), formOf(request), [promise](int status, std::string body) {
             promise->set_value({status, std::move(body)});
           }});
    }
    return future;
  }

  void serve(const httplib::Request& request, httplib::Response& response) {
    try {
      const auto [status, body] = handOver(request).get();
      response.status = status;
      response.set_content(body, "application/octet-stream");
    } catch (const std::future_error&) {
      response.status = kUnavailable;
    }
  }
};

HttpListener::HttpListener() : impl_(std::make_unique<Impl>()) {
  httplib::Server& server = impl_->server;
  const auto serve = [this](const auto& request, auto& response) { impl_->serve(request, response); };
  server.Get("/.*", serve).Post("/.*", serve);
  server.new_task_queue = [] { return new ThreadPerTask; };
  server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
  // The library's default shares the port, which would let two stand-ins answer each other's clients.
  server.set_socket_options([](auto) {});
  impl_->port = server.bind_to_any_port(kLoopback);
  if (impl_->port < 0) throw std::runtime_error("no free loopback port for HTTP");
  impl_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();  // `stop` does nothing before that
}

HttpListener::~HttpListener() {
  {
    const std::scoped_lock lock(impl_->mutex);
    impl_->stopping = true;
    impl_->arrived.clear();
  }
  impl_->server.stop();
  impl_->thread.join();
}

int HttpListener::port() const { return impl_->port; }

std::vector<HttpListener::Exchange> HttpListener::take() {
  const std::scoped_lock lock(impl_->mutex);
  return std::exchange(impl_->arrived, {});
}

}  // namespace parlour::standin
