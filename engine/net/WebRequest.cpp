/*
 * Runs HTTP exchanges through libcurl on pool workers and hands their results back to the main
 * thread. Send freezes the settings and queues a job; there WebTransfer configures curl, performs
 * the transfer and fills outcome_. The job then posts Complete, which moves the outcome into the
 * fields behind the public getters and calls the completion. Worker and main thread share no lock:
 * the hand-over order keeps them apart, and only the atomic abort flag may change during a
 * transfer.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

#include "engine/net/WebRequestPool.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Application.h"

namespace eng {
namespace {

// Raised in Send and lowered in Complete, so it also counts exchanges still queued or waiting for
// their completion to run.
int g_pending = 0;  // main thread only

long Millis(float seconds) {
  // curl reads a time-out of 0 as "use the default", which for the whole transfer means no limit.
  // Zero, negative and non-finite values therefore become 1 ms, and 0.0004 s, which rounds to 0,
  // is raised to 1 as well.
  if (!std::isfinite(seconds) || seconds <= 0.0f) return 1;
  return std::max(1L, std::lround(static_cast<double>(seconds) * 1000.0));
}

std::string GenericError(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return "Request timed out";
    case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
    case CURLE_COULDNT_RESOLVE_HOST: return "Cannot resolve destination host";
    case CURLE_TOO_MANY_REDIRECTS: return "Redirect limit exceeded";
    case CURLE_UNSUPPORTED_PROTOCOL: return "Unsupported protocol";
    case CURLE_URL_MALFORMAT: return "Malformed address";
    case CURLE_ABORTED_BY_CALLBACK: return "Request aborted";
    default: return curl_easy_strerror(code);  // fixed texts, no host names in them
  }
}

}  // namespace

// The worker's side of one exchange. Touches only the request's fixed settings and its outcome.
struct WebTransfer {
  WebRequest& req;
  bool tooLarge = false;

  static size_t OnData(char* ptr, size_t size, size_t count, void* user) {
    auto* self = static_cast<WebTransfer*>(user);
    size_t n = size * count;
    std::string& body = self->req.outcome_.body;
    // Checked before appending, so the body never grows past the limit: with a limit of 10 and 8
    // bytes held, a chunk of 3 is refused whole.
    if (body.size() + n > self->req.maxBytes_) {
      self->tooLarge = true;
      return 0;  // makes curl stop with a write error
    }
    body.append(ptr, n);
    return n;
  }

  static int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* self = static_cast<WebTransfer*>(user);
    // A non-zero return makes curl end with CURLE_ABORTED_BY_CALLBACK, which Run reports as a
    // ConnectionError.
    return (self->req.abort_ || WebRequestPool::isStopping()) ? 1 : 0;
  }

  void Configure(CURL* curl) {
    curl_easy_setopt(curl, CURLOPT_URL, req.url_.c_str());
    // Keeps curl from using signals for time-outs, which is unsafe with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);  // MAXREDIRS 0 then refuses any redirect
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(req.maxRedirects_));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Millis(req.timeout_));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, Millis(req.connectTimeout_));
    // Lets curl refuse early when the server announces the length; OnData covers answers whose
    // size is not known beforehand.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(req.maxBytes_));
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    if (!req.userAgent_.empty()) curl_easy_setopt(curl, CURLOPT_USERAGENT, req.userAgent_.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WebTransfer::OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &WebTransfer::OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    if (req.method_ == WebRequest::Method::Post) {
      curl_easy_setopt(curl, CURLOPT_POST, 1L);
      // curl keeps this pointer without copying the text, so postBody_ must stay unchanged until
      // the transfer ends.
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, req.postBody_.c_str());
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.postBody_.size()));
    }
  }

  void Run() {
    auto& out = req.outcome_;
    CURL* curl = curl_easy_init();
    if (!curl) {
      out.result = WebRequest::Result::ConnectionError;
      out.error = "Cannot start a web request";
      return;
    }
    Configure(curl);
    CURLcode code = curl_easy_perform(curl);
    long status = 0;
    // Stays 0 when no response arrived, for example after a failed connection.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    out.code = status;
    // Must come before the general error case: a body cut off by OnData ends in a curl write error
    // and would otherwise pass for a ConnectionError.
    if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      out.result = WebRequest::Result::DataProcessingError;
      out.error = "Answer larger than " + std::to_string(req.maxBytes_) + " bytes";
      out.body.clear();
    } else if (code != CURLE_OK) {
      out.result = WebRequest::Result::ConnectionError;
      out.error = GenericError(code);
      out.body.clear();
    } else if (status >= 400) {
      // The body is kept here, unlike in the other failures, so a caller can read what the server
      // sent with a 404.
      out.result = WebRequest::Result::ProtocolError;
      out.error = "HTTP " + std::to_string(status);
    } else {
      out.result = WebRequest::Result::Success;
    }
  }
};

// Public because make_shared has to call it, but Passkey is private, so outside code goes through
// Get or Post.
WebRequest::WebRequest(Passkey, Method method, std::string url, std::string body)
    : method_(method), url_(std::move(url)), postBody_(std::move(body)) {}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::make_shared<WebRequest>(Passkey{}, Method::Get, std::move(url), std::string());
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
  return std::make_shared<WebRequest>(Passkey{}, Method::Post, std::move(url), form.Encode());
}

void WebRequest::SetTimeout(float seconds) {
  ENG_ASSERT(!sent_, "NET: set the time-out before Send");
  timeout_ = seconds;
}

void WebRequest::SetConnectTimeout(float seconds) {
  ENG_ASSERT(!sent_, "NET: set the connect time-out before Send");
  connectTimeout_ = seconds;
}

void WebRequest::SetMaxRedirects(int count) {
  ENG_ASSERT(!sent_, "NET: set the redirect limit before Send");
  // curl takes -1 as unlimited redirects; raising negatives to 0 makes them refuse redirects
  // instead.
  maxRedirects_ = std::max(0, count);
}

void WebRequest::SetMaxBytes(size_t bytes) {
  ENG_ASSERT(!sent_, "NET: set the answer size limit before Send");
  maxBytes_ = bytes;
}

void WebRequest::Send(Completion onDone) {
  ENG_ASSERT(!sent_, "NET: a WebRequest is sent once; make a new one to ask again");
  sent_ = true;
  onDone_ = std::move(onDone);
  // Read here, on the main thread: the worker never touches the application's settings.
  if (!Application::productName().empty()) userAgent_ = Application::productName() + "/" + Application::version();
  ++g_pending;
  // The jobs hold the request, so it lives until its completion has run on the main thread.
  std::shared_ptr<WebRequest> self = shared_from_this();
  // Run must finish before the post, since Complete reads outcome_ without a lock.
  WebRequestPool::Enqueue([self] {
    WebTransfer{*self}.Run();
    MainThread::Post([self] { self->Complete(); });
  });
}

// Only raises a flag that OnProgress polls; a request still queued stops once its transfer starts.
void WebRequest::Abort() { abort_ = true; }

void WebRequest::Complete() {
  // The count and results are updated before the callback, so it sees a finished request and may
  // send another.
  --g_pending;
  done_ = true;
  result_ = outcome_.result;
  responseCode_ = outcome_.code;
  body_ = std::move(outcome_.body);
  error_ = std::move(outcome_.error);
  if (onDone_) {
    // Moving the callback out releases its captures after the call; a callback holding its own
    // request would otherwise keep it alive forever.
    Completion done = std::move(onDone_);
    done(*this);
  }
}

std::span<const unsigned char> WebRequest::data() const {
  // A view into body_, valid only while the request lives.
  return {reinterpret_cast<const unsigned char*>(body_.data()), body_.size()};
}

int WebRequest::pendingCount() { return g_pending; }

const char* WebResultName(WebRequest::Result result) {
  switch (result) {
    case WebRequest::Result::InProgress: return "InProgress";
    case WebRequest::Result::Success: return "Success";
    case WebRequest::Result::ConnectionError: return "ConnectionError";
    case WebRequest::Result::ProtocolError: return "ProtocolError";
    case WebRequest::Result::DataProcessingError: return "DataProcessingError";
  }
  return "Unknown";
}

}  // namespace eng
