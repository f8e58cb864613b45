/*
 * Runs libmicrohttpd and turns its callbacks into one `handle` call per request. `on_request` is
 * called repeatedly for a request: it first sets up a `Pending`, then gathers the body, and at the
 * end parses a form and queues the answer. `on_completed` frees the `Pending`. The callbacks share
 * the `State`, whose routes are set before the daemon starts and only read afterwards.
 */
#include "server/http/http_server.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>

#include <cstring>
#include <stdexcept>

namespace zuv::server {

// The daemon holds a bare pointer to this, so it must keep its address and outlive the daemon's
// threads.
struct Http_Server::State {
    Http_Routes routes;
    MHD_Daemon* daemon = nullptr;
};

namespace {

/// What a connection has gathered of its request so far.
struct Pending {
    Request request;
    std::size_t limit = 0;
};

// A parameter without a value, as in "?a", is stored as empty text. When a key is repeated, the
// last value wins.
MHD_Result add_query(void* cls, MHD_ValueKind, const char* key, const char* value) {
    static_cast<Request*>(cls)->query[key] = value ? value : "";
    return MHD_YES;
}

// The library may hand over a long field in several pieces, each with the same key, so data is
// appended and not assigned. Two fields of the same name therefore run together into one value.
MHD_Result add_form_field(void* cls, MHD_ValueKind, const char* key, const char* file_name, const char*, const char*,
                          const char* data, uint64_t, size_t size) {
    auto& field = static_cast<Request*>(cls)->form[key];
    if (file_name) {
        field.file_name = file_name;
    }
    field.value.append(data, size);
    return MHD_YES;
}

/// Multipart and urlencoded bodies are read into fields; anything else stays as it came.
void read_form(MHD_Connection* connection, Request& request) {
    // The processor takes the encoding from the connection's Content-Type header. It is null when
    // it cannot be created, for instance for a multipart type without a boundary; the form then
    // stays empty and the handler still runs.
    MHD_PostProcessor* processor = MHD_create_post_processor(connection, 16 * 1024, add_form_field, &request);
    if (!processor) {
        return;
    }
    MHD_post_process(processor, request.body.data(), request.body.size());
    MHD_destroy_post_processor(processor);
}

// Runs once the headers are in and before any of the body. It copies what it needs into the
// request, since the library owns the strings.
void begin(MHD_Connection* connection, Pending& pending, const char* url, const char* method,
           const Http_Routes& routes) {
    auto& request = pending.request;
    request.method = method;
    request.path = url;
    if (const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_AUTHORIZATION)) {
        request.authorization = value;
    }
    if (const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_TYPE)) {
        request.content_type = value;
    }
    MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, add_query, &request);
    // Asked for here because the limit must be known before the first piece of the body is counted
    // against it.
    pending.limit = routes.body_limit(request.method, request.path);
}

// The body is copied because the library sends it after this function returns, when `response` may
// be gone.
MHD_Result answer(MHD_Connection* connection, const Response& response) {
    MHD_Response* reply = MHD_create_response_from_buffer(response.body.size(), const_cast<char*>(response.body.data()),
                                                          MHD_RESPMEM_MUST_COPY);
    MHD_add_response_header(reply, MHD_HTTP_HEADER_CONTENT_TYPE, response.content_type.c_str());
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(response.status), reply);
    // This gives up only our own reference; a queued reply is kept by the library until it is
    // sent.
    MHD_destroy_response(reply);
    return queued;
}

MHD_Result on_request(void* cls, MHD_Connection* connection, const char* url, const char* method, const char*,
                      const char* upload_data, size_t* upload_data_size, void** connection_state) {
    auto& routes = static_cast<Http_Server::State*>(cls)->routes;
    // A null state marks the first call of a request. It must return without an answer so that the
    // library goes on to read the body.
    if (!*connection_state) {
        auto* pending = new Pending();
        begin(connection, *pending, url, method, routes);
        *connection_state = pending;
        return MHD_YES;
    }
    auto& pending = *static_cast<Pending*>(*connection_state);
    // One call per piece of the body. With a limit of 100, a piece of 60 is kept; a following
    // piece of 50 would make 110, so it is dropped and `too_large` is set.
    if (*upload_data_size > 0) {
        // The rest of an oversize body is read and dropped, so that the refusal reaches the client.
        if (pending.request.body.size() + *upload_data_size > pending.limit) {
            pending.request.too_large = true;
        } else {
            pending.request.body.append(upload_data, *upload_data_size);
        }
        *upload_data_size = 0;
        // The size was set to 0 to report the piece as consumed; otherwise the library would offer
        // the same bytes again.
        return MHD_YES;
    }
    // A call with no data after the first one means that the body is complete. The type is
    // compared by its start because parameters such as the boundary may follow it.
    if (!pending.request.too_large && !pending.request.body.empty() &&
        (pending.request.content_type.starts_with(MHD_HTTP_POST_ENCODING_MULTIPART_FORMDATA) ||
         pending.request.content_type.starts_with(MHD_HTTP_POST_ENCODING_FORM_URLENCODED))) {
        read_form(connection, pending.request);
    }
    return answer(connection, routes.handle(pending.request));
}

// The library calls this however the request ended, also after a timeout or a lost connection, so
// the `Pending` is freed here and nowhere else.
void on_completed(void*, MHD_Connection*, void** connection_state, MHD_RequestTerminationCode) {
    delete static_cast<Pending*>(*connection_state);
    *connection_state = nullptr;
}

} // namespace

Http_Server::Http_Server(const Http_Options& options, Http_Routes routes) : state_(std::make_unique<State>()) {
    // Must come before the daemon starts, as requests can arrive before the constructor returns.
    state_->routes = std::move(routes);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(options.port));
    // Takes only a dotted IPv4 address; a host name such as "localhost" is refused.
    if (inet_pton(AF_INET, options.host.c_str(), &address.sin_addr) != 1) {
        throw std::runtime_error("not an IPv4 address: " + options.host);
    }

    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ERROR_LOG;
    const bool tls = !options.tls_certificate.empty();
    if (tls) {
        flags |= MHD_USE_TLS;
    }
    // Each option array has to finish with `MHD_OPTION_END`. Passing one as `MHD_OPTION_ARRAY`
    // lets a single start call serve both plain HTTP and TLS.
    MHD_OptionItem tls_options[] = {
        {MHD_OPTION_HTTPS_MEM_CERT, 0, const_cast<char*>(options.tls_certificate.c_str())},
        {MHD_OPTION_HTTPS_MEM_KEY, 0, const_cast<char*>(options.tls_key.c_str())},
        {MHD_OPTION_END, 0, nullptr},
    };
    MHD_OptionItem no_options[] = {{MHD_OPTION_END, 0, nullptr}};
    // The port argument is 0 because `MHD_OPTION_SOCK_ADDR` supplies the port. The arguments are
    // variadic and not converted, so the numbers must be passed as unsigned. The timeout is in
    // seconds.
    state_->daemon = MHD_start_daemon(flags, 0, nullptr, nullptr, on_request, state_.get(), MHD_OPTION_SOCK_ADDR,
                                      &address, MHD_OPTION_THREAD_POOL_SIZE, static_cast<unsigned>(options.threads),
                                      MHD_OPTION_NOTIFY_COMPLETED, on_completed, nullptr, MHD_OPTION_CONNECTION_TIMEOUT,
                                      30U, MHD_OPTION_CONNECTION_LIMIT, 4096U, MHD_OPTION_ARRAY,
                                      tls ? tls_options : no_options, MHD_OPTION_END);
    if (!state_->daemon) {
        throw std::runtime_error("cannot listen on " + options.host + ":" + std::to_string(options.port));
    }
    // Read back from the daemon, since with port 0 the system chooses the port.
    port_ = MHD_get_daemon_info(state_->daemon, MHD_DAEMON_INFO_BIND_PORT)->port;
}

// Stopping waits for the daemon's threads. The destructor's body runs before `state_` is
// destroyed, so no callback can reach a freed `State`.
Http_Server::~Http_Server() {
    MHD_stop_daemon(state_->daemon);
}

} // namespace zuv::server
