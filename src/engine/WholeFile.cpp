#include "engine/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

/// What `type` is when it may not be replaced; empty for a regular file, none at all, or one that
/// cannot be told (the write then gives the reason).
std::string SpecialKind(std::filesystem::file_type type) {
    switch (type) {
        case std::filesystem::file_type::directory:
            return "a directory";
        case std::filesystem::file_type::block:
        case std::filesystem::file_type::character:
            return "a device";
        case std::filesystem::file_type::fifo:
            return "a FIFO";
        case std::filesystem::file_type::socket:
            return "a socket";
        default:
            return {};
    }
}

}  // namespace

std::optional<std::string> WriteWholeFile(const std::filesystem::path& requested, std::string_view bytes) {
    // A link to a regular file is written through: the file it names is replaced and the link stays.
    std::filesystem::path file = requested;
    std::error_code ec;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(requested, ec))) {
        file = std::filesystem::canonical(requested, ec);
        if (ec) return "cannot follow the link " + requested.string() + ": " + ec.message();
    }
    // Anything else that is there already (a device, a FIFO, a directory) is left as it is.
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (const std::string kind = SpecialKind(status.type()); !kind.empty()) {
        return requested.string() + " is " + kind + ", not a regular file";
    }
    std::filesystem::path part = file;
    part += ".part";
    const auto fail = [&part](const std::string& why) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        return std::optional<std::string>(why);
    };
    {
        errno = 0;
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out)
            return fail("cannot create " + part.string() + (errno ? ": " + std::string(std::strerror(errno)) : ""));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        out.close();
        // A short write (a full disk) shows at the write, the flush or the close.
        if (!out)
            return fail("cannot write " + part.string() + (errno ? ": " + std::string(std::strerror(errno)) : ""));
    }
    std::filesystem::rename(part, file, ec);
    if (ec) return fail("cannot rename " + part.string() + " to " + file.string() + ": " + ec.message());
    return std::nullopt;
}

}  // namespace engine
