/*
 * Carries out one libcurl transfer on a detached thread while the game polls for the outcome. The
 * request and its worker share a Transfer, so it lives until both have let go of it. The worker
 * fills in the answer and the error and sets `isDone` last; the accessors read them only after
 * seeing that flag. In the other direction, the destructor raises `isAbandoned`, which curl's
 * progress callback polls.
 */
#include "engine/web/WebRequest.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <optional>
#include <thread>

namespace Engine {
namespace {

constexpr long TimeLimit = 20;           ///< seconds
constexpr size_t AnswerLimit = 1 << 20;  ///< bytes

// Works byte by byte, so "a b&c" becomes "a%20b%26c" and a two-byte UTF-8 letter becomes two
// escapes.
std::string UrlEncoded(std::string_view text) {
    std::string encoded;
    for (const char letter : text) {
        // Setting bit 32 folds capitals onto small letters, as 'A' (65) becomes 'a' (97), so one
        // range covers both.
        const bool isAlphanumeric = (letter >= '0' && letter <= '9') || ((letter | 32) >= 'a' && (letter | 32) <= 'z');
        const bool isPlain = isAlphanumeric || std::string_view("-._~").find(letter) != std::string_view::npos;
        // The cast keeps bytes above 127 from being formatted as negative numbers where char is
        // signed.
        encoded += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", uint8_t(letter));
    }
    return encoded;
}

}  // namespace

/// The worker alone touches the answer until it sets `isDone`.
struct WebRequest::Transfer {
    Transfer(std::string address, std::optional<std::string> form) : url(std::move(address)), body(std::move(form)) {}

    void Run() {
        // A static local is initialised once even when several workers arrive together, and its
        // result is kept for later requests.
        static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        CURL* handle = initialised == CURLE_OK ? curl_easy_init() : nullptr;
        error = handle ? Perform(handle) : "The web library could not be started";
        curl_easy_cleanup(handle);
        // This must stay last: once it is set, other threads may read the answer and the error.
        isDone = true;
    }

    std::string Perform(CURL* handle) {
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT, TimeLimit);
        // Keeps curl from using signals for its timeouts, which would be unsafe with several
        // threads.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &ShouldStop);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
        // Curl leaves the progress callback off by default; without this line ShouldStop would not
        // be called.
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        // Curl keeps the pointer without copying the text, so the body must outlive the transfer,
        // as this member does.
        if (body) curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body->c_str());

        if (const CURLcode result = curl_easy_perform(handle); result != CURLE_OK) return curl_easy_strerror(result);
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        // Curl reports a 404 as a successful transfer, so the status needs its own check.
        return status >= 400 ? fmt::format("HTTP {}", status) : "";
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
        std::string& received = static_cast<Transfer*>(transfer)->answer;
        received.append(bytes, count);
        // Returning fewer bytes than were offered makes curl fail the transfer. The chunk is
        // already appended by then, so the answer can end slightly over the limit.
        return received.size() <= AnswerLimit ? count : 0;
    }

    static int ShouldStop(void* transfer, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        // A non-zero return makes curl_easy_perform give up.
        return static_cast<Transfer*>(transfer)->isAbandoned;
    }

    const std::string url;
    const std::optional<std::string> body;
    std::string answer;
    std::string error;
    std::atomic<bool> isDone = false;
    std::atomic<bool> isAbandoned = false;
};

WebRequest WebRequest::Get(std::string url) {
    return WebRequest(std::make_shared<Transfer>(std::move(url), std::nullopt));
}

WebRequest WebRequest::Post(std::string url, const Form& form) {
    std::string body;
    for (const auto& [key, value] : form) body += (body.empty() ? "" : "&") + UrlEncoded(key) + "=" + UrlEncoded(value);
    return WebRequest(std::make_shared<Transfer>(std::move(url), std::move(body)));
}

WebRequest::WebRequest(std::shared_ptr<Transfer> prepared) : transfer(std::move(prepared)) {
    // The lambda holds its own shared pointer, so the worker may go on after the request is
    // destroyed.
    std::thread([shared = transfer] { shared->Run(); }).detach();
}

WebRequest::~WebRequest() {
    transfer->isAbandoned = true;
}

bool WebRequest::isDone() const {
    return transfer->isDone;
}

std::string WebRequest::error() const {
    return isDone() ? transfer->error : "";
}

std::string WebRequest::text() const {
    return isDone() ? transfer->answer : "";
}

}  // namespace Engine
