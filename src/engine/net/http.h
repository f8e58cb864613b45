#pragma once

#include "engine/scene/signal.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zuv {

/// How a request ended.
struct HttpAnswer {
    /// The server's status, or 0 when none came.
    long status = 0;
    std::string body;
    /// Empty unless the transfer itself failed: no connection, a time-out, an address that is not http or https.
    std::string error;

    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

/// The file part of a form.
struct FormFile {
    std::string field;
    std::string file_name;
    std::string bytes;
    std::string type = "text/plain";
};

/// A request with a body of its own, such as JSON.
struct HttpRequest {
    std::string method = "POST";
    std::string address;
    /// Whole header lines, such as "Authorization: Bearer T".
    std::vector<std::string> headers;
    std::string body;
    /// The whole transfer's limit; 0 keeps the usual one.
    long timeout_seconds = 0;
};

/// Requests to web servers, over http and https only. The main thread never waits for them, except on a headless
/// platform, whose frames wait for every answer so that a run repeats. Answers are handed over at the start of a frame,
/// each to its function, unless the owner of that function has gone by then.
class Http {
public:
    using Done = std::function<void(const HttpAnswer&)>;
    using Fields = std::vector<std::pair<std::string, std::string>>;

    /// The whole transfer's usual limit.
    static constexpr long transfer_seconds = 60;

    Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;
    /// Abandons what is still under way.
    ~Http();

    /// Fetches a text.
    void get(const Object& owner, const std::string& address, Done done);
    /// Posts a multipart form: the fields, then the file.
    void post_form(const Object& owner, const std::string& address, const Fields& fields, const FormFile& file,
                   Done done);

    /// Sends a request as it stands: GET without a body, any other method with one.
    void send(const Object& owner, const HttpRequest& request, Done done);
    /// Answers with a failure at the next frame, as though a transfer had failed, for a request that is never sent.
    void refuse(const Object& owner, std::string error, Done done);

    /// False from a transfer that could not reach its server until one that could.
    bool reachable() const { return reachable_; }
    bool busy() const { return !transfers_.empty() || !refused_.empty(); }

    /// Moves the transfers on and hands over those that have finished. With `wait`, first waits for all of them.
    void poll(bool wait);

private:
    struct Transfer;

    Transfer& begin(const Object& owner, const std::string& address, Done done);

    void* multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<std::pair<Callback<const HttpAnswer&>, std::string>> refused_;
    bool reachable_ = true;
};

/// The running engine's.
Http& http();

} // namespace zuv
