#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace zuv::server {

/// One field of a posted form.
struct Form_Field {
    std::string value;
    std::string file_name; ///< Empty for a plain field.
};

/// A whole request, as the HTTP layer collected it.
struct Request {
    std::string method;
    std::string path;
    std::string body;
    std::string authorization; ///< The Authorization header, or empty.
    std::string content_type;
    std::map<std::string, std::string> query;
    std::map<std::string, Form_Field> form; ///< Fields of a multipart or urlencoded body.
    bool too_large = false;                 ///< The body passed its limit and was cut.
};

struct Response {
    int status = 200;
    std::string body;
    std::string content_type = "application/json";
};

} // namespace zuv::server
