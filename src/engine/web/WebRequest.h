#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/Routine.h"

namespace Engine {

/// One HTTP or HTTPS request, carried out on a thread of its own. Nothing here waits for the network: await the request
/// in a routine, or poll it. Destroying it abandons the transfer.
class WebRequest {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    static WebRequest Get(std::string url);
    /// Sends the fields URL-encoded.
    static WebRequest Post(std::string url, const Form& form);

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    bool isDone() const;
    /// Done, with a status below 400.
    bool succeeded() const { return isDone() && error().empty(); }
    /// Both are empty until the request is done.
    std::string error() const;
    std::string text() const;

    Wait operator co_await() const {
        return Until([this] { return isDone(); });
    }

private:
    struct Transfer;
    explicit WebRequest(std::shared_ptr<Transfer> prepared);

    std::shared_ptr<Transfer> transfer;
};

}  // namespace Engine
