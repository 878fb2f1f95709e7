// The warhost executable as a player or a script starts it: exit status for
// usage errors and failures in both hosts (the window one under a virtual
// display), the headless run's first line, --help and --version, and runs
// that --seed and --clock make reproducible.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int RunTimeoutSeconds = 240; ///< a hung run fails the case instead of the whole suite

// Binary mode keeps the bytes as written, which the PNG and save comparisons rely on. A missing or
// empty file reads as an empty string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Outcome {
    int Status = -1; ///< exit status; -1 killed or not started
    std::string Out, Err;
};

class Scratch {
public:
    Scratch() {
        // mkdtemp needs the six trailing X characters and writes the chosen name over them in
        // place, hence the writable string. When it fails, Root_ stays empty and the destructor
        // removes nothing.
        std::string pattern = (fs::temp_directory_path() / "warhost-cli-XXXXXX").string();
        if (mkdtemp(pattern.data())) Root_ = pattern;
    }
    ~Scratch() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        if (!Root_.empty()) fs::remove_all(Root_, ec);
    }
    const fs::path& Root() const { return Root_; }

private:
    fs::path Root_;
};

/// Runs the built executable with `args`. `display` empty: no display in its
/// environment (headless); otherwise the X display to open.
Outcome RunWarhost(const std::vector<std::string>& args, const std::string& display,
                   const fs::path& scratch) {
    // Files take the output instead of pipes, so a talkative child can't block on a full pipe
    // while the parent only polls. A second run in the same scratch folder truncates them, which
    // is fine because Outcome holds its own copy of the text.
    const fs::path out = scratch / "stdout.txt", err = scratch / "stderr.txt";
    const pid_t pid = fork();
    if (pid == 0) {
        const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(o, 1);
        dup2(e, 2);
        // A Wayland session inherited from the desktop is hidden, leaving DISPLAY alone to say
        // whether and where a window can open.
        unsetenv("WAYLAND_DISPLAY");
        if (display.empty())
            unsetenv("DISPLAY");
        else
            setenv("DISPLAY", display.c_str(), 1);
        // OpenAL Soft's null driver lets the game start on a machine without a sound device.
        setenv("ALSOFT_DRIVERS", "null", 1);
        // The default data folder must never be a real player's.
        setenv("XDG_DATA_HOME", (scratch / "xdg").c_str(), 1);
        std::vector<char*> argv;
        std::string exe = WARHOST_EXE;
        argv.push_back(exe.data());
        // execv takes pointers to writable characters, so they point into this copy; neither it
        // nor exe may change between here and the call.
        std::vector<std::string> copy = args;
        for (std::string& a : copy)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers inherited
        // from the test process, and the parent sees status 127.
        _exit(127);
    }
    Outcome result;
    if (pid < 0) return result;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(RunTimeoutSeconds);
    // With WNOHANG, waitpid returns 0 as long as the child is running, so the loop can watch the
    // deadline between polls.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // The blocking wait reaps the killed child so that no zombie is left. Status stays -1
            // and the output files aren't read.
            waitpid(pid, &status, 0);
            result.Err = "timed out";
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A child ended by a signal has no exit status and is reported as -1, which no expected status
    // in these tests matches.
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.Out = ReadAll(out);
    result.Err = ReadAll(err);
    return result;
}

// Splits at newlines and drops empty lines, so a trailing newline or a blank line doesn't change a
// count: "a\n\nb\n" gives two lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

/// An Xvfb of our own for the window cases; parallel test processes pick
/// different display numbers, and a taken one makes Xvfb exit, so the next is tried.
class VirtualDisplay {
public:
    VirtualDisplay() {
        // Display numbers fall between 100 and 899. For process 1000 the first try is 100 + 1000 %
        // 800 = 300 and the second 100 + 1131 % 800 = 431. The loop ends once StartOn has set
        // Name_.
        for (int attempt = 0; attempt < 8 && Name_.empty(); ++attempt)
            StartOn(100 + int((getpid() + attempt * 131) % 800));
    }
    ~VirtualDisplay() {
        if (Pid_ > 0) {
            kill(Pid_, SIGTERM);
            waitpid(Pid_, nullptr, 0);
        }
    }
    // Empty when no server came up; the window test then skips itself.
    const std::string& Name() const { return Name_; }

private:
    void StartOn(int n) {
        const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(n);
        // Either file marks the number as taken, so the attempt ends before a server is started.
        if (fs::exists(socket) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) return;
        const std::string name = ":" + std::to_string(n);
        Pid_ = fork();
        if (Pid_ == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp", nullptr);
            // Without Xvfb on the path execlp returns, and this exit is what the parent's polling
            // notices.
            _exit(127);
        }
        if (Pid_ < 0) return;
        for (int i = 0; i < 200; ++i) { // up to 10 s for the server to listen
            // Checked before the socket, so a server that has already quit isn't taken for a
            // running one. The wait has reaped it, and Pid_ goes back to 0 so that the destructor
            // can't signal an unrelated process that was given the same number.
            if (waitpid(Pid_, nullptr, WNOHANG) == Pid_) {
                Pid_ = 0;
                return;
            }
            // The socket appears when the server is ready for clients, and only then is the name
            // published.
            if (fs::exists(socket)) {
                Name_ = name;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    pid_t Pid_ = 0;
    std::string Name_;
};

struct ExitCase {
    const char* Name;
    std::vector<std::string> Args; ///< "{data}" and "{scratch}" are replaced
    // 0 for a normal run, 1 for a failure, 2 for a usage error; 2 also turns on the extra checks
    // in CheckCases.
    int Status;
    const char* Says; ///< a fragment of the one line a usage error prints; "" when not checked
};

// A design-data folder that cannot be read stops start-up.
void MakeBrokenAssets(const fs::path& assets) {
    fs::create_directories(assets / "Config");
    std::ofstream(assets / "Config" / "AchievementData.bytes") << "damaged";
}

// Works on its own copy of the arguments and replaces the first occurrence of each key in an
// argument. With the scratch folder /tmp/s, "{scratch}/shot.png" becomes "/tmp/s/shot.png"; an
// argument without a key passes through unchanged.
std::vector<std::string> Expand(std::vector<std::string> args, const fs::path& scratch) {
    for (std::string& a : args) {
        for (const auto& [key, value] : std::map<std::string, std::string>{
                 {"{data}", (scratch / "data").string()}, {"{scratch}", scratch.string()}}) {
            if (const auto at = a.find(key); at != std::string::npos) a.replace(at, key.size(), value);
        }
    }
    return args;
}

void CheckCases(const std::vector<ExitCase>& cases, const std::string& display) {
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new folder for each case, since the prefs.json check below would otherwise find the
        // file of an earlier run.
        Scratch scratch;
        ASSERT_FALSE(scratch.Root().empty());
        // Made for all cases, but read only by those that pass "{scratch}/broken" as --assets.
        MakeBrokenAssets(scratch.Root() / "broken");
        const Outcome r = RunWarhost(Expand(c.Args, scratch.Root()), display, scratch.Root());
        EXPECT_EQ(r.Status, c.Status) << r.Err;
        if (c.Status == 2) {
            // A usage error is one line, and the run never started.
            const std::vector<std::string> lines = Lines(r.Err);
            // ASSERT rather than EXPECT, because the next check indexes the first line. It leaves
            // CheckCases, so the remaining cases of the table don't run.
            ASSERT_EQ(lines.size(), 1u) << r.Err;
            EXPECT_NE(lines[0].find(c.Says), std::string::npos) << lines[0];
            // This path is what "{data}" expands to in Quick, so it is where the run would have
            // written its preferences.
            EXPECT_FALSE(fs::exists(scratch.Root() / "data" / "prefs.json"));
        }
    }
}

// Valid options shared by the exit cases. The "normal run" rows use them without a mistake, which
// shows that the other rows fail because of what they add.
const std::vector<std::string> Quick = {"--frames", "3", "--data-dir", "{data}", "--seed", "1"};

std::vector<std::string> With(std::vector<std::string> extra) {
    std::vector<std::string> args = Quick;
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

TEST(WarhostExit, HeadlessUsageErrorsAndFailures) {
    CheckCases(
        {
            {"a normal run", With({"--headless"}), 0, ""},
            {"unknown option", With({"--headless", "--fast"}), 2, "--fast"},
            {"bad size", With({"--headless", "--size", "12x"}), 2, "--size"},
            {"bad log level", With({"--headless", "--log-level", "loud"}), 2, "loud"},
            {"bad clock", With({"--headless", "--clock", "yesterday"}), 2, "--clock"},
            {"unknown device section", With({"--headless", "--device", "nosuch.Fill=false"}), 2, "nosuch"},
            {"unknown screen", With({"--headless", "--show-screen", "NoSuchUI"}), 2, "screens: TestUI"},
            {"screenshot headless", With({"--headless", "--screenshot", "{scratch}/shot.png"}), 2, "window"},
            {"start-up stops", With({"--headless", "--assets", "{scratch}/broken"}), 1, ""},
            {"a simulation of the chapter level", With({"--headless", "--simulate", "pve"}), 2, "pve"},
            {"an unknown simulation", With({"--headless", "--simulate", "chess"}), 2, "chess"},
            {"matches without a simulation", With({"--headless", "--matches", "3"}), 2, "--matches"},
            {"no matches", With({"--headless", "--simulate", "pvp", "--matches", "0"}), 2, "--matches"},
            {"an unknown battle", With({"--headless", "--battle", "chess"}), 2, "--battle"},
        },
        "");
}

TEST(WarhostExit, WindowUsageErrorsAndFailures) {
#if !WARHOST_WINDOWED
    GTEST_SKIP() << "this build has no window backend";
#else
    // One server serves all the window runs below and is stopped when the test returns.
    VirtualDisplay display;
    if (display.Name().empty()) GTEST_SKIP() << "Xvfb could not be started (install the xvfb package)";
    CheckCases(
        {
            {"a normal run", Quick, 0, ""},
            {"unknown screen", With({"--show-screen", "NoSuchUI"}), 2, "screens: TestUI"},
            // A shown screen leaves static events as it goes at exit; they must still be there.
            {"a screen shown until the end", With({"--show-screen", "ResourceUI"}), 0, ""},
            {"unknown device section", With({"--device", "nosuch.Fill=false"}), 2, "nosuch"},
            {"start-up stops", With({"--assets", "{scratch}/broken"}), 1, ""},
            {"screenshot cannot be written", With({"--screenshot", "{scratch}/no/such/folder/shot.png"}), 1,
             ""},
            {"start-up stops, picture or not",
             With({"--assets", "{scratch}/broken", "--screenshot", "{scratch}/shot.png"}), 1, ""},
        },
        display.Name());

    // A written picture has the window's size.
    Scratch scratch;
    // The size differs from the default of 540x960, so a picture that ignored --size would fail.
    const Outcome r =
        RunWarhost(Expand(With({"--size", "240x320", "--screenshot", "{scratch}/shot.png"}), scratch.Root()),
                   display.Name(), scratch.Root());
    ASSERT_EQ(r.Status, 0) << r.Err;
    const std::string png = ReadAll(scratch.Root() / "shot.png");
    // A PNG starts with an 8-byte signature, then the IHDR chunk's 4-byte length and 4-byte type.
    // The width follows at byte 16 and the height at byte 20, so 24 bytes are needed.
    ASSERT_GE(png.size(), 24u);
    const auto be32 = [&](std::size_t at) {
        // Each byte goes through uint8_t first, because a signed char would be sign-extended: the
        // width 240 ends in the byte F0, which would otherwise turn into FFFFFFF0. The height 320
        // is stored as 00 00 01 40, that is 256 + 64.
        return (unsigned(std::uint8_t(png[at])) << 24) | (unsigned(std::uint8_t(png[at + 1])) << 16) |
               (unsigned(std::uint8_t(png[at + 2])) << 8) | unsigned(std::uint8_t(png[at + 3]));
    };
    EXPECT_EQ(be32(16), 240u);
    EXPECT_EQ(be32(20), 320u);
#endif
}

TEST(WarhostRun, HeadlessSaysWhatRunsWhereTheDataIsAndHowToStop) {
    Scratch scratch;
    const fs::path data = scratch.Root() / "data";
    const Outcome r =
        RunWarhost({"--headless", "--frames", "3", "--data-dir", data.string()}, "", scratch.Root());
    ASSERT_EQ(r.Status, 0) << r.Err;
    const std::vector<std::string> lines = Lines(r.Err);
    ASSERT_EQ(lines.size(), 1u) << "the default level shows only the banner:\n" << r.Err;
    EXPECT_EQ(lines[0], "warhost: the game runs headless (no window) for 3 frames; data folder " +
                            data.string() + "; press Ctrl-C to stop sooner");
    // The banner goes to stderr, leaving stdout to results such as the match lines of --simulate.
    EXPECT_EQ(r.Out, "");
}

TEST(WarhostRun, LogLevelsAddLines) {
    // The levels are cumulative. HidesMore of one row is also the first entry in Shows of the
    // next, so each such line is proved absent at one level and present at the one after it.
    struct LevelCase {
        const char* Level;
        std::vector<std::string> Shows; ///< fragments this level prints
        const char* HidesMore;          ///< a fragment of the next lower level; "" for none
    } cases[] = {
        {"error", {"warhost: the game runs headless"}, "start-up 1/16"},
        {"info", {"start-up 1/16", "PlayerData: save "}, "host: headless, seed 3"},
        {"debug", {"host: headless, seed 3", "prefs.json: none yet, 0 keys"}, ""},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.Level);
        Scratch scratch;
        const Outcome r = RunWarhost({"--headless", "--frames", "2", "--seed", "3", "--log-level", c.Level,
                                      "--data-dir", (scratch.Root() / "data").string()},
                                     "", scratch.Root());
        ASSERT_EQ(r.Status, 0) << r.Err;
        for (const std::string& fragment : c.Shows)
            EXPECT_NE(r.Err.find(fragment), std::string::npos) << fragment << " in\n" << r.Err;
        // An empty fragment has to be skipped, since find would match it at position 0 and the
        // check would fail.
        if (*c.HidesMore) {
            EXPECT_EQ(r.Err.find(c.HidesMore), std::string::npos) << r.Err;
        }
    }
}

TEST(WarhostRun, HelpShowsTheDefaultsAndVersionTheGameVersion) {
    Scratch scratch;
    // Help and version text is expected on stdout. The data folder in the help comes from the
    // XDG_DATA_HOME that RunWarhost sets, which shows that the default is worked out from the
    // environment.
    const Outcome help = RunWarhost({"--help"}, "", scratch.Root());
    EXPECT_EQ(help.Status, 0);
    for (const std::string& fragment :
         {std::string("--size TEXT=540x960"), std::string("--log-level TEXT=error"),
          (scratch.Root() / "xdg" / "warhost").string(), std::string("--version"), std::string("--clock")})
        EXPECT_NE(help.Out.find(fragment), std::string::npos) << fragment << " in\n" << help.Out;

    const Outcome version = RunWarhost({"--version"}, "", scratch.Root());
    EXPECT_EQ(version.Status, 0);
    // Compares the complete output, newline included, so a new game version has to be entered here
    // too.
    EXPECT_EQ(version.Out, "warhost 1.1.2\n");
}

// Maps file name to content, so two folders compare equal whatever order the directory iterator
// returns.
std::map<std::string, std::string> SaveFiles(const fs::path& data) {
    std::map<std::string, std::string> files;
    files["prefs.json"] = ReadAll(data / "prefs.json");
    for (const auto& entry : fs::directory_iterator(data / "GameDB"))
        files[entry.path().filename().string()] = ReadAll(entry.path());
    return files;
}

TEST(WarhostRun, TheSameSeedAndClockWriteTheSameSaves) {
    Scratch scratch;
    const auto run = [&](const std::string& name, const std::string& clock) {
        // Each run has its own data folder and so starts without the saves of the one before.
        const fs::path data = scratch.Root() / name;
        const Outcome r = RunWarhost(
            {"--headless", "--frames", "90", "--seed", "7", "--clock", clock, "--data-dir", data.string()},
            "", scratch.Root());
        EXPECT_EQ(r.Status, 0) << r.Err;
        return SaveFiles(data);
    };
    const auto first = run("a", "2026-03-01T08:00:00");
    const auto second = run("b", "2026-03-01T08:00:00");
    const auto later = run("c", "2026-03-02T08:00:00");
    // The fixed count also keeps the comparison below from passing on two nearly empty maps.
    ASSERT_EQ(first.size(), 11u) << "prefs.json and ten sections";
    EXPECT_EQ(first, second);
    // The control: the clock reaches the save, so a run with another one differs.
    EXPECT_NE(first.at("PlayBaseData.dat"), later.at("PlayBaseData.dat"));
}

TEST(WarhostSimulate, TwoProcessesPlayTheSameMatchFromTheSameSeedAndAnotherFromAnother) {
    Scratch scratch;
    const auto run = [&](const std::string& name, std::vector<std::string> extra) {
        std::vector<std::string> args = {"--headless", "--simulate", "pvp", "--seed", "5", "--clock",
                                         "2026-03-01T08:00:00", "--data-dir", (scratch.Root() / name).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        const Outcome r = RunWarhost(args, "", scratch.Root());
        EXPECT_EQ(r.Status, 0) << r.Err;
        return Lines(r.Out);
    };
    const std::vector<std::string> two = run("a", {"--matches", "2"});
    // Without --matches a single match is played. Its line must equal the first of the two above,
    // so asking for more matches must not alter the first.
    const std::vector<std::string> one = run("b", {});
    ASSERT_EQ(two.size(), 2u);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], two[0]) << "the same seed in another process";
    // Returns the text between "key=" and the next space or the end of the line, or an empty
    // string when the key is absent. In "seed=5 placing=3", "seed" is found at 0 and the space at
    // 6, so the length is 6 - 0 - 4 - 1 = 1 and the result "5".
    const auto field = [](const std::string& line, const std::string& key) {
        const auto at = line.find(key + "=");
        if (at == std::string::npos) return std::string();
        const auto end = line.find(' ', at);
        return line.substr(at + key.size() + 1, end == std::string::npos ? std::string::npos : end - at - key.size() - 1);
    };
    EXPECT_EQ(field(two[0], "seed"), "5");
    // Each further match takes the next seed: --seed 5 gives 5, then 6.
    EXPECT_EQ(field(two[1], "seed"), "6");
    for (const std::string& line : two) {
        for (const char* key : {"placing", "won", "winner", "seconds", "units", "kills", "casts", "buffs"})
            EXPECT_FALSE(field(line, key).empty()) << key << " in " << line;
        EXPECT_EQ(field(line, "digest").size(), 16u) << line;
        EXPECT_EQ(line.find("finished=0"), std::string::npos) << line;
    }
    // Guards against a digest that ignores the match, which would make the equality above prove
    // little.
    EXPECT_NE(field(two[0], "digest"), field(two[1], "digest"));
}

} // namespace

TEST(WarhostSimulate, AChapterLevelPlaysToItsResultInTheArenaLineFormat) {
    Scratch scratch;
    const auto run = [&](const std::string& name) {
        const Outcome r = RunWarhost({"--headless", "--simulate", "pve", "--level", "1001", "--seed", "4", "--clock",
                                      "2026-03-01T08:00:00", "--data-dir", (scratch.Root() / name).string()},
                                     "", scratch.Root());
        EXPECT_EQ(r.Status, 0) << r.Err;
        return Lines(r.Out);
    };
    const std::vector<std::string> first = run("a");
    const std::vector<std::string> again = run("b");
    // Has to come before first[0] is read, and also keeps two empty outputs from passing as equal.
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first, again) << "the same seed plays the same level";
    const std::string& line = first[0];
    // rfind with position 0 tests for a prefix, so the order of these keys and their values are
    // fixed while the seconds may vary.
    EXPECT_EQ(line.rfind("seed=4 placing=1 won=1 winner=0 seconds=", 0), 0u) << line;
    // The leading space makes the whole key match, not the tail of a longer one.
    for (const char* key : {" units=", " kills=", " digest="}) EXPECT_NE(line.find(key), std::string::npos) << line;
    EXPECT_EQ(line.find("finished=0"), std::string::npos) << line;

    // The level is required for this simulation. No --data-dir is given, so the default folder
    // applies, which RunWarhost has moved into the scratch folder.
    const Outcome noLevel = RunWarhost({"--headless", "--simulate", "pve"}, "", scratch.Root());
    EXPECT_EQ(noLevel.Status, 2);
    EXPECT_NE(noLevel.Err.find("--level"), std::string::npos) << noLevel.Err;
}
