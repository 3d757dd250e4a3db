/*
 * The function passes through create, write, close and rename, and a failure at any step removes
 * the part file and returns the reason as text.
 */
#include "engine/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

std::optional<std::string> WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path part = file;
    part += ".part";
    // The removal's own error is ignored so that the caller gets the first failure.
    const auto fail = [&part](const std::string& why) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        return std::optional<std::string>(why);
    };
    {
        // Streams need not set errno, so it is cleared first; a leftover value would otherwise be
        // reported as the cause.
        errno = 0;
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out)
            return fail("cannot create " + part.string() + (errno ? ": " + std::string(std::strerror(errno)) : ""));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        // Closed before the rename, so that a late write error is caught while the target is still
        // untouched.
        out.close();
        // A short write (a full disk) shows at the write, the flush or the close.
        if (!out)
            return fail("cannot write " + part.string() + (errno ? ": " + std::string(std::strerror(errno)) : ""));
    }
    std::error_code ec;
    std::filesystem::rename(part, file, ec);
    if (ec) return fail("cannot rename " + part.string() + " to " + file.string() + ": " + ec.message());
    return std::nullopt;
}

}  // namespace engine
