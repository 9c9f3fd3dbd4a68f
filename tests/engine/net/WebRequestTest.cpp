/*
 * Runs web requests against a real HTTP server in the same process and checks result, code, error
 * text and body. Send returns at once, and the completion is delivered on the main thread while
 * frames are stepped, so tests pump frames until isDone turns true. Routes are handled on the
 * server's threads and fill fixture members that a test reads after its request has completed.
 * TearDown stops the server before the engine fixture goes away.
 */
#include "engine/net/WebRequest.h"

#include <string>
#include <vector>

#include "engine/runtime/MainThread.h"
#include "tests/engine/net/LocalHttpServer.h"
#include "tests/engine/net/NetFixture.h"

namespace eng::test {
namespace {

using Result = WebRequest::Result;
using namespace std::chrono_literals;

class WebRequestTest : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    auto& s = http.server();
    s.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi there", "text/plain"); });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    // Holds the answer back for 3 s or until the server is stopped, so the time-out and abort
    // tests do not have to wait it out at the end.
    s.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      http.StallUpTo(3s);
      res.set_content("late", "text/plain");
    });
    s.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
      // Written on a server thread without a lock; a test may read these members only once its
      // request is done.
      postedBody = req.body;
      postedType = req.get_header_value("Content-Type");
      for (const auto& [k, v] : req.params) postedParams.emplace_back(k, v);
      res.set_content("ok", "text/plain");
    });
    ASSERT_TRUE(http.Start()) << "no local port for the test server";
  }
  void TearDown() override {
    // Releases stalled handlers and joins the server thread, so no handler touches the fixture
    // during the rest of the teardown.
    http.Stop();
    NetFixture::TearDown();
  }

  // Sends and pumps until the completion ran; fails the test if it never does.
  std::shared_ptr<WebRequest> Run(std::shared_ptr<WebRequest> req) {
    req->Send();
    // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return void.
    EXPECT_TRUE(Pump([&] { return req->isDone(); })) << "no completion for " << req->url();
    return req;
  }

  // Declared before the members its handlers write to, so it is destroyed after them; it has to be
  // stopped in TearDown, not left to its destructor.
  LocalHttpServer http;
  std::string postedBody, postedType;
  std::vector<std::pair<std::string, std::string>> postedParams;
};

TEST_F(WebRequestTest, GetCompletesOnTheMainThreadInALaterFrame) {
  auto req = WebRequest::Get(http.Url("/hello"));
  bool onMain = false;
  int calls = 0;
  req->Send([&](WebRequest& r) {
    ++calls;
    onMain = MainThread::IsMainThread();
    EXPECT_TRUE(r.isDone());
  });
  // Holds even if the server answers at once, because the completion waits for a stepped frame and
  // none has run yet.
  EXPECT_FALSE(req->isDone()) << "Send returns before the exchange";
  EXPECT_EQ(WebRequest::pendingCount(), 1);
  ASSERT_TRUE(Pump([&] { return calls > 0; }));
  EXPECT_TRUE(onMain) << "completions run on the main thread";
  EXPECT_EQ(req->result(), Result::Success);
  EXPECT_EQ(req->responseCode(), 200);
  EXPECT_EQ(req->text(), "hi there");
  EXPECT_EQ(WebRequest::pendingCount(), 0);
  // Extra frames give a second, unwanted call the chance to show up.
  Step(3);
  EXPECT_EQ(calls, 1) << "a completion runs once";
}

TEST_F(WebRequestTest, FormPostSendsFieldsInTheGivenOrderUrlEncoded) {
  WebForm form;
  form.AddField("platform", 0);
  form.AddField("zeta", "last letter first");
  form.AddField("alpha", "a&b=c");
  form.AddField("value", "0.0012");
  form.AddField("uni", "\xC3\xA9t\xC3\xA9");
  auto req = Run(WebRequest::Post(http.Url("/form"), form));
  ASSERT_EQ(req->result(), Result::Success) << req->error();
  EXPECT_EQ(postedType, "application/x-www-form-urlencoded");
  // Spaces become %20, not +. An & or = inside a value must be escaped or it would split the
  // field, and UTF-8 text is escaped byte by byte: C3 A9 gives %C3%A9.
  EXPECT_EQ(postedBody, "platform=0&zeta=last%20letter%20first&alpha=a%26b%3Dc&value=0.0012&uni=%C3%A9t%C3%A9");
  // The server's own decoding agrees on every value.
  std::multimap<std::string, std::string> expected{{"platform", "0"},          {"zeta", "last letter first"},
                                                   {"alpha", "a&b=c"},         {"value", "0.0012"},
                                                   {"uni", "\xC3\xA9t\xC3\xA9"}};
  // Comparing as multimaps ignores the order of fields with different names; the raw body above
  // already fixes that order.
  std::multimap<std::string, std::string> got(postedParams.begin(), postedParams.end());
  EXPECT_EQ(got, expected);
}

TEST_F(WebRequestTest, HttpErrorIsAProtocolErrorThatKeepsTheBody) {
  auto req = Run(WebRequest::Get(http.Url("/missing")));
  // An answer with an error status is a finished exchange, so code and body stay available, unlike
  // after a connection error.
  EXPECT_EQ(req->result(), Result::ProtocolError);
  EXPECT_EQ(req->responseCode(), 404);
  EXPECT_EQ(req->error(), "HTTP 404");
  EXPECT_EQ(req->text(), "no such page");
}

TEST_F(WebRequestTest, UnreachableServerIsAConnectionErrorThatDoesNotNameTheAddress) {
  std::string url = http.Url("/hello");
  // The URL is built first, then the listener goes away, so nothing accepts the connection. Stop
  // leaves the port number in place, which the last check needs.
  http.Stop();
  auto req = Run(WebRequest::Get(url));
  EXPECT_EQ(req->result(), Result::ConnectionError);
  EXPECT_FALSE(req->error().empty());
  EXPECT_EQ(req->error().find("127.0.0.1"), std::string::npos) << req->error();
  EXPECT_EQ(req->error().find(std::to_string(http.port())), std::string::npos) << req->error();
}

TEST_F(WebRequestTest, StalledServerTimesOut) {
  auto req = WebRequest::Get(http.Url("/stall"));
  req->SetTimeout(0.3f);
  auto started = std::chrono::steady_clock::now();
  Run(req);
  EXPECT_EQ(req->result(), Result::ConnectionError);
  EXPECT_EQ(req->error(), "Request timed out");
  // Below the handler's 3 s stall, so passing shows that the client gave up by itself and did not
  // wait for the late answer.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 2500ms);
}

TEST_F(WebRequestTest, AbortStopsAnExchangeInProgress) {
  auto req = WebRequest::Get(http.Url("/stall"));
  req->Send();
  // The predicate never holds, so this just steps frames for 100 ms to let the exchange get under
  // way; the false result is expected.
  Pump([] { return false; }, 100ms);
  req->Abort();
  // The bound is shorter than what is left of the 3 s stall, so the request cannot finish in time
  // by receiving the answer.
  ASSERT_TRUE(Pump([&] { return req->isDone(); }, 2000ms)) << "abort ends the exchange promptly";
  EXPECT_EQ(req->result(), Result::ConnectionError);
  EXPECT_EQ(req->error(), "Request aborted");
}

TEST_F(WebRequestTest, RedirectsAreFollowedUpToTheLimit) {
  auto& s = http.server();
  for (int i = 1; i <= 3; ++i)
    s.Get("/hop" + std::to_string(i), [i](const httplib::Request&, httplib::Response& res) {
      // The chain is hop1, hop2, hop3, hello: three redirects. A limit of 3 therefore still
      // succeeds, 2 fails at the last redirect and 0 at the first.
      res.set_redirect(i < 3 ? "/hop" + std::to_string(i + 1) : "/hello");
    });
  struct Case { int limit; Result result; std::string body; };
  for (const Case& c : {Case{5, Result::Success, "hi there"}, Case{3, Result::Success, "hi there"},
                        Case{2, Result::ConnectionError, ""}, Case{0, Result::ConnectionError, ""}}) {
    auto req = WebRequest::Get(http.Url("/hop1"));
    req->SetMaxRedirects(c.limit);
    Run(req);
    EXPECT_EQ(req->result(), c.result) << "limit " << c.limit << ": " << req->error();
    EXPECT_EQ(req->text(), c.body) << "limit " << c.limit;
    if (c.result != Result::Success) {
      EXPECT_EQ(req->error(), "Redirect limit exceeded");
    }
  }
}

TEST_F(WebRequestTest, OnlyHttpAndHttpsAreSpokenEvenAfterARedirect) {
  http.server().Get("/tofile", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("file:///etc/passwd");
  });
  // Covers a foreign scheme given directly and one reached through a redirect from an allowed URL;
  // the scheme has to be checked at each hop, not just at the start.
  for (std::string url : {std::string("file:///etc/passwd"), http.Url("/tofile"), std::string("gopher://127.0.0.1/")}) {
    auto req = Run(WebRequest::Get(url));
    EXPECT_EQ(req->result(), Result::ConnectionError) << url;
    EXPECT_TRUE(req->text().empty()) << url;
  }
}

TEST_F(WebRequestTest, AnswersLargerThanTheLimitFail) {
  std::string big(4096, 'x');
  auto& s = http.server();
  s.Get("/sized", [big](const httplib::Request&, httplib::Response& res) { res.set_content(big, "text/plain"); });
  s.Get("/chunked", [big](const httplib::Request&, httplib::Response& res) {
    // Chunked answers carry no total length, so the client has to count bytes as they arrive: a
    // limit of 1500 is passed within the second 1024-byte piece. The provider runs after the
    // handler has returned, so it holds its own copy of the data.
    res.set_chunked_content_provider("text/plain", [big](size_t, httplib::DataSink& sink) {
      for (int i = 0; i < 4; ++i) sink.write(big.data(), 1024);
      sink.done();
      return true;
    });
  });
  struct Case { const char* path; size_t limit; Result result; };
  // The limit is inclusive: exactly 4096 bytes pass, and one byte less room fails.
  for (const Case& c : {Case{"/sized", 4096, Result::Success}, Case{"/sized", 4095, Result::DataProcessingError},
                        Case{"/chunked", 4096, Result::Success}, Case{"/chunked", 1500, Result::DataProcessingError}}) {
    auto req = WebRequest::Get(http.Url(c.path));
    req->SetMaxBytes(c.limit);
    Run(req);
    EXPECT_EQ(req->result(), c.result) << c.path << " limit " << c.limit << ": " << req->error();
    if (c.result == Result::Success) {
      EXPECT_EQ(req->text().size(), 4096u);
    } else {
      EXPECT_TRUE(req->text().empty()) << "no partial answer is handed on";
    }
  }
}

TEST_F(WebRequestTest, DownloadsBinaryBytesIntact) {
  std::string bytes;
  // Every byte value occurs twice, including zero, line breaks and values above 127, so text
  // handling or stopping at a null byte would show.
  for (int i = 0; i < 512; ++i) bytes.push_back(static_cast<char>(i & 0xFF));
  http.server().Get("/blob", [bytes](const httplib::Request&, httplib::Response& res) {
    res.set_content(bytes, "application/octet-stream");
  });
  auto req = Run(WebRequest::Get(http.Url("/blob")));
  ASSERT_EQ(req->result(), Result::Success);
  ASSERT_EQ(req->data().size(), 512u);
  for (size_t i = 0; i < 512; ++i) ASSERT_EQ(req->data()[i], i & 0xFF) << "byte " << i;
}

TEST_F(WebRequestTest, MoreRequestsThanWorkersAllComplete) {
  std::vector<std::shared_ptr<WebRequest>> reqs;
  // All twelve are sent before the first frame is pumped, so they are pending together. Indices 0,
  // 3, 6 and 9 ask for the missing page, and the mix shows that each answer reaches its own
  // request.
  for (int i = 0; i < 12; ++i) {
    reqs.push_back(WebRequest::Get(http.Url(i % 3 ? "/hello" : "/missing")));
    reqs.back()->Send();
  }
  ASSERT_TRUE(Pump([&] { return WebRequest::pendingCount() == 0; }));
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(reqs[i]->result(), i % 3 ? Result::Success : Result::ProtocolError) << "request " << i;
}

TEST(WebFormTest, EscapesEverythingButUnreservedCharacters) {
  struct Case { std::string in, out; };
  // The explicit length 2 keeps the null byte in the string; built from the bare literal it would
  // be empty.
  for (const Case& c : {Case{"abcXYZ019-_.~", "abcXYZ019-_.~"}, Case{"a b", "a%20b"}, Case{"&=+?/#%", "%26%3D%2B%3F%2F%23%25"},
                        Case{std::string("\0x", 2), "%00x"}, Case{"", ""}})
    EXPECT_EQ(WebForm::Escape(c.in), c.out) << c.in;
  WebForm form;
  EXPECT_EQ(form.Encode(), "");
  // A field with an empty value still appears with its name and equals sign.
  form.AddField("k", "");
  EXPECT_EQ(form.Encode(), "k=");
}

}  // namespace
}  // namespace eng::test
