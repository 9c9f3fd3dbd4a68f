#pragma once
// A real HTTP server on 127.0.0.1 for network tests: routes are added before Start, it listens
// on a free port in its own thread and stops (joining the thread) when the object goes away.
// Handlers that must stall (time-out tests) wait on Release() with a bounded loop.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace eng::test {

class LocalHttpServer {
 public:
  LocalHttpServer() = default;
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;
  ~LocalHttpServer() { Stop(); }

  httplib::Server& server() { return server_; }

  // Returns false when no port could be bound.
  bool Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 500 && !server_.is_running(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return server_.is_running();
  }

  void Stop() {
    Release();
    if (thread_.joinable()) {
      server_.stop();
      thread_.join();
    }
  }

  int port() const { return port_; }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  // For stalling handlers: wait until released or the bound runs out.
  void StallUpTo(std::chrono::milliseconds bound) {
    auto end = std::chrono::steady_clock::now() + bound;
    while (!released_ && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  void Release() { released_ = true; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<bool> released_{false};
};

}  // namespace eng::test
