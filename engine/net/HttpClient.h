#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// How a request ended.
enum class HttpResult {
    InProgress = 0,
    Success = 1,
    ConnectionError = 2,
    ProtocolError = 3,
    DataProcessingError = 4
};

// Which workers carry a request. Small documents the game waits for (remote values, the promotion feed) have
// workers of their own, so slow bulk downloads such as icons can never hold them up.
enum class HttpLane { Bulk = 0, Documents = 1 };

struct HttpOptions {
    long timeoutSeconds = 0;         // 0: the setting "http.timeoutSeconds" (default 20)
    long connectTimeoutSeconds = 0;  // 0: the setting "http.connectTimeoutSeconds" (default 8)
    size_t maxBytes = 0;             // 0: the setting "http.maxBytes" (default 8 MiB); a longer body fails
    HttpLane lane = HttpLane::Bulk;
    // Set by Post: the request body and its content type.
    bool post = false;
    std::string body;
    std::string contentType;
};

// One request. Its state changes on the main thread only, when the queue is drained, so a routine can
// poll isDone() without locking.
class HttpRequest {
  public:
    const std::string& url() const { return _url; }
    bool isDone() const { return _result != HttpResult::InProgress; }
    HttpResult result() const { return _result; }
    long responseCode() const { return _responseCode; }
    const std::string& text() const { return _body; }
    const std::string& error() const { return _error; }

    // Runs on the main thread once the request has ended (at once when it already has).
    void OnDone(std::function<void(const HttpRequest&)> fn);

    // Engine side.
    HttpRequest(std::string url, HttpOptions options) : _url(std::move(url)), _options(options) {}
    void Finish(HttpResult result, long code, std::string body, std::string error);
    const HttpOptions& options() const { return _options; }

  private:
    std::string _url;
    HttpOptions _options;
    HttpResult _result = HttpResult::InProgress;
    long _responseCode = 0;
    std::string _body;
    std::string _error;
    std::vector<std::function<void(const HttpRequest&)>> _onDone;
};

// What a transport reports for one request, from any thread.
struct HttpReply {
    HttpResult result = HttpResult::ConnectionError;
    long code = 0;
    std::string body;
    std::string error;
};

// HTTP GET and POST on libcurl worker threads, four for the bulk lane and two for documents; results come
// back through the main-thread queue. Only http and https URLs are sent (also across redirects); anything
// else fails at once as a data processing error, and no shell or external program is ever involved.
class HttpClient {
  public:
    static std::shared_ptr<HttpRequest> Get(const std::string& url, HttpOptions options = {});
    static std::shared_ptr<HttpRequest> Post(const std::string& url, std::string body,
                                             std::string contentType, HttpOptions options = {});
    static bool IsAllowedUrl(const std::string& url);

    // Replaces libcurl: the transport is called on a worker thread and its reply handed to the main thread.
    using Transport = std::function<HttpReply(const std::string& url, const HttpOptions& options)>;
    static void SetTransportForTests(Transport transport);
    // Waits until every worker is idle (tests), then drops the replacement transport.
    static void Reset();
};

}  // namespace engine
