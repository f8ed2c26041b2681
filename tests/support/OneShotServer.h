/*
 * Gives a test a real HTTP endpoint for a single exchange. The constructor opens the socket and
 * starts a background task; the test sends its request to `url`, then takes the raw text that
 * arrived from `request`.
 */
#pragma once

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

namespace Testing {

/// Answers one request on the loopback interface with the given status line and body.
class OneShotServer {
public:
    explicit OneShotServer(std::string status, std::string body = "") {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // Port 0 lets the system choose a free port, and `getsockname` writes it back into
        // `address` for the URL.
        if (bind(listener, generic, size) || listen(listener, 1) || getsockname(listener, generic, &size))
            throw std::runtime_error("no loopback socket");
        url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
        setenv("no_proxy", "127.0.0.1", 1);
        request = std::async(std::launch::async, [=, this] { return Serve(status, body); });
    }

    ~OneShotServer() {
        // Shutting down first wakes a task still waiting in `accept`, so a test that never
        // connected does not hang in the wait. The descriptor closes last, because the task uses
        // it.
        shutdown(listener, SHUT_RDWR);
        if (request.valid()) request.wait();
        close(listener);
    }

    std::string url;
    std::future<std::string> request;

private:
    static bool IsWhole(const std::string& text) {
        const size_t body = text.find("\r\n\r\n"), length = text.find("Content-Length: ");
        if (body == text.npos) return false;
        // With the blank line found at 60 and a length of 5, the text is whole at 60 + 4 + 5 = 69
        // bytes.
        return length == text.npos || text.size() >= body + 4 + std::stoul(text.substr(length + 16));
    }

    std::string Serve(const std::string& status, const std::string& body) const {
        const int client = accept(listener, nullptr, nullptr);
        std::string text;
        char buffer[4096];
        for (ssize_t count = 0; !IsWhole(text) && (count = read(client, buffer, sizeof buffer)) > 0;)
            text.append(buffer, count);
        const std::string reply = fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
        return text;
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
};

}  // namespace Testing
