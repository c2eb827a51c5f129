// A tiny HTTP/1.1 server on a loopback port, run on its own thread, for tests of the HTTP client.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace net_test {

struct Reply {
    Reply(int status_ = 200, std::string body_ = "", std::string extraHeaders_ = "")
        : status(status_), body(std::move(body_)), extraHeaders(std::move(extraHeaders_)) {}
    static Reply Silent() {
        Reply r;
        r.silent = true;
        return r;
    }
    int status;
    std::string body;
    std::string extraHeaders;  // each ending in "\r\n"
    bool silent = false;       // accept the request and never answer
};

struct Received {
    std::string method;
    std::string path;
    std::string headers;
    std::string body;
};

class TestServer {
  public:
    TestServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(listener_, 16);
        socklen_t len = sizeof addr;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Run(); });
    }
    ~TestServer() {
        stopping_ = true;
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
        std::lock_guard lock(mutex_);
        for (int fd : held_) close(fd);
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    void Route(const std::string& path, Reply reply) {
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(reply);
    }
    std::vector<Received> Requests() {
        std::lock_guard lock(mutex_);
        return received_;
    }

  private:
    void Run() {
        while (!stopping_) {
            int fd = accept(listener_, nullptr, nullptr);
            if (fd < 0) return;
            Serve(fd);
        }
    }

    void Serve(int fd) {
        std::string data;
        char buf[4096];
        size_t headerEnd = std::string::npos;
        while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
            ssize_t n = recv(fd, buf, sizeof buf, 0);
            if (n <= 0) {
                close(fd);
                return;
            }
            data.append(buf, static_cast<size_t>(n));
        }
        Received r;
        r.headers = data.substr(0, headerEnd);
        const size_t sp1 = r.headers.find(' ');
        const size_t sp2 = r.headers.find(' ', sp1 + 1);
        r.method = r.headers.substr(0, sp1);
        r.path = r.headers.substr(sp1 + 1, sp2 - sp1 - 1);
        size_t length = 0;
        const size_t cl = r.headers.find("Content-Length: ");
        if (cl != std::string::npos) length = std::stoul(r.headers.substr(cl + 16));
        r.body = data.substr(headerEnd + 4);
        while (r.body.size() < length) {
            ssize_t n = recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            r.body.append(buf, static_cast<size_t>(n));
        }
        Reply reply;
        {
            std::lock_guard lock(mutex_);
            received_.push_back(r);
            auto it = routes_.find(r.path);
            reply = it != routes_.end() ? it->second : Reply(404, "missing");
            if (reply.silent) {
                held_.push_back(fd);
                return;
            }
        }
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) +
                          " X\r\nContent-Length: " + std::to_string(reply.body.size()) +
                          "\r\nConnection: close\r\n" + reply.extraHeaders + "\r\n" + reply.body;
        size_t sent = 0;
        while (sent < out.size()) {
            ssize_t n = send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        close(fd);
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, Reply> routes_;
    std::vector<Received> received_;
    std::vector<int> held_;
};

}  // namespace net_test
