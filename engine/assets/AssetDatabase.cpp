/*
 * Turns a (kind, path) pair into a shared asset. Load looks in the cache first; on a miss
 * LoadUncached has Resolve check the path and find a file, reads it whole and hands the bytes to
 * the loader registered for the kind. Loaders receive the database and may load through it, so
 * loads can nest, and Loading_ records the chain. LoadAsync parks a request in Pending_ and posts
 * a task to the current World, which ends in the same Load. Load failures go through Fail, which
 * stores and logs the message.
 */
#include "engine/assets/AssetDatabase.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "engine/assets/Instantiator.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace wh {

namespace fs = std::filesystem;

namespace {

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// True when `file` lies inside `root` once both are made absolute and their
// symbolic links followed, so a link inside the tree cannot lead out of it.
bool InsideRoot(const fs::path& root, const fs::path& file) {
    std::error_code ec;
    const fs::path r = fs::weakly_canonical(root, ec);
    if (ec) return false;
    const fs::path f = fs::weakly_canonical(file, ec);
    if (ec) return false;
    // Compares whole components rather than characters, so "/data/assets2/a" is outside
    // "/data/assets": "assets" and "assets2" differ. Running out of root components means the file
    // is inside.
    auto ri = r.begin(), fi = f.begin();
    for (; ri != r.end(); ++ri, ++fi) {
        if (ri->empty()) continue; // trailing separator of the root
        if (fi == f.end() || *ri != *fi) return false;
    }
    return true;
}

bool ReadWhole(const fs::path& file, std::string& out, std::string& reason) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec) {
        reason = "cannot read (" + ec.message() + ")";
        return false;
    }
    // Checked before the buffer is allocated; a file of exactly MaxFileBytes passes.
    if (size > AssetDatabase::MaxFileBytes) {
        reason = "file of " + std::to_string(size) + " bytes is over the limit of " +
                 std::to_string(AssetDatabase::MaxFileBytes);
        return false;
    }
    // Binary mode keeps the byte count equal to file_size; where text mode folds line endings, the
    // read below would come up short and fail.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        reason = "cannot open";
        return false;
    }
    out.resize(std::size_t(size));
    if (size > 0 && !in.read(out.data(), std::streamsize(size))) {
        reason = "cannot read";
        return false;
    }
    return true;
}

} // namespace

AssetDatabase::AssetDatabase(fs::path root) : Root_(std::move(root)) {
    RegisterBuiltInKinds();
}

AssetDatabase::~AssetDatabase() {
    // Posted completions that run after this point find the token expired.
    *Alive_ = false;
}

AssetDatabase& AssetDatabase::Global() {
    static AssetDatabase db;
    return db;
}

void AssetDatabase::SetRoot(fs::path root) {
    // Cache keys do not hold the root, so old entries would otherwise answer for the new folder.
    // Requests in Pending_ stay, and load from the new root when their task runs.
    Root_ = std::move(root);
    Cache_.clear();
}

// A .json file can load as any of these five kinds, each result cached under its own kind.
// Extension order decides which file wins: with both "a.bytes" and "a.txt" present, Bytes "a"
// reads "a.bytes".
void AssetDatabase::RegisterBuiltInKinds() {
    RegisterKind(TextAsset::Kind, {".txt", ".tsv", ".json"},
                 [](const AssetFile& f, AssetDatabase&, std::string&) -> std::shared_ptr<Asset> {
                     auto a = std::make_shared<TextAsset>();
                     a->Text = f.Bytes;
                     return a;
                 });
    RegisterKind(BytesAsset::Kind, {".bytes", ".txt", ".tsv", ".json"},
                 [](const AssetFile& f, AssetDatabase&, std::string&) -> std::shared_ptr<Asset> {
                     auto a = std::make_shared<BytesAsset>();
                     a->Bytes.assign(f.Bytes.begin(), f.Bytes.end());
                     return a;
                 });
    RegisterKind(JsonAsset::Kind, {".json"},
                 [](const AssetFile& f, AssetDatabase&, std::string& reason) -> std::shared_ptr<Asset> {
                     auto a = std::make_shared<JsonAsset>();
                     if (!JsonText::Parse(f.Bytes, a->Json, reason)) return nullptr;
                     return a;
                 });
    RegisterKind(TemplateAsset::Kind, {".json"},
                 [](const AssetFile& f, AssetDatabase& db, std::string& reason) -> std::shared_ptr<Asset> {
                     return TemplateAsset::Parse(f.Path, f.Bytes, db, reason);
                 });
    RegisterKind(SceneAsset::Kind, {".json"},
                 [](const AssetFile& f, AssetDatabase& db, std::string& reason) -> std::shared_ptr<Asset> {
                     return SceneAsset::Parse(f.Path, f.Bytes, db, reason);
                 });
}

void AssetDatabase::RegisterKind(const std::string& kind, std::vector<std::string> extensions, LoadFn load) {
    if (kind.empty() || !load) {
        Log::Error("RegisterKind: a kind needs a name and a loader");
        return;
    }
    for (auto it = Cache_.begin(); it != Cache_.end();)
        it = it->first.first == kind ? Cache_.erase(it) : std::next(it);
    Kinds_[kind] = KindEntry{std::move(extensions), std::move(load)};
}

bool AssetDatabase::HasKind(std::string_view kind) const {
    return Kinds_.find(kind) != Kinds_.end();
}

bool AssetDatabase::ValidatePath(std::string_view path, std::string& reason) {
    if (path.empty()) {
        reason = "empty path";
        return false;
    }
    if (path.size() > MaxPathLength) {
        reason = "path longer than " + std::to_string(MaxPathLength) + " characters";
        return false;
    }
    // The second test catches drive prefixes such as "C:/x", which do not begin with a slash.
    if (path.front() == '/' || (path.size() >= 2 && path[1] == ':')) {
        reason = "absolute paths are not resource paths";
        return false;
    }
    for (char c : path) {
        if (c == '\\') {
            reason = "backslash in path (use '/')";
            return false;
        }
        // Without the cast, bytes from 0x80 up are negative where char is signed, and UTF-8 names
        // would be refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
            reason = "control character in path";
            return false;
        }
    }
    std::size_t start = 0;
    // The `<=` lets a trailing slash reach the empty-segment test: for "a/" the first pass takes
    // "a" and sets start to 2, the size, and the second takes "" and fails.
    while (start <= path.size()) {
        const auto slash = path.find('/', start);
        const auto segment =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (segment.empty()) {
            reason = "empty path segment";
            return false;
        }
        if (segment == "..") {
            reason = "path leaves the asset root";
            return false;
        }
        if (segment == ".") {
            reason = "'.' segment in path";
            return false;
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

fs::path AssetDatabase::Resolve(std::string_view kind, std::string_view path, std::string* reason) const {
    std::string why;
    auto fail = [&](std::string r) {
        if (reason) *reason = std::move(r);
        return fs::path();
    };
    const auto k = Kinds_.find(kind);
    if (k == Kinds_.end()) return fail("unknown asset kind '" + std::string(kind) + "'");
    // Has to come before the path is joined to the root, because `Root_ / p` drops Root_ when p is
    // absolute.
    if (!ValidatePath(path, why)) return fail(why);

    std::error_code ec;
    auto tryFile = [&](const fs::path& file) {
        return fs::is_regular_file(file, ec) && InsideRoot(Root_, file);
    };
    // A path that already carries one of the kind's extensions ("click.ogg") is taken as it is.
    for (const auto& ext : k->second.Extensions)
        if (!ext.empty() && EndsWith(path, ext) && tryFile(Root_ / fs::path(std::string(path))))
            return Root_ / fs::path(std::string(path));
    // The extension is appended to the text, not swapped in, so a dotted name survives: Text
    // "v1.2" tries "v1.2.txt", where replace_extension would give "v1.txt".
    for (const auto& ext : k->second.Extensions) {
        fs::path file = Root_ / fs::path(std::string(path) + ext);
        if (tryFile(file)) return file;
    }
    std::string tried;
    for (const auto& ext : k->second.Extensions)
        tried += (tried.empty() ? "" : ", ") + ext;
    return fail("not found (" + std::string(kind) + ": " + (tried.empty() ? "no extensions" : tried) + ")");
}

std::shared_ptr<Asset> AssetDatabase::Load(std::string_view kind, std::string_view path) {
    Key key{std::string(kind), std::string(path)};
    if (auto it = Cache_.find(key); it != Cache_.end()) return it->second;
    // Failures are not cached, so the next Load of the same key runs the whole lookup again.
    auto asset = LoadUncached(key.first, key.second);
    if (asset) Cache_[key] = asset;
    return asset;
}

std::shared_ptr<Asset> AssetDatabase::LoadUncached(const std::string& kind, const std::string& path) {
    std::string reason;
    const fs::path file = Resolve(kind, path, &reason);
    if (file.empty()) {
        Fail(path + ": " + reason);
        return nullptr;
    }
    const Key key{kind, path};
    // Loading_ lists the keys whose loaders are running. If "A" includes "B" and "B" includes "A",
    // it holds both when A is asked for again, and that inner load returns null instead of
    // recursing. The kind is part of the key, so loading the same path as another kind is not a
    // cycle.
    if (std::find(Loading_.begin(), Loading_.end(), key) != Loading_.end()) {
        Fail(path + ": includes itself (an include cycle)");
        return nullptr;
    }
    AssetFile f;
    f.Path = path;
    f.File = file;
    f.Extension = file.extension().string();
    if (!ReadWhole(file, f.Bytes, reason)) {
        Fail(path + ": " + reason);
        return nullptr;
    }
    Loading_.push_back(key);
    std::shared_ptr<Asset> asset;
    try {
        // Copied: a loader may register kinds (and so move the table) while it runs.
        const LoadFn load = Kinds_.find(kind)->second.Load;
        asset = load(f, *this, reason);
    } catch (const std::exception& e) {
        reason = e.what();
        asset = nullptr;
    }
    Loading_.pop_back();
    if (!asset) {
        // Structural reasons start with "#<node path>", which joins the path directly.
        if (reason.empty()) reason = "cannot be loaded as " + kind;
        // For path "UI/A", the reason "#Root/Icon: bad size" gives "UI/A#Root/Icon: bad size",
        // while plain "bad size" gives "UI/A: bad size".
        Fail(path + (reason.front() == '#' ? "" : ": ") + reason);
        return nullptr;
    }
    // Set after the loader returns, so a loader that needs the path has to take it from
    // AssetFile::Path.
    asset->Path_ = path;
    asset->Kind_ = kind;
    return asset;
}

std::shared_ptr<AssetRequest> AssetDatabase::LoadAsync(std::string_view kind, std::string_view path,
                                                       AssetRequest::Callback done) {
    Key key{std::string(kind), std::string(path)};
    if (auto it = Pending_.find(key); it != Pending_.end()) {
        it->second->OnDone(std::move(done));
        return it->second;
    }
    auto request = std::make_shared<AssetRequest>(key.first, key.second);
    request->OnDone(std::move(done));
    World* world = World::TryCurrent();
    if (!world) {
        // With no World to post to, the load and the callback finish before this returns, and
        // Pending_ is not used.
        request->Complete(Load(kind, path));
        return request;
    }
    Pending_[key] = request;
    // Weak, so the closure does not keep the token alive itself. Once the database is destroyed,
    // `this` is not touched and the request, kept alive by its own capture, completes with null.
    std::weak_ptr<bool> alive = Alive_;
    world->Post([this, alive, key, request] {
        if (alive.expired()) {
            request->Complete(nullptr);
            return;
        }
        CompletePending(key);
    });
    return request;
}

void AssetDatabase::CompletePending(const Key& key) {
    auto it = Pending_.find(key);
    if (it == Pending_.end()) return;
    auto request = it->second;
    // Erased before Complete, so a callback that asks for the same key starts a new request
    // instead of joining this one.
    Pending_.erase(it);
    request->Complete(Load(key.first, key.second));
}

void AssetDatabase::Fail(const std::string& message) {
    LastError_ = message;
    Log::Error(message);
}

SceneObject* AssetDatabase::Instantiate(std::string_view templatePath, Transform* parent) {
    auto tpl = Load<TemplateAsset>(templatePath);
    if (!tpl) return nullptr;
    // `tpl` keeps the template alive through the build, which holds raw pointers into its
    // document, even if component code empties the cache meanwhile.
    return Instantiator::Instantiate(*tpl, parent);
}

bool AssetDatabase::IsCached(std::string_view kind, std::string_view path) const {
    return Cache_.count(Key{std::string(kind), std::string(path)}) != 0;
}

void AssetDatabase::Unload(std::string_view kind, std::string_view path) {
    for (auto it = Cache_.begin(); it != Cache_.end();) {
        const bool match = it->first.second == path && (kind.empty() || it->first.first == kind);
        it = match ? Cache_.erase(it) : std::next(it);
    }
}

std::size_t AssetDatabase::UnloadUnused() {
    // One pass can free what a freed template held (its nested templates), so repeat until stable.
    std::size_t total = 0;
    for (;;) {
        std::size_t n = 0;
        for (auto it = Cache_.begin(); it != Cache_.end();) {
            // A count of one means the cache is the sole holder. If B sorts before A and is held
            // by just the cache and A, the first pass frees A, the second B, and the third finds
            // nothing and returns 2.
            if (it->second.use_count() == 1) {
                it = Cache_.erase(it);
                ++n;
            } else {
                ++it;
            }
        }
        if (n == 0) return total;
        total += n;
    }
}

} // namespace wh
