/*
 * Runs HTTP requests side by side through one libcurl multi handle. `get`, `post_form` and `send`
 * let `begin` build a Transfer, add their own options and hand its easy handle to the multi
 * handle, while `refuse` queues a failure without a transfer. Nothing is answered between calls of
 * `poll`, which drives libcurl, collects what has finished and then calls the functions. A
 * Transfer belongs to `transfers_` from `begin` until `poll` takes it out.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <utility>

namespace zuv {
namespace {

constexpr long connect_seconds = 10;
constexpr long most_redirections = 5;

// libcurl calls this for each piece of a body as it arrives. Returning any other number than the
// bytes given would make it abort the transfer.
std::size_t collect(char* bytes, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, size * count);
    return size * count;
}

/// The failures that say nothing about the server but that the way to it is missing.
bool unreachable(CURLcode result) {
    return result == CURLE_COULDNT_RESOLVE_HOST || result == CURLE_COULDNT_RESOLVE_PROXY ||
           result == CURLE_COULDNT_CONNECT;
}

/// A body goes only where it was addressed: a redirection's answer comes back as it is, and nothing is sent again.
void keep_body_here(CURL* easy) {
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_POSTREDIR, 0L);
}

} // namespace

// One request with everything libcurl points into while it runs. It frees raw handles in its
// destructor, so it must not be copied, and it lives behind a unique_ptr so that its address stays
// the same when `transfers_` grows.
struct Http::Transfer {
    Transfer(const Object& owner, Done done) : easy(curl_easy_init()), callback(owner, std::move(done)) {}
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle goes first, because it still refers to the form and the header list.
        curl_easy_cleanup(easy);
        curl_mime_free(form);
        curl_slist_free_all(headers);
    }

    CURL* easy;
    curl_mime* form = nullptr;
    curl_slist* headers = nullptr;
    // The request body. libcurl keeps only a pointer to it, so it must stay unchanged until the
    // transfer ends.
    std::string sent;
    std::string body;
    std::array<char, CURL_ERROR_SIZE> error{};
    Callback<const HttpAnswer&> callback;
};

Http::Http() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

Http::~Http() {
    // Each easy handle must leave the multi handle before it is cleaned up, and the multi handle
    // must go before the global state. The functions of abandoned transfers are not called.
    for (const auto& transfer : transfers_) {
        curl_multi_remove_handle(multi_, transfer->easy);
    }
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

// Prepares a transfer with the options common to all requests but does not start it: the caller
// adds its own options, then adds the handle to `multi_`. From here on `busy` is true.
Http::Transfer& Http::begin(const Object& owner, const std::string& address, Done done) {
    Transfer& transfer = *transfers_.emplace_back(std::make_unique<Transfer>(owner, std::move(done)));
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    // An address from outside must not reach files or other protocols. A redirection is followed only to https, so
    // that it never leads from encryption to plain text or off this machine unencrypted.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, most_redirections);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, connect_seconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, Http::transfer_seconds);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Said outright, so that no build of the library can turn it off: a certificate must check, and name its host.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error.data());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    return transfer;
}

void Http::get(const Object& owner, const std::string& address, Done done) {
    const Transfer& transfer = begin(owner, address, std::move(done));
    curl_multi_add_handle(multi_, transfer.easy);
}

void Http::post_form(const Object& owner, const std::string& address, const Fields& fields, const FormFile& file,
                     Done done) {
    Transfer& transfer = begin(owner, address, std::move(done));
    transfer.form = curl_mime_init(transfer.easy);
    // libcurl copies the data of each part, so the fields and the file need not outlive this call.
    // Sizes are passed along, so a zero byte does not cut a value short.
    for (const auto& [name, value] : fields) {
        curl_mimepart* part = curl_mime_addpart(transfer.form);
        curl_mime_name(part, name.c_str());
        curl_mime_data(part, value.data(), value.size());
    }
    curl_mimepart* part = curl_mime_addpart(transfer.form);
    curl_mime_name(part, file.field.c_str());
    curl_mime_filename(part, file.file_name.c_str());
    curl_mime_type(part, file.type.c_str());
    curl_mime_data(part, file.bytes.data(), file.bytes.size());
    curl_easy_setopt(transfer.easy, CURLOPT_MIMEPOST, transfer.form);
    // This has to follow `begin`, which switched redirections on.
    keep_body_here(transfer.easy);
    curl_multi_add_handle(multi_, transfer.easy);
}

void Http::send(const Object& owner, const HttpRequest& request, Done done) {
    Transfer& transfer = begin(owner, request.address, std::move(done));
    CURL* easy = transfer.easy;
    for (const std::string& line : request.headers) {
        transfer.headers = curl_slist_append(transfer.headers, line.c_str());
    }
    // libcurl does not copy the list, which is why the transfer owns it until its end. With no
    // lines the list is null, and libcurl sends its usual headers.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    if (request.timeout_seconds > 0) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, request.timeout_seconds);
    }
    // A GET ignores `request.body` and keeps following redirections as `begin` set them up.
    if (request.method != "GET") {
        transfer.sent = request.body;
        // POSTFIELDS alone would make the request a POST; this puts the wanted method, such as
        // PUT, in its place.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.sent.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.sent.size()));
        keep_body_here(easy);
    }
    curl_multi_add_handle(multi_, easy);
}

void Http::refuse(const Object& owner, std::string error, Done done) {
    // Kept for the next `poll`, so the function never runs inside the caller's own call.
    refused_.emplace_back(Callback<const HttpAnswer&>(owner, std::move(done)), std::move(error));
}

void Http::poll(bool wait) {
    // Without `wait` this makes one pass and leaves. With it, the loop goes on until no transfer
    // is running, sleeping in curl_multi_poll for up to 100 ms at a time instead of spinning.
    for (int running = 1; running > 0;) {
        curl_multi_perform(multi_, &running);
        if (!wait) {
            break;
        }
        if (running > 0) {
            curl_multi_poll(multi_, nullptr, 0, 100, nullptr);
        }
    }

    // All are taken out first, since a function may begin new requests.
    std::vector<std::pair<std::unique_ptr<Transfer>, HttpAnswer>> finished;
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        const auto found =
            std::ranges::find(transfers_, message->easy_handle, [](const auto& each) { return each->easy; });
        HttpAnswer answer;
        // Result and status are read before the handle is removed, since the message does not
        // outlive the removal.
        const CURLcode result = message->data.result;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &answer.status);
        curl_multi_remove_handle(multi_, message->easy_handle);
        if (found == transfers_.end()) {
            continue;
        }
        // The buffer starts out zeroed, so a first byte of 0 means that libcurl wrote no detail
        // and its general text serves instead. The status may be 200 even here, when a body breaks
        // off halfway, so `ok` looks at both.
        if (result != CURLE_OK) {
            const char* detail = (*found)->error.front() != 0 ? (*found)->error.data() : curl_easy_strerror(result);
            answer.error = detail;
        }
        // Every finished transfer sets this, and when several end in one poll the last one read
        // decides. An answer such as 404 counts as reached.
        reachable_ = !unreachable(result);
        answer.body = std::move((*found)->body);
        finished.emplace_back(std::move(*found), std::move(answer));
        transfers_.erase(found);
    }
    // The list is swapped out before any function runs, so a refusal made inside one waits for the
    // next poll and does not disturb this loop.
    auto refused = std::exchange(refused_, {});
    for (auto& [callback, error] : refused) {
        HttpAnswer answer;
        answer.error = std::move(error);
        callback(answer);
    }
    for (const auto& [transfer, answer] : finished) {
        transfer->callback(answer);
    }
}

} // namespace zuv
