#include "engine/device/DeviceEventLog.h"

#include <system_error>

#include "engine/core/Log.h"

namespace wh {

DeviceEventLog::DeviceEventLog(std::filesystem::path folder) {
    if (folder.empty()) return;
    File_ = folder / FileName;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    Out_.open(File_, std::ios::app | std::ios::binary);
    if (!Out_) {
        Failed_ = true;
        Log::Error("analytics record: cannot open " + File_.string() + "; keeping it in memory only");
    }
}

void DeviceEventLog::Append(nlohmann::ordered_json line) {
    std::lock_guard lock(Mutex_);
    nlohmann::ordered_json stamped;
    stamped["seq"] = ++Seq_;
    for (auto& [key, value] : line.items())
        stamped[key] = std::move(value);
    if (Out_.is_open() && !Failed_) {
        // Invalid UTF-8 from game text is replaced rather than aborting the write.
        Out_ << stamped.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        Out_.flush();
        if (!Out_) {
            Failed_ = true;
            Log::Error("analytics record: writing " + File_.string() + " failed; keeping it in memory only");
        }
    }
    if (Lines_.size() >= MaxMemoryLines) Lines_.erase(Lines_.begin());
    Lines_.push_back(std::move(stamped));
}

std::vector<nlohmann::ordered_json> DeviceEventLog::Lines() const {
    std::lock_guard lock(Mutex_);
    return Lines_;
}

} // namespace wh
