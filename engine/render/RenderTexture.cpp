/*
 * Implements the texture description and a shared pool of temporaries. GetTemporary takes a
 * matching entry out of the pool or creates a texture, and ReleaseTemporary puts it back, so a
 * pooled texture is not handed out twice at once.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <vector>

namespace wh {

namespace {
std::vector<std::shared_ptr<RenderTexture>>& Pool() {
    static std::vector<std::shared_ptr<RenderTexture>> pool;
    return pool;
}
int Side(int v) {
    return std::clamp(v, 1, RenderTexture::MaxSide);
}
} // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : Width_(Side(width)), Height_(Side(height)), DepthBits_(std::clamp(depthBits, 0, 32)), Format_(format) {}

void RenderTexture::SetSize(int width, int height) {
    // Comparing clamped sizes keeps Version_ unchanged when the stored size would not change.
    if (Side(width) == Width_ && Side(height) == Height_) return;
    Width_ = Side(width);
    Height_ = Side(height);
    ++Version_;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                                           RenderTextureFormat format) {
    auto& pool = Pool();
    for (auto it = pool.begin(); it != pool.end(); ++it) {
        const RenderTexture& t = **it;
        // The request is clamped as the constructor would do it, so asking for 0 x 0 matches a
        // pooled 1 x 1 texture.
        if (t.Width_ == Side(width) && t.Height_ == Side(height) &&
            t.DepthBits_ == std::clamp(depthBits, 0, 32) && t.Format_ == format) {
            // Copy the pointer before erase invalidates the iterator. The texture keeps the
            // filter, name and native handle it was released with.
            auto found = *it;
            pool.erase(it);
            return found;
        }
    }
    return std::make_shared<RenderTexture>(width, height, depthBits, format);
}

void RenderTexture::ReleaseTemporary(std::shared_ptr<RenderTexture> texture) {
    if (!texture) return;
    auto& pool = Pool();
    if (std::find(pool.begin(), pool.end(), texture) != pool.end()) return; // released twice
    // At the limit the texture that has waited longest leaves the pool to make room.
    if (pool.size() >= MaxPooled) pool.erase(pool.begin());
    pool.push_back(std::move(texture));
}

std::size_t RenderTexture::PooledCount() {
    return Pool().size();
}
void RenderTexture::ClearPool() {
    Pool().clear();
}

} // namespace wh
