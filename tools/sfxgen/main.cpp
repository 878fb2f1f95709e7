// sfxgen: writes the game's synthesised sounds as 16-bit PCM WAV files.
//   sfxgen --output DIR [--stamp FILE] [NAME...]   writes DIR/<name>.wav (all, or the names given)
//   sfxgen --list                                  prints the names and what they are for
// A file is rewritten only when its bytes change, so a rebuild that changes
// nothing touches nothing downstream.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"
#include "tools/sfxgen/SoundCatalogue.h"

namespace fs = std::filesystem;
using namespace wh;

namespace {

// Exit status 2 means a bad command line; failures while working return 1 from main, so a calling
// script can tell them apart.
int Usage() {
    std::fprintf(stderr, "usage: sfxgen --output DIR [--stamp FILE] [NAME...] | --list\n");
    return 2;
}

bool SameBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    // A missing file also leaves here, because file_size then sets `ec`. A differing length
    // settles the answer without reading the contents.
    if (fs::file_size(file, ec) != bytes.size() || ec) return false;
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return old == bytes;
}

bool Write(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    // Written beside the target, for example a.wav.tmp for a.wav, so a failed write leaves the old
    // file intact and the rename stays within one directory.
    const fs::path tmp = file.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) return false;
    }
    // The block above has closed the stream by now, which matters on Windows, where an open file
    // usually cannot be renamed. The rename replaces an existing target.
    std::error_code ec;
    fs::rename(tmp, file, ec);
    return !ec;
}

} // namespace

int main(int argc, char** argv) {
    fs::path output, stamp;
    std::vector<std::string> names;
    bool list = false;
    // An option missing its value, such as a final `--output`, fails the `i + 1 < argc` test and
    // falls through to the '-' branch, which prints the usage.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--list")
            list = true;
        else if (a == "--output" && i + 1 < argc)
            output = argv[++i];
        else if (a == "--stamp" && i + 1 < argc)
            stamp = argv[++i];
        else if (!a.empty() && a[0] == '-')
            return Usage();
        else
            names.push_back(a);
    }
    if (list) {
        for (const auto& e : sfx::SoundCatalogue::Entries())
            std::printf("%-12s %-6s %s\n", e.Name, e.Kind == sfx::SoundKind::Music ? "music" : "effect",
                        e.Description);
        return 0;
    }
    if (output.empty()) return Usage();
    if (names.empty())
        for (const auto& e : sfx::SoundCatalogue::Entries())
            names.emplace_back(e.Name);

    std::error_code ec;
    // A directory that already exists is not an error and leaves `ec` clear.
    fs::create_directories(output, ec);
    if (ec) {
        std::fprintf(stderr, "sfxgen: %s: %s\n", output.string().c_str(), ec.message().c_str());
        return 1;
    }
    int failures = 0;
    // A failure is counted and the loop goes on, so one unknown name does not keep the remaining
    // sounds from being written.
    for (const std::string& name : names) {
        auto clip = sfx::SoundCatalogue::Build(name);
        if (!clip) {
            std::fprintf(stderr, "sfxgen: unknown sound '%s'\n", name.c_str());
            ++failures;
            continue;
        }
        const fs::path file = output / (name + ".wav");
        const auto bytes = WavFile::Encode(*clip);
        if (SameBytes(file, bytes)) continue;
        if (!Write(file, bytes)) {
            std::fprintf(stderr, "sfxgen: %s: cannot write\n", file.string().c_str());
            ++failures;
        }
    }
    if (failures) return 1;
    // Reached only when no sound failed. The stamp is rewritten even if every WAV was unchanged,
    // so its time moves on while theirs stay; the count covers the sounds requested, not those
    // rewritten.
    if (!stamp.empty()) {
        std::ofstream out(stamp, std::ios::trunc);
        out << names.size() << " sounds\n";
        if (!out) {
            std::fprintf(stderr, "sfxgen: %s: cannot write the stamp\n", stamp.string().c_str());
            return 1;
        }
    }
    return 0;
}
