/*
 * Carries HTTP requests on detached worker threads and delivers their results on the main thread.
 * Get resolves the options, checks the URL and puts a Job in its lane's queue; a worker of that
 * lane takes it, runs the replacement transport or CurlGet, and posts a closure that calls
 * HttpRequest::Finish. The one Pool holds the queues, the busy count and the transport, all
 * guarded by its mutex. Requests themselves have no lock, so their state must be changed only
 * through the main-thread queue.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Settings.h"
#include "engine/core/StaticReset.h"

namespace engine {

namespace {

constexpr int kBulkWorkers = 4;
constexpr int kDocumentWorkers = 2;
constexpr int kLanes = 2;

struct Job {
    std::shared_ptr<HttpRequest> request;
    HttpOptions options;
};

// Never destroyed: workers are detached and may still be finishing a transfer while the process exits.
struct Pool {
    std::mutex mutex;
    // One per lane, so a notify_one wakes a worker that can take the new job.
    std::condition_variable wake[kLanes];
    std::condition_variable idle;
    std::deque<Job> jobs[kLanes];  // each lane's workers take only its own jobs
    // Jobs taken but not yet answered; Reset and the exit handler wait for it to reach 0.
    int busy = 0;
    bool started = false;
    HttpClient::Transport transport;
};
Pool& ThePool() {
    static Pool* p = new Pool;
    return *p;
}
std::atomic<bool> g_exiting{false};

const bool g_registered = (StaticReset::Register([] { HttpClient::Reset(); }), true);

struct Body {
    std::string text;
    size_t cap = 0;
    bool overflow = false;
};

// Called by libcurl for each piece of the body. With a cap of 1000 and 900 bytes held, a piece of
// 200 would make 1100, so it is refused whole and overflow is set.
size_t OnWrite(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    const size_t n = size * count;
    if (body->text.size() + n > body->cap) {
        body->overflow = true;
        return 0;  // aborts the transfer
    }
    body->text.append(data, n);
    return n;
}

// A nonzero return makes libcurl abort the transfer, which is how the exit handler stops running
// downloads.
int OnProgress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return g_exiting.load() ? 1 : 0;
}

HttpReply CurlGet(const std::string& url, const HttpOptions& options) {
    HttpReply reply;
    CURL* curl = curl_easy_init();
    if (!curl) {
        reply.error = "could not start a transfer";
        return reply;
    }
    Body body;
    body.cap = options.maxBytes;
    char errorText[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, options.timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    // Without this libcurl may use signals for timeouts, which do not suit a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Lets libcurl refuse a response whose announced size is too large; OnWrite also covers bodies
    // sent without a length.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnWrite);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_slist* headers = nullptr;
    if (options.post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying, so options.body must stay unchanged until
        // the transfer ends. The explicit size below allows zero bytes in the body.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, options.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.body.size()));
        if (!options.contentType.empty()) {
            headers = curl_slist_append(headers, ("Content-Type: " + options.contentType).c_str());
            curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        }
    }

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    // The handle refers to this list, so it is freed only after the transfer and the handle are
    // done. A null list is accepted.
    curl_slist_free_all(headers);

    reply.code = status;
    // Tested before the general failure, because the abort from OnWrite also comes back as a curl
    // error and would otherwise be reported as a connection error.
    if (body.overflow || code == CURLE_FILESIZE_EXCEEDED) {
        reply.result = HttpResult::DataProcessingError;
        reply.error = "response larger than " + std::to_string(options.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        reply.result = HttpResult::ConnectionError;
        reply.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else if (status >= 400) {
        // The transfer itself worked, but the server answered with an error: 404 gives "HTTP/1.1
        // 404", and the received body is not passed on.
        reply.result = HttpResult::ProtocolError;
        reply.error = "HTTP/1.1 " + std::to_string(status);
    } else {
        reply.result = HttpResult::Success;
        reply.body = std::move(body.text);
    }
    return reply;
}

void WorkerLoop(int lane) {
    Pool& pool = ThePool();
    std::deque<Job>& jobs = pool.jobs[lane];
    while (true) {
        Job job;
        HttpClient::Transport transport;
        {
            std::unique_lock lock(pool.mutex);
            // The predicate covers spurious wakeups and jobs queued before this worker began to
            // wait.
            pool.wake[lane].wait(lock, [&] { return !jobs.empty(); });
            job = std::move(jobs.front());
            jobs.pop_front();
            // Raised under the same lock that takes the job, so a waiter can't see an empty queue
            // and a zero count while a job is in between.
            ++pool.busy;
            // Copied so the call runs without the lock and a later change of transport doesn't
            // affect it.
            transport = pool.transport;
        }
        HttpReply reply;
        try {
            reply = transport ? transport(job.request->url(), job.options)
                              : CurlGet(job.request->url(), job.options);
        } catch (const std::exception& e) {
            // An exception that left the thread function would end the process, so it becomes a
            // failed reply with code 0.
            reply = HttpReply{HttpResult::ConnectionError, 0, {}, e.what()};
        }
        // Holds a replacement transport to the same limit, since its body never passes through
        // OnWrite.
        if (reply.result == HttpResult::Success && reply.body.size() > job.options.maxBytes) {
            reply = HttpReply{HttpResult::DataProcessingError,
                              reply.code,
                              {},
                              "response larger than " + std::to_string(job.options.maxBytes) + " bytes"};
        }
        std::shared_ptr<HttpRequest> request = std::move(job.request);
        // Posted before busy drops, so once the pool is idle the replies are already in the
        // main-thread queue. The captured pointer keeps the request alive until then.
        MainThread::Post([request, reply = std::move(reply)]() mutable {
            request->Finish(reply.result, reply.code, std::move(reply.body), std::move(reply.error));
        });
        {
            std::lock_guard lock(pool.mutex);
            --pool.busy;
        }
        pool.idle.notify_all();
    }
}

// The caller must hold pool.mutex, which guards started; Get does. New workers block on that mutex
// until Get has queued its job.
void StartWorkers() {
    Pool& pool = ThePool();
    if (pool.started) return;
    pool.started = true;
    // Done once, before any worker can create a curl handle.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // At exit, transfers still running are aborted and given a moment to end, so no worker is inside
    // libcurl while the process tears down the libraries under it.
    std::atexit([] {
        g_exiting = true;
        Pool& p = ThePool();
        std::unique_lock lock(p.mutex);
        // Leaves nothing for a worker to take after its current transfer, so busy can fall to 0.
        for (std::deque<Job>& jobs : p.jobs) jobs.clear();
        p.idle.wait_for(lock, std::chrono::seconds(2), [&] { return p.busy == 0; });
    });
    for (int i = 0; i < kBulkWorkers; ++i) std::thread(WorkerLoop, static_cast<int>(HttpLane::Bulk)).detach();
    for (int i = 0; i < kDocumentWorkers; ++i)
        std::thread(WorkerLoop, static_cast<int>(HttpLane::Documents)).detach();
}

// Replaces unset limits with settings before the job is queued, so workers get final numbers and
// don't read Settings.
HttpOptions Resolve(HttpOptions o) {
    if (o.timeoutSeconds <= 0) o.timeoutSeconds = Settings::GetInt("http.timeoutSeconds", 20);
    if (o.connectTimeoutSeconds <= 0)
        o.connectTimeoutSeconds = Settings::GetInt("http.connectTimeoutSeconds", 8);
    if (o.maxBytes == 0) {
        const double cap = Settings::GetDouble("http.maxBytes", 8.0 * 1024 * 1024);
        // A setting of zero or less would refuse every non-empty body or not fit size_t, so 8 MiB
        // is used instead.
        o.maxBytes = cap > 0 ? static_cast<size_t>(cap) : 8u * 1024 * 1024;
    }
    return o;
}

// Folds only A to Z of text, independent of locale; prefix must already be lower case.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
    for (size_t i = 0; prefix[i]; ++i) {
        if (i >= text.size()) return false;
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

void HttpRequest::OnDone(std::function<void(const HttpRequest&)> fn) {
    if (isDone()) {
        fn(*this);
        return;
    }
    _onDone.push_back(std::move(fn));
}

void HttpRequest::Finish(HttpResult result, long code, std::string body, std::string error) {
    // Only the first result counts; later calls change nothing and run no listeners.
    if (isDone()) return;
    _result = result;
    _responseCode = code;
    _body = std::move(body);
    _error = std::move(error);
    // The result is set by now, so an OnDone call from inside a listener runs at once instead of
    // joining this list. The listeners and their captures are released on return.
    auto listeners = std::move(_onDone);
    _onDone.clear();
    for (auto& fn : listeners) fn(*this);
}

bool HttpClient::IsAllowedUrl(const std::string& url) {
    const bool http = StartsWithNoCase(url, "http://") && url.size() > 7;
    const bool https = StartsWithNoCase(url, "https://") && url.size() > 8;
    if (!http && !https) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;  // no spaces or control bytes
    return true;
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, HttpOptions options) {
    (void)g_registered;
    auto request = std::make_shared<HttpRequest>(url, Resolve(options));
    if (!IsAllowedUrl(url)) {
        // Refused before any transfer; still answered through the queue like every other request.
        MainThread::Post([request] {
            request->Finish(HttpResult::DataProcessingError, 0, {}, "only http and https URLs are fetched");
        });
        return request;
    }
    Pool& pool = ThePool();
    // Matches the HttpLane values the workers were started with; any value but Documents goes to
    // lane 0, which keeps the index in range.
    const int lane = request->options().lane == HttpLane::Documents ? 1 : 0;
    {
        std::lock_guard lock(pool.mutex);
        StartWorkers();
        pool.jobs[lane].push_back(Job{request, request->options()});
    }
    pool.wake[lane].notify_one();
    return request;
}

std::shared_ptr<HttpRequest> HttpClient::Post(const std::string& url, std::string body,
                                              std::string contentType, HttpOptions options) {
    options.post = true;
    options.body = std::move(body);
    std::erase_if(contentType, [](char c) { return c == '\r' || c == '\n'; });  // one header line, no more
    options.contentType = std::move(contentType);
    // Get does the URL check, the limits and the queueing for both methods; CurlGet looks at
    // options.post to choose.
    return Get(url, std::move(options));
}

void HttpClient::SetTransportForTests(Transport transport) {
    std::lock_guard lock(ThePool().mutex);
    ThePool().transport = std::move(transport);
}

void HttpClient::Reset() {
    Pool& pool = ThePool();
    std::unique_lock lock(pool.mutex);
    for (std::deque<Job>& jobs : pool.jobs) jobs.clear();
    // The wait releases the mutex, so workers can finish. After 30 seconds it warns and goes on; a
    // worker still running uses its own copy of the transport.
    if (!pool.idle.wait_for(lock, std::chrono::seconds(30), [&] { return pool.busy == 0; }))
        Log::Warning("http: a request was still running when the client was reset");
    pool.transport = nullptr;
}

}  // namespace engine
