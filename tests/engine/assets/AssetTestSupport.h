#pragma once
// Shared by the asset tests: a throw-away asset root written from the test,
// and small component types that record what templates do to them.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"

namespace wh::test {

/// Events in the order they happened ("load:Panel", "awake:Panel", ...).
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

/// Reads a reference, a number and a text; remembers what it saw when it woke.
class Linker : public Behaviour {
public:
    Ref<SceneObject> Target;
    int Value = 0;
    std::string Label;
    std::string TargetAtAwake = "<none>";

    void LoadFields(FieldReader& f) override {
        Target = f.ObjectRef("target");
        Value = f.Int("value");
        Label = f.String("label");
        Journal().push_back("load:" + GetObject().Name());
    }
    void CopyFieldsFrom(const Component& source) override {
        const auto& s = static_cast<const Linker&>(source);
        Target = s.Target;
        Value = s.Value;
        Label = s.Label;
    }
    void Awake() override {
        TargetAtAwake = Target ? Target->Name() : std::string();
        Journal().push_back("awake:" + GetObject().Name());
    }
    void OnEnable() override { Journal().push_back("enable:" + GetObject().Name()); }
};

/// A component whose field loading fails with an exception.
class Thrower : public Component {
public:
    void LoadFields(FieldReader&) override { throw std::runtime_error("boom"); }
};

/// Stands in for the UI toolkit's rect component.
class FakeRect : public Component {
public:
    glm::vec2 Size{0.0f};
    void LoadFields(FieldReader& f) override { Size = f.Vec2("size"); }
};

/// A component type nobody registered.
class Unregistered : public Component {};

inline void RegisterTestComponents() {
    ComponentRegistry::Register<Linker>("Linker");
    ComponentRegistry::Register<Thrower>("Thrower");
}

/// A fresh asset root under the temporary folder, removed afterwards.
class AssetDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        Base = std::filesystem::temp_directory_path() /
               ("wh-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        Root = Base / "root";
        std::filesystem::create_directories(Root);
        RegisterTestComponents();
        Journal().clear();
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(Base, ec);
    }
    /// Writes `text` to `relative` under the root (or anywhere under Base with `underBase`).
    void Write(const std::string& relative, const std::string& text, bool underBase = false) {
        const auto file = (underBase ? Base : Root) / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::filesystem::path Base;
    std::filesystem::path Root;
};

} // namespace wh::test
