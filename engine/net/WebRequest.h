#pragma once
// One HTTP exchange on libcurl: a GET, a form POST, or a download to bytes. The transfer runs on
// a small worker pool; its completion is posted to the main thread and runs at the start of a
// later frame, so callbacks may touch engine objects (capture Refs, not raw pointers: the object
// may be gone by then). The worker never touches anything but the request's own buffers.
//
//   auto req = eng::WebRequest::Get(url);
//   req->SetTimeout(5.0f);
//   req->Send([](eng::WebRequest& r) { if (r.result() == eng::WebRequest::Result::Success) ... });
//
// Only http and https are spoken, on the first address and on every redirect. Error texts are
// generic ("Request timed out", "HTTP 404") and never name the address, so they can be logged.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/net/WebForm.h"

namespace eng {

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  enum class Method { Get, Post };
  enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
  using Completion = std::function<void(WebRequest&)>;

  static constexpr float kDefaultTimeout = 30.0f;
  static constexpr float kDefaultConnectTimeout = 10.0f;
  static constexpr int kDefaultMaxRedirects = 5;
  static constexpr size_t kDefaultMaxBytes = 8u << 20;

  static std::shared_ptr<WebRequest> Get(std::string url);
  static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);

  // Limits, set before Send. The time-out covers the whole exchange; a redirect limit of 0
  // refuses any redirect; an answer longer than maxBytes fails with DataProcessingError.
  void SetTimeout(float seconds);
  void SetConnectTimeout(float seconds);
  void SetMaxRedirects(int count);
  void SetMaxBytes(size_t bytes);

  // Starts the exchange (once per request). `onDone` runs on the main thread when it has ended,
  // however it ended; the request stays alive until then.
  void Send(Completion onDone = {});
  // Any thread. An exchange in progress stops soon and completes as a ConnectionError.
  void Abort();

  // ---- results, valid on the main thread once isDone() ----
  bool isDone() const { return done_; }
  Result result() const { return result_; }
  long responseCode() const { return responseCode_; }
  const std::string& text() const { return body_; }
  std::span<const unsigned char> data() const;
  const std::string& error() const { return error_; }

  const std::string& url() const { return url_; }
  Method method() const { return method_; }
  bool isSent() const { return sent_; }

  // Exchanges sent whose completion has not run yet (main-thread view).
  static int pendingCount();

  ~WebRequest();

 private:
  struct Passkey {};

 public:
  WebRequest(Passkey, Method method, std::string url, std::string body);

 private:
  friend struct WebTransfer;

  void Complete();

  // Fixed before Send, read by the worker.
  Method method_;
  std::string url_;
  std::string postBody_;
  std::string userAgent_;
  float timeout_ = kDefaultTimeout;
  float connectTimeout_ = kDefaultConnectTimeout;
  int maxRedirects_ = kDefaultMaxRedirects;
  size_t maxBytes_ = kDefaultMaxBytes;
  Completion onDone_;
  bool sent_ = false;
  std::atomic<bool> abort_{false};

  // Written by the worker; read by the main thread only after the posted completion.
  struct Outcome {
    Result result = Result::InProgress;
    long code = 0;
    std::string body;
    std::string error;
  } outcome_;

  // The main thread's view.
  bool done_ = false;
  Result result_ = Result::InProgress;
  long responseCode_ = 0;
  std::string body_;
  std::string error_;
};

const char* WebResultName(WebRequest::Result result);

}  // namespace eng
