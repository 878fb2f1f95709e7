#pragma once
// Shared by the resource, pool, scene and scene-helper tests: a World with a
// "Main" object (the managers are made under it), the global asset database
// pointed at a throw-away folder the test writes into, and a log capture.
// Everything global is put back when it goes.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Picture.h"
#include "game/framework/DespawnGameObject.h"
#include "game/framework/GamePools.h"
#include "game/framework/PoolMember.h"
#include "game/framework/ResourceManager.h"

namespace game::test {

class ResourceTestWorld {
public:
    /// `root` empty: a new temporary folder, removed afterwards; else that folder, kept.
    explicit ResourceTestWorld(std::filesystem::path root = {}) {
        if (!wh::ComponentRegistry::Contains("DespawnGameObject"))
            wh::ComponentRegistry::Register<DespawnGameObject>("DespawnGameObject");
        if (!wh::ComponentRegistry::Contains("PoolMember"))
            wh::ComponentRegistry::Register<PoolMember>("PoolMember");
        if (root.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "warhost-res-XXXXXX").string();
            if (!mkdtemp(pattern.data())) std::abort();
            Root = pattern;
            OwnsRoot_ = true;
        } else {
            Root = std::move(root);
        }
        PreviousRoot_ = wh::AssetDatabase::Global().Root();
        wh::AssetDatabase::Global().SetRoot(Root);
        MainObject = &World.CreateObject("Main");
        World.DontDestroyOnLoad(*MainObject);
    }
    ~ResourceTestWorld() {
        wh::AssetDatabase::Global().SetRoot(PreviousRoot_);
        if (OwnsRoot_) {
            std::error_code ec;
            std::filesystem::remove_all(Root, ec);
        }
    }

    /// Writes `bytes` at `relative` under the asset root (folders made as needed).
    void Write(const std::string& relative, std::string_view bytes) const {
        const auto path = Root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }
    void WritePng(const std::string& relative, int width, int height) const {
        const auto png = wh::Picture(width, height, 4).EncodePng();
        Write(relative, std::string(png.begin(), png.end()));
    }
    void WriteWav(const std::string& relative) const {
        auto clip = wh::AudioClip::FromPcm("clip", 8000, 1, std::vector<std::int16_t>(800, 0));
        const auto wav = wh::WavFile::Encode(*clip);
        Write(relative, std::string(wav.begin(), wav.end()));
    }
    void Remove(const std::string& relative) const { std::filesystem::remove(Root / relative); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            World.Step(1.0 / 60.0);
    }
    void StepSeconds(double seconds) {
        for (double t = 0; t + 1e-9 < seconds; t += 1.0 / 60.0)
            World.Step(1.0 / 60.0);
    }

    ResourceManager& Resources() { return *ResourceManager::Instance(); }
    GamePools& Pools() { return *GamePools::Instance(); }

    /// How many captured messages at `level` are exactly `text`.
    int CountLog(const std::string& text, wh::LogLevel level = wh::LogLevel::Error) const {
        int n = 0;
        for (const auto& m : Log.Messages())
            if (m.Level == level && m.Text == text) ++n;
        return n;
    }

    std::filesystem::path Root;
    wh::LogCapture Log{wh::LogLevel::Debug};
    wh::World World;
    wh::SceneObject* MainObject = nullptr;

private:
    std::filesystem::path PreviousRoot_;
    bool OwnsRoot_ = false;
};

} // namespace game::test
