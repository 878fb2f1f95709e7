#include "engine/formats/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace wh {
namespace {

bool Fail(std::string* error, std::string text) {
    if (error) {
        *error = std::move(text);
    }
    return false;
}

std::string Errno() {
    return std::strerror(errno);
}

} // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view content, std::string* error) {
    std::error_code ec;
    const auto parent = path.parent_path();
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, ec);
        if (ec) {
            return Fail(error, path.string() + ": cannot create folder: " + ec.message());
        }
    }
    std::filesystem::path temp = path;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Fail(error, temp.string() + ": cannot create: " + Errno());
    }
    auto abandon = [&](const std::string& what) {
        const std::string reason = temp.string() + ": " + what + ": " + Errno();
        ::close(fd);
        ::unlink(temp.c_str());
        return Fail(error, reason);
    };
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return abandon("write failed");
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        return abandon("flush failed");
    }
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        return Fail(error, temp.string() + ": close failed: " + Errno());
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string reason = path.string() + ": cannot replace: " + Errno();
        ::unlink(temp.c_str());
        return Fail(error, reason);
    }
    // Make the rename itself durable.
    const int dir = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, std::size_t maxBytes,
                                            std::string* error) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        Fail(error, path.string() + ": cannot open: " + Errno());
        return std::nullopt;
    }
    std::string content;
    char buffer[65536];
    for (;;) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, file);
        if (n == 0) {
            break;
        }
        if (content.size() + n > maxBytes) {
            std::fclose(file);
            Fail(error, path.string() + ": larger than " + std::to_string(maxBytes) + " bytes");
            return std::nullopt;
        }
        content.append(buffer, n);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        Fail(error, path.string() + ": read failed");
        return std::nullopt;
    }
    return content;
}

} // namespace wh
