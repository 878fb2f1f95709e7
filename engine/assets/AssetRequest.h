#pragma once
// An asynchronous asset load in flight. Loads complete on the next frame's
// input phase; every caller that asked for the same (kind, path) while it was
// in flight shares one request, and every callback given is called once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace wh {

class AssetRequest {
public:
    using Callback = std::function<void(const std::shared_ptr<Asset>&)>;

    AssetRequest(std::string kind, std::string path) : Kind_(std::move(kind)), Path_(std::move(path)) {}

    const std::string& Kind() const { return Kind_; }
    const std::string& Path() const { return Path_; }
    bool IsDone() const { return Done_; }
    /// 0 while in flight, 1 once done (found or not).
    float Progress() const { return Done_ ? 1.0f : 0.0f; }
    /// The asset, or null while in flight or when the load failed.
    const std::shared_ptr<Asset>& Result() const { return Result_; }
    template <class T> std::shared_ptr<T> ResultAs() const { return std::dynamic_pointer_cast<T>(Result_); }
    bool Succeeded() const { return Done_ && Result_ != nullptr; }

    /// Calls `fn` when the load is done; at once when it already is.
    void OnDone(Callback fn);

private:
    friend class AssetDatabase;
    void Complete(std::shared_ptr<Asset> result);

    std::string Kind_;
    std::string Path_;
    bool Done_ = false;
    std::shared_ptr<Asset> Result_;
    std::vector<Callback> Callbacks_;
};

} // namespace wh
