#pragma once

#include "engine/io/Record.h"
#include "engine/net/Http.h"

namespace qv::server {

/// A request that cannot be served as it stands. The message never quotes a value.
class BadRequest : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The fields of a request. Asking for one that is missing, too long or malformed throws BadRequest.
class Fields {
public:
    static constexpr size_t kLongestText = 512;
    static constexpr size_t kLongestDocument = 65536;

    explicit Fields(Form sent) : form(std::move(sent)) {}

    /// The first key.
    std::string_view Action() const;

    /// Valid UTF-8 without a zero byte.
    std::string Text(std::string_view key, size_t longest = kLongestText) const;
    int Integer(std::string_view key) const;
    /// 1 or -1.
    int Sign(std::string_view key) const;

    template <class T>
    T Document(std::string_view key) const
    {
        std::optional<T> record = Record::Parse<T>(Text(key, kLongestDocument));
        // Other players will be sent it with every member written out, so that is the size that counts.
        if (!record || Record::ToText(*record).size() > kLongestDocument)
            Refuse(key);
        return std::move(*record);
    }

    [[noreturn]] static void Refuse(std::string_view key);

private:
    Form form;
};

} // namespace qv::server
