#pragma once
// The record the analytics and attribution stand-ins keep: every call, in
// order, as one JSON object per line in "analytics.jsonl" in the data folder
// (and in memory, for tests). Lines get a sequence number "seq" from 1.
// Appends may come from any thread; one lock orders them. Identifiers and
// app tokens are never written.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace wh {

class DeviceEventLog {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr std::size_t MaxMemoryLines = 100000; ///< oldest in-memory lines are dropped beyond this

    /// Appends to folder/analytics.jsonl; an empty folder keeps lines in memory only.
    explicit DeviceEventLog(std::filesystem::path folder);
    DeviceEventLog(const DeviceEventLog&) = delete;
    DeviceEventLog& operator=(const DeviceEventLog&) = delete;

    void Append(nlohmann::ordered_json line);
    std::vector<nlohmann::ordered_json> Lines() const;
    /// Empty when only in memory.
    std::filesystem::path FilePath() const { return File_; }

private:
    std::filesystem::path File_;
    mutable std::mutex Mutex_;
    std::ofstream Out_;
    bool Failed_ = false;
    std::int64_t Seq_ = 0;
    std::vector<nlohmann::ordered_json> Lines_;
};

} // namespace wh
