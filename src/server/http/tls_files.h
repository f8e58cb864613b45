#pragma once

#include <string>

namespace zuv::server {

/// Empty when the PEM texts are a certificate and the private key that belongs to it; otherwise what is wrong, in a
/// few words that name `--tls-cert` or `--tls-key`.
std::string tls_problem(const std::string& certificate_pem, const std::string& key_pem);

} // namespace zuv::server
