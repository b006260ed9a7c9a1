#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

/// The fields of a query or a form, in order and unescaped.
using Form = std::vector<std::pair<std::string, std::string>>;

/// A request as a server sees it. The query and the body are still escaped.
struct HttpRequest {
    /// "GET" or "POST".
    std::string method;
    /// From its leading slash, without the query.
    std::string path;
    std::string query;
    std::string body;
};

struct HttpReply {
    int status = 200;
    std::string body;
};

using HttpHandler = std::function<HttpReply(const HttpRequest&)>;

/// Every byte but letters, digits, "-", "_" and "." becomes %XX.
std::string EscapeUrl(std::string_view text);
/// Also reads "+" as a space. A "%" without two hexadecimal digits stays as it is.
std::string UnescapeUrl(std::string_view text);
/// "a=1&b=".
std::string EncodeForm(const Form& form);
/// A field without "=" has an empty value.
Form DecodeForm(std::string_view text);

} // namespace qv
