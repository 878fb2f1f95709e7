/*
 * Gives a test a scratch folder whose lifetime is that of the object, with helpers that write and
 * read whole files as raw bytes.
 */
#pragma once
// A fresh folder under the system temporary directory, removed with the object.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace wh::test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "warhost-test-XXXXXX").string();
        // On failure Path_ stays empty, which is how the destructor knows there is nothing to
        // remove.
        if (mkdtemp(pattern.data()) != nullptr) Path_ = pattern;
    }
    ~TempFolder() {
        std::error_code error;
        if (!Path_.empty()) std::filesystem::remove_all(Path_, error);
    }
    // A copy would remove the same folder a second time, while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return Path_; }

    static void Write(const std::filesystem::path& file, const std::string& text) {
        // Binary mode keeps line endings exactly as given, and an existing file is replaced.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }

private:
    std::filesystem::path Path_;
};

} // namespace wh::test
