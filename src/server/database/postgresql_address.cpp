#include "server/database/postgresql_address.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace zuv::server {

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

/// "%40" stands for "@", so that a password may hold the characters that divide the address.
std::string percent_decoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hex_digit(text[i + 1]) >= 0 && hex_digit(text[i + 2]) >= 0) {
            decoded += static_cast<char>(hex_digit(text[i + 1]) * 16 + hex_digit(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

} // namespace

std::string postgresql_keywords(const std::string& address) {
    std::string_view rest = address;
    rest.remove_prefix(std::min(rest.size(), rest.find("://") + 3));
    std::string keywords;
    const auto add = [&keywords](std::string_view name, const std::string& value) {
        if (value.empty()) {
            return;
        }
        std::string quoted;
        for (char c : value) {
            if (c == '\\' || c == '\'') {
                quoted += '\\';
            }
            quoted += c;
        }
        keywords.append(keywords.empty() ? "" : " ").append(name).append("='").append(quoted).append("'");
    };

    std::string_view parameters;
    if (const auto question = rest.find('?'); question != std::string_view::npos) {
        parameters = rest.substr(question + 1);
        rest = rest.substr(0, question);
    }
    std::string_view name;
    if (const auto slash = rest.find('/'); slash != std::string_view::npos) {
        name = rest.substr(slash + 1);
        rest = rest.substr(0, slash);
    }
    if (const auto at = rest.rfind('@'); at != std::string_view::npos) {
        const std::string_view login = rest.substr(0, at);
        rest = rest.substr(at + 1);
        const auto colon = login.find(':');
        add("user", percent_decoded(login.substr(0, colon)));
        if (colon != std::string_view::npos) {
            add("password", percent_decoded(login.substr(colon + 1)));
        }
    }
    const auto colon = rest.rfind(':');
    add("host", percent_decoded(rest.substr(0, colon)));
    if (colon != std::string_view::npos) {
        add("port", percent_decoded(rest.substr(colon + 1)));
    }
    add("dbname", percent_decoded(name));

    while (!parameters.empty()) {
        const auto amp = parameters.find('&');
        const std::string_view pair = parameters.substr(0, amp);
        parameters = amp == std::string_view::npos ? std::string_view() : parameters.substr(amp + 1);
        const auto equals = pair.find('=');
        const std::string key = percent_decoded(pair.substr(0, equals));
        // The name stands unquoted among the keywords, so it may not carry a space, a quote or an "=".
        if (key.empty() || !std::ranges::all_of(key, [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; })) {
            throw std::runtime_error("not a PostgreSQL address parameter: " + key);
        }
        add(key, equals == std::string_view::npos ? std::string() : percent_decoded(pair.substr(equals + 1)));
    }
    return keywords;
}

} // namespace zuv::server
